// The demo host's symbol box and its "Update" and "Remove data" buttons, used
// as a person would: a blank symbol never reaches the control, neither button
// asks it anything while no symbol is shown, the stored history is deleted
// only after the person said Yes, and the status bar says it was deleted only
// when it was.

#include "demo/host_window.h"
#include "platform/db/database.h"
#include "tests/chart/support/quote_fixture.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"

#include <plotvane/plotvane.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

qint64 storedDays(const QString &dbPath, qint64 id)
{
    db::Connection conn(dbPath);
    db::Recordset r = conn.query(QStringLiteral("SELECT COUNT(*) AS n FROM Hist_Prices_t WHERE Stock_Info_ID = ?"),
                                 {std::int64_t(id)});
    return r.longValue(QStringLiteral("n"));
}

QPushButton *button(HostWindow &host, const QString &caption)
{
    for (QPushButton *b : host.findChildren<QPushButton *>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Clicks `caption` and answers the question that opens with `answer`; returns
// the question's text ("" when none opened).
QString clickAndAnswer(QPushButton *b, QMessageBox::StandardButton answer)
{
    QString asked;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = box->text();
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        }
    });
    QTest::mouseClick(b, Qt::LeftButton);
    return asked;
}

} // namespace

TEST(DemoHost, BlankSymbolIsRefusedWithoutAskingTheControl)
{
    testenv::freshSettingsStore();
    const auto db = chart_test::QuoteDb::create();
    db.addDays(db.addSymbol("QMK", "QMK Inc."), 60, 41075);
    HostWindow host(db.path);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(host.showSymbol("QMK"));

    auto *box = host.findChild<QLineEdit *>("txtSymbol");
    for (const QString &typed : {QString(), QStringLiteral("   ")}) {
        box->setText(typed);
        box->setFocus();
        // A message box opened by the control would block here; the test's
        // safety timer would then answer it and the symbol would change.
        QTimer::singleShot(2000, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(host.chart()->Symbol(), "QMK") << "typed '" << typed.toStdString() << "'";
        EXPECT_EQ(host.statusBar()->currentMessage(), "Type a symbol first.");
    }
}

TEST(DemoHost, UpdateAndRemoveDataWithNoSymbolShownSaySoWithoutAsking)
{
    testenv::freshSettingsStore();
    const auto db = chart_test::QuoteDb::create();
    HostWindow host(db.path);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (const char *caption : {"Update", "Remove data"}) {
        QPushButton *b = button(host, caption);
        ASSERT_NE(b, nullptr) << caption;
        host.statusBar()->clearMessage();
        EXPECT_EQ(clickAndAnswer(b, QMessageBox::Ok), "") << caption;
        EXPECT_EQ(host.statusBar()->currentMessage(), "No symbol is shown.") << caption;
    }
    db::Connection conn(db.path);
    EXPECT_TRUE(conn.query(QStringLiteral("SELECT ID FROM Stock_Info_t")).eof());
}

// The demo host showing QMK, 60 stored days, with its "Remove data" button.
class RemoveDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::freshSettingsStore();
        db = chart_test::QuoteDb::create();
        id = db.addSymbol("QMK", "QMK Inc.");
        db.addDays(id, 60, 41075);
        host = std::make_unique<HostWindow>(db.path);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        ASSERT_TRUE(host->showSymbol("QMK"));
        remove = button(*host, "Remove data");
        ASSERT_NE(remove, nullptr);
    }

    chart_test::QuoteDb db;
    qint64 id = 0;
    std::unique_ptr<HostWindow> host;
    QPushButton *remove = nullptr;
};

TEST_F(RemoveDataTest, AsksFirstAndClearsTheChartOnYes)
{

    const QString asked = clickAndAnswer(remove, QMessageBox::No);
    EXPECT_TRUE(asked.contains("QMK")) << asked.toStdString();
    EXPECT_EQ(storedDays(db.path, id), 60);
    EXPECT_EQ(host->chart()->StartingIndex(), 1);

    clickAndAnswer(remove, QMessageBox::Yes);
    EXPECT_EQ(storedDays(db.path, id), 0);
    // The deleted days are no longer shown: the chart is its empty frame.
    EXPECT_EQ(host->chart()->StartingIndex(), 0);
    EXPECT_EQ(host->chart()->EndingIndex(), 0);
    EXPECT_TRUE(host->statusBar()->currentMessage().contains("QMK"));

    // No button brings a deleted day back.
    const QImage frame = host->chart()->grab().toImage();
    for (const char *caption : {"<< Day", "Zoom out", "Zoom out", "Day >>"}) {
        QPushButton *b = button(*host, caption);
        ASSERT_NE(b, nullptr) << caption;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(host->chart()->grab().toImage(), frame) << caption;
    }
    EXPECT_EQ(host->chart()->EndingIndexLimit(), 0);
}

TEST_F(RemoveDataTest, UnderAnotherProgramsLockSaysNothingWasDeleted)
{
    const QImage shown = host->chart()->grab().toImage();

    {
        db::Connection other(db.path);
        other.execute(QStringLiteral("BEGIN EXCLUSIVE")); // another program in the middle of its writing
        clickAndAnswer(remove, QMessageBox::Yes);
        other.rollback();
    }
    EXPECT_EQ(host->statusBar()->currentMessage(),
              QStringLiteral("Nothing was deleted: the stored history of QMK could not be deleted (another program "
                             "may hold the database)."));
    EXPECT_EQ(storedDays(db.path, id), 60);
    EXPECT_EQ(host->chart()->EndingIndexLimit(), 60);
    EXPECT_EQ(host->chart()->grab().toImage(), shown);

    // Once the database is free, Yes deletes the history.
    clickAndAnswer(remove, QMessageBox::Yes);
    EXPECT_EQ(host->statusBar()->currentMessage(), QStringLiteral("The stored history of QMK was deleted."));
    EXPECT_EQ(storedDays(db.path, id), 0);
}
