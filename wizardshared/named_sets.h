#pragma once
// Named settings sets of the wizards in the settings store (application
// "Quillmark"). Each wizard has its own area: "Import" or "Export".
//
// - The names list is the section area + "\NamesOfSettings": one value per
//   saved set, whose value is the set's name. The first set ever saved is
//   listed under the value name "1"; every later new name under one blank and
//   the count of names already listed (" 1", " 2", ...). "1" and " 1" are two
//   different value names.
// - A set is the section area + "\" + its name, one key per setting, every
//   value stored as text.
//
// Names are compared exactly (letter case matters), so "a" and "A" are two
// sets in the list, although the store's sections, being case-blind, make them
// share one section of keys.

#include <QString>
#include <QStringList>

namespace wizardshared {

class NamedSets {
public:
    // area: "Import" or "Export".
    explicit NamedSets(QString area);

    const QString &area() const { return area_; }
    // area + "\NamesOfSettings".
    QString namesSection() const;
    // area + "\" + name: the section holding the keys of one set.
    QString setSection(const QString &name) const;

    // The names of the saved sets, in the order the store lists them.
    QStringList names() const;

    // Refuses (invalid procedure call, 5, with a text saying why) a name whose
    // keys would land in the names list itself: "NamesOfSettings" in any letter
    // case, since the store's section names are case-blind.
    void checkSetName(const QString &name) const;

    // Adds name to the names list unless it is listed already (exact
    // comparison). Checks the name first, so a refused name changes nothing.
    void registerName(const QString &name) const;

    // One key of a set: write and read. A missing key reads as def.
    void write(const QString &setName, const QString &key, const QString &value) const;
    QString read(const QString &setName, const QString &key, const QString &def = QString()) const;

private:
    QString area_;
};

// The areas of the two wizards: "Import" and "Export".
const NamedSets &importSets();
const NamedSets &exportSets();

// The key of the field chosen for a column (from 0) in a set:
// "ListIndexDataField" + column.
QString dataFieldKey(int column);

} // namespace wizardshared
