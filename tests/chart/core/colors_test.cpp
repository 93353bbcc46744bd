/*
 * Checks that clsChartColors reads its colors from the settings section Colors, saves them there,
 * rounds stored values half to even, and stops loading at the first value it cannot convert.
 */
#include "chart/core/chart_colors.h"
#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using chart::clsChartColors;

namespace {
void save(const QString &key, const QString &value)
{
    settings::SaveSetting(settings::appName(), "Colors", key, value);
}
// Reads straight from the store, giving "missing" when the key is absent.
QString stored(const QString &key) { return settings::GetSetting(settings::appName(), "Colors", key, "missing"); }
} // namespace

TEST(ChartColors, LoadGivesTheDefaultsAndSaveWritesThem)
{
    testenv::freshSettingsStore();
    clsChartColors c;
    EXPECT_EQ(c.MAINChartBgColor(), 0); // defaults come only through Load
    c.Load();
    EXPECT_EQ(c.TECHMACDSignalColor(), 10841658);
    EXPECT_EQ(c.PRICEEnvelopesColor(), 16711935);
    EXPECT_EQ(c.MAINRulersTextColor(), 16777215);
    EXPECT_EQ(c.TECHChaikinOscillatorColor(), 148);
    c.setPRICEMA3Color(-1);
    c.Save();
    EXPECT_EQ(stored("PRICEMA3Color"), "-1");
    EXPECT_EQ(stored("TECHVolumeColor"), "32768");
    clsChartColors d;
    d.Load();
    EXPECT_EQ(d.PRICEMA3Color(), -1);
}

TEST(ChartColors, ValuesRoundHalvesToEven)
{
    testenv::freshSettingsStore();
    save("PRICEMA1Color", "255.5");
    save("PRICEMA2Color", " 254.5 ");
    clsChartColors c;
    c.Load();
    EXPECT_EQ(c.PRICEMA1Color(), 256);
    EXPECT_EQ(c.PRICEMA2Color(), 254);
}

TEST(ChartColors, AFailingValueEndsTheLoadAtItsKey)
{
    testenv::freshSettingsStore();
    save("MAINChartLineColor", "1");
    save("MAINRulersTextColor", "4");
    save("MAINGridColor", "grey");
    save("PRICEMA1Color", "9");
    clsChartColors c;
    // Every color is set to 77 first, so any key the load never reached still shows 77 afterwards.
    for (int id = 0; id < clsChartColors::Count; ++id)
        c.setValue(clsChartColors::Id(id), 77);
    try {
        c.Load();
        FAIL();
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrTypeMismatch);
    }
    EXPECT_EQ(c.MAINChartLineColor(), 1);
    // An absent key takes its default. MAINChartBgColor is loaded before MAINGridColor fails,
    // while PRICEMA1Color, though stored as 9, is not.
    EXPECT_EQ(c.MAINChartBgColor(), 16777215);
    EXPECT_EQ(c.MAINRulersTextColor(), 4);
    EXPECT_EQ(c.MAINGridColor(), 77);
    EXPECT_EQ(c.PRICEMA1Color(), 77);
    EXPECT_EQ(c.TECHVolumeColor(), 77);
}
