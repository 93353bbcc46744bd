/*
 * Reads a text file forward for Reader. The constructor opens the file, scans all of it for
 * UTF-16, NUL bytes and overlong lines, and seeks back to the start. It then makes the decoder,
 * skips the header line and moves to the first non-empty line. readLine hands out lines from a
 * byte buffer refilled in ChunkBytes pieces. moveNext skips empty lines and splits the line it
 * stops on, and value reads one field of that line by its column's type.
 */
#include "reader.h"

#include "cell_reading.h"
#include "fields.h"
#include "text_decoder.h"
#include "utf16_text.h"

#include "platform/runtime/errors.h"

#include <QDir>
#include <cstring>

namespace texttable {

namespace {

constexpr qint64 ChunkBytes = 1 << 18;

} // namespace

Reader::Reader(const QString &folder, const QString &fileName, Splitter split)
    : Reader(folder, fileName, readSchema(folder, fileName), std::move(split))
{
}

Reader::Reader(const QString &folder, const QString &fileName, Schema schema, Splitter split)
    : schema_(std::move(schema)),
      split_(std::move(split)),
      path_(QDir(folder).filePath(fileName)),
      file_(path_)
{
    if (!file_.open(QIODevice::ReadOnly))
        rt::raiseError(file_.exists() ? rt::ErrPermissionDenied : rt::ErrFileNotFound);
    checkIsText();
    decoder_ = textDecoderFor(file_, schema_.encoding);
    if (schema_.header) {
        QString header;
        // Blank lines before the header are skipped too: the first line with content is taken as
        // the header and dropped. On an empty file readLine returns false and the loop ends.
        while (readLine(header) && isEmptyLine(header)) {
        }
    }
    moveNext();
}

// One pass over the bytes before any line is read, so that a file that is no
// text is refused whole instead of halfway through.
void Reader::checkIsText()
{
    if (isUtf16Text(file_))
        rt::raiseError(rt::ErrTypeMismatch, utf16TextRefusal(path_));
    qint64 lineBytes = 0;
    qint64 lineNumber = 1;
    QByteArray chunk;
    while (!(chunk = file_.read(ChunkBytes)).isEmpty()) {
        const char *p = chunk.constData();
        const char *end = p + chunk.size();
        // A NUL byte anywhere refuses the file, whichever chunk it falls in.
        if (std::memchr(p, '\0', static_cast<std::size_t>(chunk.size())) != nullptr)
            rt::raiseError(rt::ErrTypeMismatch,
                           QStringLiteral("The file %1 is not a text file: it holds a NUL character.").arg(path_));
        while (p < end) {
            const char *nl = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            // lineBytes carries over from one chunk to the next, so a line split across two reads
            // is measured whole. A CR before the LF counts toward it.
            lineBytes += (nl ? nl : end) - p;
            if (lineBytes > MaxLineBytes)
                rt::raiseError(rt::ErrTypeMismatch,
                               QStringLiteral("The file %1 is not a text table: its line %2 is longer than %3 characters.")
                                   .arg(path_)
                                   .arg(lineNumber)
                                   .arg(MaxLineBytes));
            if (!nl)
                break;
            lineBytes = 0;
            ++lineNumber;
            p = nl + 1;
        }
    }
    // A read error ends the loop just as the end of the file does, so it is checked here. The seek
    // back to 0 lets reading start again from the first byte.
    if (file_.error() != QFileDevice::NoError || !file_.seek(0))
        rt::raiseError(rt::ErrPermissionDenied, QStringLiteral("The file %1 cannot be read.").arg(path_));
}

// The next line without its line end; false at the end of the file.
bool Reader::readLine(QString &line)
{
    for (;;) {
        const char *start = buffer_.constData() + bufferPos_;
        const qsizetype left = buffer_.size() - bufferPos_;
        const char *nl = left > 0 ? static_cast<const char *>(std::memchr(start, '\n', static_cast<std::size_t>(left)))
                                  : nullptr;
        // A last line without LF is handed out only once the file is at its end. Otherwise more
        // bytes are read first, since the line may go on.
        if (nl || (left > 0 && file_.atEnd())) {
            qsizetype length = nl ? nl - start : left;
            bufferPos_ += nl ? length + 1 : length;
            // Only a CR right before the line end is dropped.
            if (length > 0 && start[length - 1] == '\r')
                --length;
            line = decoder_.decode(QByteArrayView(start, length));
            return true;
        }
        if (file_.atEnd())
            return false;
        // Unread bytes are kept in front of the new chunk, so a line spanning two chunks comes out
        // joined.
        buffer_ = buffer_.mid(bufferPos_) + file_.read(ChunkBytes);
        bufferPos_ = 0;
    }
}

void Reader::moveNext()
{
    QString line;
    while (!eof_) {
        if (!readLine(line)) {
            eof_ = true;
            fields_.clear();
            return;
        }
        if (!isEmptyLine(line))
            break;
    }
    if (eof_)
        return;
    fields_ = split_ ? split_(line) : splitFields(line, schema_.delimiter);
}

Cell Reader::value(int index) const
{
    if (eof_)
        rt::raiseError(rt::ErrInvalidCall);
    // Example: on a line of 3 fields, index 5 gives a Null cell, not an error.
    if (index < 0 || index >= fields_.size())
        return Cell();
    const ColumnType type = index < schema_.columns.size() ? schema_.columns[index].type : ColumnType::Untyped;
    return readCell(fields_[index], type, schema_.decimalSymbol);
}

} // namespace texttable
