// The three pages as a person sees them at start and while moving between
// them: controls named, captioned and placed as laid out, the title with the
// version, the quit question on Cancel and on close requests.

#include "wizard_fixture.h"

#include "importwizard/app/start_import_checks.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

using namespace importtest;

namespace {

// Pairs a control's object name with its rectangle in twips.
struct Placement {
    const char *name;
    QRect twips; // left, top, width, height
};

// Every control's place in pixels, at 15 twips a pixel (96 dpi).
void expectPlacements(QWidget *page, std::initializer_list<Placement> placements)
{
    // Each control is found by object name under the page; integer division by 15 turns, for
    // example, cmdSelectFiles at 1620, 315, 2895, 555 twips into the rectangle 108, 21, 193, 37.
    // Every value listed below is a multiple of 15, so nothing is cut off.
    for (const Placement &p : placements) {
        const auto *w = page->findChild<QWidget *>(QString::fromLatin1(p.name));
        // An ASSERT here returns only from this helper, so a missing control ends the checks of
        // the remaining controls, not the test.
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), QRect(p.twips.x() / 15, p.twips.y() / 15, p.twips.width() / 15,
                                       p.twips.height() / 15))
            << p.name;
    }
}

} // namespace

TEST_F(HistloadTest, StartsOnTheFileChoiceWithItsTitleAndEmptyControls)
{
    ASSERT_EQ(wizard->wizard().currentPage(), &page1());
    EXPECT_TRUE(page1().isVisible());
    // The title must end in "v." and three dot-separated whole numbers without leading zeros, such
    // as 1.0.12.
    EXPECT_TRUE(page1().windowTitle().contains(
        QRegularExpression(QStringLiteral("^Viriv Quillmark - Data Import Module - v\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)$"))))
        << page1().windowTitle().toStdString();
    EXPECT_TRUE(page1().txtListFiles->toPlainText().isEmpty());
    EXPECT_FALSE(page1().chUseSaveSettings->isChecked());
    EXPECT_EQ(page1().lstSettings->count(), 0);
    // Page 1 is the first page, so its Back button is disabled.
    EXPECT_FALSE(page1().butBack->isEnabled());
    EXPECT_TRUE(page1().Files().isEmpty());
    EXPECT_EQ(page1().chUseSaveSettings->text(),
              QStringLiteral("Show saved import settings, highlight item from the list below to apply"));
    EXPECT_EQ(page1().Frame2->title(), QStringLiteral("Load Saved Data Import Settings"));
    EXPECT_EQ(page1().size(), QSize(443, 403)); // 6645 x 6045 twips

    expectPlacements(&page1(), {{"Frame1", {135, 45, 6360, 3075}},
                                {"cmdSelectFiles", {1620, 315, 2895, 555}},
                                {"txtListFiles", {180, 1035, 5955, 1860}},
                                {"chUseSaveSettings", {180, 315, 5505, 285}},
                                {"lstSettings", {180, 765, 5955, 1035}},
                                {"butBack", {1170, 5445, 1215, 375}},
                                {"butNext", {2715, 5445, 1215, 375}},
                                {"butCancel", {4275, 5445, 1215, 375}}});
}

TEST_F(HistloadTest, SettingsAndLogPagesCarryTheirCaptionsAndPlaces)
{
    EXPECT_EQ(page2().windowTitle(), QStringLiteral("Viriv Quillmark - Data Import Settings"));
    // A doubled ampersand shows one literal & in a Qt caption instead of marking a shortcut key.
    EXPECT_EQ(page2().Frame2->title(), QStringLiteral("Data Separator && Date Format"));
    EXPECT_EQ(page2().butNext->text(), QStringLiteral("Start Import"));
    // lblColumn counts from 0 while the captions count from 1, so entry 9 reads Column #10.
    EXPECT_EQ(page2().lblColumn[9]->text(), QStringLiteral("Column #10"));
    // Object names keep their parentheses and indices, as in cbDataField(0) and lblColumn5.
    expectPlacements(&page2(), {{"Frame1", {135, 45, 6405, 1815}},
                                {"cbDataField(0)", {225, 540, 1050, 315}},
                                {"cbDataField(9)", {5085, 1260, 1050, 315}},
                                {"lblColumn5", {225, 990, 960, 195}},
                                {"txtSkipLines", {990, 360, 600, 285}},
                                {"chUseFileName", {225, 720, 2445, 330}},
                                {"cbDateSeparator", {1890, 765, 1095, 315}},
                                {"cbListFiles", {2325, 360, 1815, 315}},
                                {"lstSample", {180, 810, 6030, 645}},
                                {"butCancel", {4230, 5445, 1215, 375}}});
    // No list on page 2 is editable, so only its own entries can be chosen.
    for (QComboBox *list : page2().findChildren<QComboBox *>())
        EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();

    EXPECT_EQ(page3().windowTitle(), QStringLiteral("Viriv Quillmark - Data Import Log"));
    EXPECT_EQ(page3().txtSetName->text(), QStringLiteral("My custom import settings 1"));
    EXPECT_FALSE(page3().chSaveSettings->isChecked());
    EXPECT_EQ(page3().txtLog->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The log page has no Cancel button; closing its window is the way to quit, checked further
    // down.
    EXPECT_EQ(page3().findChild<QPushButton *>(QStringLiteral("butCancel")), nullptr);
    expectPlacements(&page3(), {{"Frame1", {120, 120, 6375, 2715}},
                                {"txtLog", {180, 315, 6000, 2220}},
                                {"txtSetName", {180, 765, 3555, 285}},
                                {"cmdBack", {1890, 5490, 1215, 375}},
                                {"cmdFinish", {3600, 5490, 1215, 375}}});
}

TEST_F(HistloadTest, NextWithAnEmptyFileBoxStaysWithItsMessage)
{
    // A single character in the box counts as no files chosen.
    page1().txtListFiles->setPlainText(QStringLiteral("x"));
    click(page1().butNext);
    ASSERT_EQ(messages(), QStringList{QStringLiteral("Please select files to import into the database")});
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Data Import Module"));
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::OK);
    EXPECT_EQ(wizard->wizard().currentPage(), &page1());

    // Two characters typed by hand pass without any file chosen.
    QTest::keyClicks(page1().txtListFiles, QStringLiteral("y"));
    click(page1().butNext);
    // The box count stays at one, so no new message appeared.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(wizard->wizard().currentPage(), &page2());
    EXPECT_FALSE(page1().isVisible());
}

TEST_F(HistloadTest, CancelAsksAndNoLeavesThePageAsItWas)
{
    QTest::keyClicks(page1().txtListFiles, QStringLiteral("/q/a.txt"));
    // The box stub takes queued answers; No keeps the wizard running with the typed text intact.
    boxes.queue(ui::Answer::No);
    click(page1().butCancel);
    ASSERT_EQ(messages(), QStringList{QStringLiteral("Do you really want to quit data import wizard?")});
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::None);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Data Import Module"));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(page1().isVisible());
    EXPECT_EQ(page1().txtListFiles->toPlainText(), QStringLiteral("/q/a.txt"));

    click(page1().butNext);
    boxes.queue(ui::Answer::Yes);
    // The quit question answered Yes ends the program once and hides page 2.
    click(page2().butCancel);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(page2().isVisible());
}

TEST_F(HistloadTest, ClosingTheLogPageAsksTheQuitQuestionAndIsRefusedOnNo)
{
    wizard->wizard().showPage(&page3());
    boxes.queue(ui::Answer::No);
    // close() returns false because the close request is refused after No.
    EXPECT_FALSE(page3().close());
    EXPECT_TRUE(page3().isVisible());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Do you really want to quit data import wizard?")});
    boxes.queue(ui::Answer::Yes);
    page3().close();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(page3().isVisible());
}

TEST_F(HistloadTest, BackShowsThePreviousPageWithItsContents)
{
    QTest::keyClicks(page1().txtListFiles, QStringLiteral("/q/a.txt"));
    click(page1().butNext);
    QTest::keyClicks(page2().txtSkipLines, QStringLiteral("2"));
    click(page2().butBack);
    EXPECT_EQ(wizard->wizard().currentPage(), &page1());
    EXPECT_FALSE(page2().isVisible());
    EXPECT_EQ(page1().txtListFiles->toPlainText(), QStringLiteral("/q/a.txt"));
    click(page1().butNext);
    EXPECT_EQ(page2().txtSkipLines->text(), QStringLiteral("2"));

    // showPage jumps straight to page 3, and its Back leads to page 2.
    wizard->wizard().showPage(&page3());
    click(page3().cmdBack);
    EXPECT_EQ(wizard->wizard().currentPage(), &page2());
    EXPECT_FALSE(page3().isVisible());
}
