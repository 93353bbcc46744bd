#include "store.h"

#include <algorithm>

namespace settings::detail {

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Works on const and non-const containers alike.
template <class Sections>
auto findSection(Sections &sections, const QString &name)
{
    return std::find_if(sections.begin(), sections.end(),
                        [&](const SettingsStore::Section &s) { return sameName(s.name, name); });
}

template <class Entries>
auto findEntry(Entries &entries, const QString &key)
{
    return std::find_if(entries.begin(), entries.end(),
                        [&](const SettingsStore::Entry &e) { return sameName(e.key, key); });
}

} // namespace

const QString *SettingsStore::value(const QString &section, const QString &key) const
{
    const auto s = findSection(sections_, section);
    if (s == sections_.end())
        return nullptr;
    const auto e = findEntry(s->entries, key);
    return e == s->entries.end() ? nullptr : &e->value;
}

void SettingsStore::set(const QString &section, const QString &key, const QString &value)
{
    auto s = findSection(sections_, section);
    if (s == sections_.end())
        s = sections_.insert(sections_.end(), Section{section, {}});
    const auto e = findEntry(s->entries, key);
    if (e == s->entries.end())
        s->entries.push_back(Entry{key, value});
    else
        e->value = value;
}

QList<QPair<QString, QString>> SettingsStore::entries(const QString &section) const
{
    QList<QPair<QString, QString>> out;
    const auto s = findSection(sections_, section);
    if (s == sections_.end())
        return out;
    out.reserve(static_cast<qsizetype>(s->entries.size()));
    for (const Entry &e : s->entries)
        out.append({e.key, e.value});
    return out;
}

} // namespace settings::detail
