// The bundled real quote files through the whole import path.

#include "engine_fixture.h"

#include "chart/control/plotvane_p.h"
#include "importwizard/core/schema_ini.h"
#include "platform/surface/recording_surface.h"

namespace {

using importtest::EngineTest;
using importtest::FakePage;
using importwizard::gLog;

void copySample(const QString &sample, const QString &folder, const QString &name)
{
    ASSERT_TRUE(QFile::copy(QDir(testenv::dataDir()).filePath(sample), QDir(folder).filePath(name)));
}

TEST_F(EngineTest, TheGoogSampleThroughASavedSetAndOntoTheChart)
{
    // The Yahoo form: a header line, ISO dates, a seventh column to skip.
    page.dateSeparator = 0; // "-"
    page.dateFormat = 5;    // YYYY-MM-DD
    page.skipLines = "1";
    importwizard::gSettings().GetFromForm(page);
    importwizard::gSettings().Save("Yahoo");

    // Another day: the set is read on page 1 and shown on page 2, then Start Import.
    resetGlobals();
    page = FakePage();
    importwizard::gSettings().Read("Yahoo");
    importwizard::gSettings().SetToForm(page);
    copySample("goog-2004-2008.csv", folder, "GOOG.csv");
    run({"GOOG.csv"});
    ASSERT_EQ(gLog, "GOOG.csv - imported successfully\r\n");
    importwizard::gConn.reset();

    const auto rows = prices("GOOG");
    ASSERT_EQ(rows.size(), 1047u);
    EXPECT_EQ(rows.back(), (importtest::PriceRow{"2008-10-14", 362.71f, 7784800}));

    chart::Plotvane control;
    control.setDataBasePath(dbPath);
    chart::PlotvanePrivate::get(control).setChartSurface(std::make_unique<surface::RecordingSurface>(9000, 6000));
    control.setSymbol("GOOG");
    EXPECT_EQ(control.EndingIndexLimit(), 1047);
    EXPECT_EQ(chart::PlotvanePrivate::get(control).ArrayClose()(1), 362.71f);
    EXPECT_EQ(chart::PlotvanePrivate::get(control).ArrayTrading()(1), rt::dateSerial(2008, 10, 14));
    EXPECT_EQ(control.CompanyName(), "GOOG");
    const auto &drawn = static_cast<surface::RecordingSurface &>(chart::PlotvanePrivate::get(control).chartSurface());
    bool heading = false;
    for (const auto &r : drawn.ofKind(surface::RecordKind::Print))
        heading = heading || r.text.contains("GOOG");
    EXPECT_TRUE(heading);
    EXPECT_GT(drawn.ofKind(surface::RecordKind::Line).size(), 130u);
}

TEST_F(EngineTest, TheMsftSampleWithMonthNamesFailsOnItsFirstDate)
{
    page.dateSeparator = 0; // "-": 19-Sep-03 cuts, but Sep is no number
    page.dateFormat = 0;    // DD-MM-YY
    page.skipLines = "1";
    copySample("msft-2003.csv", folder, "MSFT.csv");
    run({"MSFT.csv"});
    EXPECT_EQ(gLog, "MSFT.csv - parser error. Date Format in file MSFT.csv is mismatched to the date chosen "
                    "date format.\r\n");
    // Not even the symbol row inserted before the lines were read stays.
    EXPECT_TRUE(symbols().isEmpty());
    EXPECT_EQ(priceCount(), 0);
    EXPECT_FALSE(exists("schema.ini"));
    EXPECT_EQ(importwizard::gConn, nullptr);
}

} // namespace
