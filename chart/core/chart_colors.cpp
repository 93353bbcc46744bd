/*
 * Maps each colour Id to its settings key and default, and moves the colour values between
 * clsChartColors and the settings store. The key and default table comes from the QM_CHART_COLORS
 * expansion, while Load and Save walk loadOrder instead of interface order.
 */
#include "chart_colors.h"

#include "chart/core/stored_setting.h"
#include "platform/runtime/convert.h"
#include "platform/settings/settings.h"

namespace chart {

namespace {
struct ColorInfo {
    const char *name;
    rt::Long def;
};

// This table is expanded in interface order, so kInfo[id] holds the entry of that Id:
// kInfo[TECHVolumeColorId] is {"TECHVolumeColor", 32768}.
constexpr ColorInfo kInfo[] = {
#define QM_COLOR_INFO(name, def) {#name, def},
    QM_CHART_COLORS(QM_COLOR_INFO)
#undef QM_COLOR_INFO
};

const QString kSection = QStringLiteral("Colors");
} // namespace

QString clsChartColors::name(Id id) { return QString::fromLatin1(kInfo[id].name); }
rt::Long clsChartColors::defaultValue(Id id) { return kInfo[id].def; }

const std::array<clsChartColors::Id, clsChartColors::Count> &clsChartColors::loadOrder()
{
    // The list-view text colour is declared before the list-view background,
    // the other way round from the interface order.
    static const std::array<Id, Count> order = {
        MAINChartLineColorId, MAINChartBgColorId, MAINRulersBgColorId, MAINRulersTextColorId,
        MAINGridColorId, MAINIndicatorLabelsColorId, MAINListViewTextColorId, MAINListViewBgColorId,
        PRICEMA1ColorId, PRICEMA2ColorId, PRICEMA3ColorId, PRICEBBColorId, PRICEEnvelopesColorId,
        TECHVolumeColorId, TECHRSIColorId, TECHFastStochKColorId, TECHFastStochDColorId,
        TECHSlowStochKColorId, TECHSlowStochDColorId, TECHMACDMA1ColorId, TECHMACDMA2ColorId,
        TECHMACDSignalColorId, TECHMAOscillatorColorId, TECHWilliamsRColorId,
        TECHWilliamsRLinesColorId, TECHAccuDistColorId, TECHOBVColorId, TECHDMovementPlusColorId,
        TECHDMovementMinusColorId, TECHChaikinOscillatorColorId,
    };
    return order;
}

void clsChartColors::Load()
{
    for (Id id : loadOrder()) {
        // The default is passed as decimal text, the same form Save writes, and is read through
        // rt::textToLong like a stored value.
        values_[id] = storedSetting(kSection, name(id), QString::number(defaultValue(id)), rt::textToLong);
    }
}

void clsChartColors::Save() const
{
    for (Id id : loadOrder())
        settings::SaveSetting(settings::appName(), kSection, name(id), QString::number(values_[id]));
}

} // namespace chart
