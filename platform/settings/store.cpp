#include "store.h"

#include "fileformat.h"

namespace settings::detail {

// Names are matched case-blind. The hash folds the letters one by one as it
// goes, so a look-up allocates nothing; a name with characters beyond U+FFFF
// is folded whole, as the comparison folds them.
bool operator==(const SettingsStore::NameKey &a, const SettingsStore::NameKey &b) noexcept
{
    return a.section == b.section && a.name.compare(b.name, Qt::CaseInsensitive) == 0;
}

size_t qHash(const SettingsStore::NameKey &key, size_t seed) noexcept
{
    size_t h = ::qHash(key.section, seed);
    for (const QChar c : key.name) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            if (c.isSurrogate())
                return qHashMulti(seed, key.section, key.name.toCaseFolded());
            h = (h ^ QChar::toCaseFolded(u)) * 1099511628211ull;
            continue;
        }
        h = (h ^ (u >= u'A' && u <= u'Z' ? u + 32 : u)) * 1099511628211ull; // FNV-1a step
    }
    return h;
}

SettingsStore::SettingsStore(QByteArray fileText) : fileText_(std::move(fileText))
{
    // About one name per line: the tables never grow while the file is read.
    const qsizetype lines = fileText_.count('\n') + 1;
    lines_.reserve(static_cast<size_t>(lines));
    index_.reserve(lines);
}

qsizetype SettingsStore::addFileLine(qsizetype start, qsizetype size)
{
    lines_.push_back(Line{start, size, -1});
    return static_cast<qsizetype>(lines_.size()) - 1;
}

qsizetype SettingsStore::findSection(const QString &name) const
{
    return index_.value(NameKey{-1, name}, -1);
}

const SettingsStore::Entry *SettingsStore::findEntry(const QString &section, const QString &key) const
{
    const qsizetype s = findSection(section);
    if (s < 0)
        return nullptr;
    const qsizetype e = index_.value(NameKey{s, key}, -1);
    return e < 0 ? nullptr : &sections_[s].entries[e];
}

void SettingsStore::openSection(const QString &name, qsizetype line)
{
    openSection_ = findSection(name);
    if (openSection_ < 0) {
        openSection_ = static_cast<qsizetype>(sections_.size());
        index_.insert(NameKey{-1, name}, openSection_);
        sections_.push_back(Section{name, {}, line});
    }
    // A repeated section line starts a later part of the section: new keys go there.
    sections_[openSection_].lastLine = line;
}

void SettingsStore::readEntry(QString key, QString value, qsizetype line)
{
    Section &s = sections_[openSection_];
    // One look-up: a missing name is added by operator[].
    const qsizetype known = index_.size();
    qsizetype &slot = index_[NameKey{openSection_, key}];
    if (index_.size() != known) {
        slot = static_cast<qsizetype>(s.entries.size());
        s.entries.push_back(Entry{std::move(key), std::move(value), line});
    } else {
        Entry &e = s.entries[slot];
        e.value = std::move(value);
        e.line = line;
    }
    s.lastLine = line;
}

const QString *SettingsStore::value(const QString &section, const QString &key) const
{
    const Entry *e = findEntry(section, key);
    return e ? &e->value : nullptr;
}

void SettingsStore::set(const QString &section, const QString &key, const QString &value)
{
    qsizetype s = findSection(section);
    if (s < 0) {
        // A new section at the end of the file, after a blank line.
        qsizetype last = static_cast<qsizetype>(lines_.size()) - 1;
        if (last >= 0)
            last = insertLineAfter(last, QByteArray());
        const qsizetype header = insertLineAfter(last, sectionLine(section));
        s = static_cast<qsizetype>(sections_.size());
        index_.insert(NameKey{-1, section}, s);
        sections_.push_back(Section{section, {}, header});
    }
    Section &sec = sections_[s];
    const qsizetype e = index_.value(NameKey{s, key}, -1);
    if (e >= 0) {
        Entry &entry = sec.entries[e];
        if (entry.value == value)
            return;
        entry.value = value;
        replaceLine(entry.line, entryLine(entry.key, value) + lineEndAfter(entry.line));
        return;
    }
    const qsizetype line = insertLineAfter(sec.lastLine, entryLine(key, value));
    index_.insert(NameKey{s, key}, static_cast<qsizetype>(sec.entries.size()));
    sec.entries.push_back(Entry{key, value, line});
    sec.lastLine = line;
}

QList<QPair<QString, QString>> SettingsStore::entries(const QString &section) const
{
    QList<QPair<QString, QString>> out;
    const qsizetype s = findSection(section);
    if (s < 0)
        return out;
    const Section &sec = sections_[s];
    out.reserve(static_cast<qsizetype>(sec.entries.size()));
    for (const Entry &e : sec.entries)
        out.append({e.key, e.value});
    return out;
}

QByteArray SettingsStore::text() const
{
    QByteArray out;
    out.reserve(fileText_.size() + 256);
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines_.size()); ++i)
        out += lineText(i);
    return out;
}

QByteArray SettingsStore::lineText(qsizetype line) const
{
    const Line &l = lines_[line];
    if (l.own >= 0)
        return ownText_[l.own];
    return QByteArray::fromRawData(fileText_.constData() + l.start, l.size);
}

void SettingsStore::replaceLine(qsizetype line, QByteArray text)
{
    ownText_.push_back(std::move(text));
    lines_[line].own = static_cast<qsizetype>(ownText_.size()) - 1;
}

// The line end of a line (LF unless the line ends with CR LF), for a line
// written in its place or after it.
QByteArray SettingsStore::lineEndAfter(qsizetype line) const
{
    if (line < 0)
        return QByteArrayLiteral("\n");
    return lineText(line).endsWith("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

qsizetype SettingsStore::insertLineAfter(qsizetype line, const QByteArray &text)
{
    if (line >= 0 && !lineText(line).endsWith('\n'))
        replaceLine(line, lineText(line) + '\n');
    const qsizetype at = line + 1;
    ownText_.push_back(text + lineEndAfter(line));
    lines_.insert(lines_.begin() + at, Line{0, 0, static_cast<qsizetype>(ownText_.size()) - 1});
    // The lines after it move down by one.
    for (Section &s : sections_) {
        if (s.lastLine >= at)
            ++s.lastLine;
        for (Entry &e : s.entries)
            if (e.line >= at)
                ++e.line;
    }
    return at;
}

} // namespace settings::detail
