#pragma once
// The settings of one application in memory: sections in the order they were
// first saved, each with its keys in the order they were first saved. Section
// and key names are matched case-blind through hash tables, so reading a file
// and looking a value up stay linear in the file's size; the first spelling
// of a name is kept.
//
// The store also keeps the text of the file it was read from, line by line: a
// change rewrites or adds only the lines it concerns, and every other line is
// written back byte for byte (a hand-edited line that is not UTF-8 stays as it
// was typed).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <vector>

namespace settings::detail {

class SettingsStore {
public:
    struct Entry {
        QString key;
        QString value;
        qsizetype line = -1; // the file line that gives the value (the last of a repeated key)
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        qsizetype lastLine = -1; // a new key goes after this line
    };
    // A name as a hash key, matched case-blind; for a key, with its section's index.
    struct NameKey {
        qsizetype section = -1; // -1 for a section name
        QString name;
    };

    SettingsStore() = default;
    // A store over the text of a file, which the parser then describes line by line.
    explicit SettingsStore(QByteArray fileText);

    // For the parser, in file order: the line of the file text at [start,
    // start + size), its line end included; returns its number.
    qsizetype addFileLine(qsizetype start, qsizetype size);
    // For the parser: line opens section name (a repeated name continues that section).
    void openSection(const QString &name, qsizetype line);
    // For the parser: line holds key and value of the section opened last. A
    // repeated key keeps its first place and takes the last value.
    void readEntry(QString key, QString value, qsizetype line);

    // The value, or nullptr when the section or key is missing.
    const QString *value(const QString &section, const QString &key) const;
    // Sets the value: the line of a known key is rewritten (unless the value is
    // the same), a new key goes after the last line of its section, a new
    // section to the end of the file.
    void set(const QString &section, const QString &key, const QString &value);
    // The keys and values of one section, in their order.
    QList<QPair<QString, QString>> entries(const QString &section) const;

    // The whole file text: the lines read, as they were unless changed, and the added ones.
    QByteArray text() const;

private:
    struct Line {
        qsizetype start = 0; // in fileText_
        qsizetype size = 0;
        qsizetype own = -1; // when >= 0, the line's text is ownText_[own] instead
    };

    QByteArray lineText(qsizetype line) const;
    void replaceLine(qsizetype line, QByteArray text);
    // Inserts text as a new line after line (at the start for -1), ending the
    // line before it first when it has no line end; returns the new line's number.
    qsizetype insertLineAfter(qsizetype line, const QByteArray &text);
    QByteArray lineEndAfter(qsizetype line) const;

    QByteArray fileText_;
    std::vector<Line> lines_;
    std::vector<QByteArray> ownText_;
    const Entry *findEntry(const QString &section, const QString &key) const;
    qsizetype findSection(const QString &name) const;

    std::vector<Section> sections_;
    // Section names -> index in sections_; keys of each section -> index in its entries.
    QHash<NameKey, qsizetype> index_;
    qsizetype openSection_ = -1; // for the parser
};

bool operator==(const SettingsStore::NameKey &a, const SettingsStore::NameKey &b) noexcept;
size_t qHash(const SettingsStore::NameKey &key, size_t seed) noexcept;

} // namespace settings::detail
