// The demo host's combo boxes: they follow the control's pop-up menu, and a
// person's choice in one sets the control's state and redraws the chart.

#include "chart/control/plotvane_p.h"
#include "demo/host_window.h"
#include "platform/settings/settings.h"
#include "tests/chart/support/quote_fixture.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

TEST(DemoHostCombos, FollowTheMenuAndDriveTheControl)
{
    testenv::freshSettingsStore();
    const auto db = chart_test::QuoteDb::create();
    db.addDays(db.addSymbol("QMK", "QMK Inc."), 60, 41075);
    HostWindow host(db.path);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.showSymbol("QMK");
    chart::Plotvane *c = host.chart();
    const auto combo = [&](const char *name) { return host.findChild<QComboBox *>(name); };

    c->findChild<QAction *>("mnuPopupTopPanelMACD")->trigger();
    EXPECT_EQ(combo("cbTopPanel")->currentText(), "MACD");
    c->findChild<QAction *>("mnuPopupChartStyleHighLowClose")->trigger();
    EXPECT_EQ(combo("cbChartType")->currentText(), "High/Low/Close");
    c->findChild<QAction *>("mnuPopupPriceIndicatorsEnvelopes")->trigger();
    EXPECT_EQ(combo("cbPriceIndicators")->currentText(), "Envelopes");

    // A person picks with the keyboard; each pick redraws (which resets the
    // cross-hair position).
    const auto pick = [&](const char *name, Qt::Key key) {
        chart::PlotvanePrivate::get(*c).state().CrossHairX = 123;
        combo(name)->setFocus();
        QTest::keyClick(combo(name), key);
        EXPECT_EQ(chart::PlotvanePrivate::get(*c).state().CrossHairX, 0) << name;
    };
    pick("cbChartType", Qt::Key_Up);
    EXPECT_EQ(c->ChartType(), 0);
    pick("cbBottomPanel", Qt::Key_Down);
    EXPECT_EQ(settings::GetSetting(settings::appName(), "Settings", "BottomIndicator"), "4");
    pick("cbPriceIndicators", Qt::Key_Up); // Bollinger Bands, off at start
    EXPECT_EQ(c->BollingerBands(), -1);
}

// A chart started in another style than the control's own shows it in the
// style box too.
TEST(DemoHostCombos, StyleBoxFollowsTheStyleTheChartStartsIn)
{
    testenv::freshSettingsStore();
    const auto db = chart_test::QuoteDb::create();
    HostWindow host(db.path);
    const auto *styleBox = host.findChild<QComboBox *>("cbChartType");
    EXPECT_EQ(styleBox->currentText(), "Candlestick");
    for (const auto &[style, shown] : {std::pair{0, "Standard"}, {1, "High/Low/Close"}, {2, "Candlestick"}}) {
        host.setChartStyle(style);
        EXPECT_EQ(host.chart()->ChartType(), style);
        EXPECT_EQ(styleBox->currentText(), shown);
    }
}
