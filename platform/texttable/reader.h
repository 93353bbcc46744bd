#pragma once
// A delimited text file read forward one line at a time, the way its section
// of the schema.ini in the same folder describes it (see schema.h), or as a
// description handed over directly: for files of any length, since only the
// current line is held.
//
// Unlike Table, the reader has no fixed set of columns: each line has its own
// fields, read by position; a position past a line's last field is a cell
// without value. Empty lines, and lines of nothing but blanks and tabs, are
// passed over; a header line (ColNameHeader = True) is passed over too.

#include "cell.h"
#include "schema.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <functional>

namespace texttable {

class Reader {
public:
    // Splits one line into its fields, in place of the schema's delimiter.
    using Splitter = std::function<QStringList(const QString &line)>;

    // The longest line read, in bytes with its CR: a longer one is no line of
    // a text table.
    static constexpr qint64 MaxLineBytes = 65536;

    // Opens folder/fileName and stands on its first line. A missing file fails
    // with file not found (53), an unreadable one with permission denied (70).
    // A file that is no text, one holding a NUL byte or a line longer than
    // MaxLineBytes, fails with type mismatch (13) naming the file, before any
    // line is read; so does a UTF-16 file (isUtf16Text), with
    // utf16TextRefusal of its path.
    Reader(const QString &folder, const QString &fileName, Splitter split = {});
    // The same with the file described by schema: the folder's schema.ini is
    // not read.
    Reader(const QString &folder, const QString &fileName, Schema schema, Splitter split = {});

    const Schema &schema() const { return schema_; }

    bool eof() const { return eof_; }
    void moveNext();

    // The number of fields of the current line; 0 past the last line.
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    // The cell at position index (from 0) of the current line, read as the
    // schema's ColN line of that position says. Invalid procedure call (5)
    // past the last line.
    Cell value(int index) const;

private:
    void checkIsText();
    bool readLine(QString &line);

    Schema schema_;
    Splitter split_;
    QString path_;
    QFile file_;
    QStringDecoder decoder_;
    QByteArray buffer_;
    qsizetype bufferPos_ = 0;
    bool eof_ = false;
    QStringList fields_;
};

} // namespace texttable
