#pragma once
// The colour scheme of the chart on screen: 30 colour values (red in the low
// byte), loaded from the settings section "Colors", one key per colour named
// as the property, the value its decimal text.

#include "platform/runtime/numbers.h"

#include <QString>
#include <array>

namespace chart {

// Interface order, with the default of each colour.
#define QM_CHART_COLORS(X)                        \
    X(TECHVolumeColor, 32768)                     \
    X(TECHRSIColor, 0)                            \
    X(TECHFastStochKColor, 0)                     \
    X(TECHFastStochDColor, 255)                   \
    X(TECHSlowStochKColor, 0)                     \
    X(TECHSlowStochDColor, 255)                   \
    X(TECHMACDMA1Color, 0)                        \
    X(TECHMACDMA2Color, 255)                      \
    X(TECHMACDSignalColor, 10841658)              \
    X(TECHMAOscillatorColor, 32768)               \
    X(TECHWilliamsRColor, 0)                      \
    X(TECHWilliamsRLinesColor, 0)                 \
    X(TECHAccuDistColor, 37888)                   \
    X(TECHOBVColor, 25600)                        \
    X(TECHDMovementPlusColor, 23040)              \
    X(TECHDMovementMinusColor, 255)               \
    X(TECHChaikinOscillatorColor, 148)            \
    X(PRICEMA1Color, 255)                         \
    X(PRICEMA2Color, 32768)                       \
    X(PRICEMA3Color, 16711680)                    \
    X(PRICEBBColor, 0)                            \
    X(PRICEEnvelopesColor, 16711935)              \
    X(MAINChartLineColor, 0)                      \
    X(MAINChartBgColor, 16777215)                 \
    X(MAINRulersBgColor, 0)                       \
    X(MAINRulersTextColor, 16777215)              \
    X(MAINGridColor, 0)                           \
    X(MAINIndicatorLabelsColor, 0)                \
    X(MAINListViewBgColor, 16777215)              \
    X(MAINListViewTextColor, 0)

class clsChartColors {
public:
    enum Id {
#define QM_COLOR_ID(name, def) name##Id,
        QM_CHART_COLORS(QM_COLOR_ID)
#undef QM_COLOR_ID
        Count
    };

    // Every colour starts black; the defaults come only through Load().
    clsChartColors() { values_.fill(0); }

#define QM_COLOR_ACCESSORS(name, def)                                  \
    rt::Long name() const { return values_[name##Id]; }                \
    void set##name(rt::Long value) { values_[name##Id] = value; }
    QM_CHART_COLORS(QM_COLOR_ACCESSORS)
#undef QM_COLOR_ACCESSORS

    rt::Long value(Id id) const { return values_[id]; }
    void setValue(Id id, rt::Long v) { values_[id] = v; }

    static QString name(Id id);
    static rt::Long defaultValue(Id id);

    // Replaces every colour from the settings store, in load order. A value
    // that is not a 32-bit number fails the load at that key: the colours
    // loaded before it keep their new values, it and the rest their old ones.
    void Load();
    // Writes every colour as decimal text, in load order.
    void Save() const;

    // The order Load and Save walk the colours in.
    static const std::array<Id, Count> &loadOrder();

private:
    std::array<rt::Long, Count> values_;
};

} // namespace chart
