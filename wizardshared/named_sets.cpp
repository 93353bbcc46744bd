/*
 * Keeps the wizards' named settings sets in the settings store. Each NamedSets object works on one
 * area, Import or Export: a names list section records the saved set names, and one section per
 * set holds that set's keys. registerName adds a name to the list, while write and read touch a
 * set's keys without checking the list. importSets and exportSets hand out one shared instance per
 * area.
 */
#include "named_sets.h"

#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"

namespace wizardshared {

namespace {

const QString &listSectionName()
{
    // Built once on first use and shared by namesSection and checkSetName.
    static const QString name = QStringLiteral("NamesOfSettings");
    return name;
}

} // namespace

NamedSets::NamedSets(QString area) : area_(std::move(area)) {}

QString NamedSets::namesSection() const
{
    return area_ + u'\\' + listSectionName();
}

QString NamedSets::setSection(const QString &name) const
{
    return area_ + u'\\' + name;
}

QStringList NamedSets::names() const
{
    QStringList out;
    // Only the values, which are the set names, are returned; the value names "1", " 1" and so on
    // are dropped.
    for (const auto &entry : settings::GetAllSettings(settings::appName(), namesSection()))
        out.append(entry.second);
    return out;
}

void NamedSets::checkSetName(const QString &name) const
{
    // Compared case-blind because "namesofsettings" would name the same store section as the list
    // itself.
    if (name.compare(listSectionName(), Qt::CaseInsensitive) == 0)
        rt::raiseError(rt::ErrInvalidCall,
                       QStringLiteral("The name \"%1\" is reserved for the list of saved settings. "
                                      "Please choose another name.")
                           .arg(name));
}

void NamedSets::registerName(const QString &name) const
{
    checkSetName(name);
    const auto listed = settings::GetAllSettings(settings::appName(), namesSection());
    // Only the very first entry uses the value name "1".
    if (listed.isEmpty()) {
        settings::SaveSetting(settings::appName(), namesSection(), QStringLiteral("1"), name);
        return;
    }
    for (const auto &entry : listed) {
        if (entry.second == name)
            return;
    }
    // The value name is a blank and the count already listed: with one name listed, the new one
    // goes under " 1", and with two, under " 2".
    settings::SaveSetting(settings::appName(), namesSection(), u' ' + QString::number(listed.size()), name);
}

// Neither write nor read registers or checks the set name; callers pair write with registerName.
void NamedSets::write(const QString &setName, const QString &key, const QString &value) const
{
    settings::SaveSetting(settings::appName(), setSection(setName), key, value);
}

QString NamedSets::read(const QString &setName, const QString &key, const QString &def) const
{
    return settings::GetSetting(settings::appName(), setSection(setName), key, def);
}

const NamedSets &importSets()
{
    // Function-local statics are built on first call, so callers share one object per area.
    static const NamedSets sets(QStringLiteral("Import"));
    return sets;
}

const NamedSets &exportSets()
{
    static const NamedSets sets(QStringLiteral("Export"));
    return sets;
}

QString dataFieldKey(int column)
{
    return QStringLiteral("ListIndexDataField") + QString::number(column);
}

} // namespace wizardshared
