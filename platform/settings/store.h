#pragma once
// The settings of one application in memory: sections in the order they were
// first saved, each with its keys in the order they were first saved. Section
// and key names are matched case-blind; the first spelling is kept.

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
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    // The value, or nullptr when the section or key is missing.
    const QString *value(const QString &section, const QString &key) const;
    // Sets the value; a new key goes to the end of its section, a known key keeps its place.
    void set(const QString &section, const QString &key, const QString &value);
    // The keys and values of one section, in their order.
    QList<QPair<QString, QString>> entries(const QString &section) const;

    const std::vector<Section> &sections() const { return sections_; }

private:
    std::vector<Section> sections_;
};

} // namespace settings::detail
