// The page conventions: one page visible at a time, the quit question on
// Cancel and on close requests, messages titled by the wizard, pages placed in
// twips, and the input block during the work.

#include "wizardshared/input_block.h"
#include "wizardshared/program_version.h"
#include "wizardshared/twips.h"
#include "wizardshared/wizard.h"
#include "wizardshared/wizard_page.h"

#include "platform/ui/messagebox.h"
#include "tests/support/runtime_checks.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace wizardshared;

namespace {

WizardTexts texts()
{
    // The quit question and the two titles are the texts the tests below expect to see in the
    // message requests.
    return {QStringLiteral("Prog - v."), QStringLiteral("Do you really want to quit?"),
            QStringLiteral("Quit Title"), QStringLiteral("Check Title")};
}

class WizardTest : public ::testing::Test {
protected:
    // Message boxes go to the scripted boxes, which answer from the queue and record each request
    // in shown. The program-end hook only counts the calls.
    void SetUp() override
    {
        ui::setMessageBoxes(&boxes);
        wiz.setProgramEnd([this] { ++ends; });
    }
    // Unhooks the scripted boxes before they are destroyed with the fixture.
    void TearDown() override { ui::setMessageBoxes(nullptr); }

    ui::ScriptedMessageBoxes boxes;
    // wiz is declared before the pages, so it exists when they are built and outlives them on
    // destruction.
    Wizard wiz{texts()};
    int ends = 0;
    // Page sizes in twips: 6645 by 6045.
    WizardPage one{wiz, 6645, 6045};
    WizardPage two{wiz, 6645, 6045};
};

} // namespace

TEST_F(WizardTest, MovingHidesThePageThenShowsItsTargetWhichKeepsItsContents)
{
    // The line edit is owned by the page, and its text must survive the page being hidden and
    // shown again.
    auto *box = new QLineEdit(&one);
    box->setText(QStringLiteral("typed"));
    wiz.showPage(&one);
    EXPECT_TRUE(one.isVisible());
    wiz.showPage(&two);
    EXPECT_FALSE(one.isVisible());
    EXPECT_TRUE(two.isVisible());
    EXPECT_EQ(wiz.currentPage(), &two);
    wiz.showPage(&one);
    EXPECT_FALSE(two.isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("typed"));
}

TEST_F(WizardTest, QuitQuestionEndsOnYesAndLeavesAllAsItWasOnNo)
{
    wiz.showPage(&one);
    boxes.queue(ui::Answer::No);
    EXPECT_FALSE(wiz.ConfirmQuit());
    EXPECT_FALSE(wiz.ended());
    EXPECT_TRUE(one.isVisible());
    EXPECT_EQ(ends, 0);

    boxes.queue(ui::Answer::Yes);
    EXPECT_TRUE(wiz.ConfirmQuit());
    EXPECT_TRUE(wiz.ended());
    EXPECT_FALSE(one.isVisible());
    EXPECT_EQ(ends, 1);

    ASSERT_EQ(boxes.shown.size(), 2u);
    const ui::MessageRequest &q = boxes.shown[0];
    EXPECT_EQ(q.text, QStringLiteral("Do you really want to quit?"));
    EXPECT_EQ(q.title, QStringLiteral("Quit Title"));
    EXPECT_EQ(q.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(q.icon, ui::Icon::None);

    // After the end nothing asks or moves any more.
    wiz.showPage(&two);
    EXPECT_FALSE(two.isVisible());
    one.close();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(ends, 1);
}

TEST_F(WizardTest, CloseRequestAsksAndIsRefused)
{
    wiz.showPage(&two);
    boxes.queue(ui::Answer::No);
    // A refused close returns false, and the page stays visible.
    EXPECT_FALSE(two.close());
    EXPECT_TRUE(two.isVisible());
    EXPECT_FALSE(wiz.ended());

    boxes.queue(ui::Answer::Yes);
    two.close();
    EXPECT_TRUE(wiz.ended());
    EXPECT_FALSE(two.isVisible());
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(ends, 1);
}

TEST_F(WizardTest, CheckMessagesCarryTheWizardsTitleUnlessAnotherIsNamed)
{
    // Without a named title the check title is used, with an OK button and no icon.
    wiz.checkMessage(QStringLiteral("Pick one"));
    wiz.checkMessage(QStringLiteral("Need it"), ui::Icon::Information, QStringLiteral("Other"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Check Title"));
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::OK);
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::None);
    EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Other"));
    EXPECT_EQ(boxes.shown[1].icon, ui::Icon::Information);
}

TEST(WizardTitle, VersionNumbersInDecimalWithoutLeadingZeros)
{
    EXPECT_EQ(titleWithVersion(QStringLiteral("Prog - v."), ProgramVersion{1, 0, 12}),
              QStringLiteral("Prog - v.1.0.12"));
}

TEST_F(WizardTest, PagesAndControlsArePlacedInTwipsAtTheScreensScale)
{
    // The pixel numbers below assume 96 dpi, which is 1440 / 96 = 15 twips per pixel.
    ASSERT_EQ(one.logicalDpiX(), 96);
    EXPECT_EQ(one.size(), QSize(443, 403)); // 6645 x 6045 twips at 15 twips a pixel
    auto *button = new QPushButton(&one);
    placeTwips(button, 1170, 5445, 1215, 375);
    // Each twips value is divided by 15: 1170 gives 78, 5445 gives 363, 1215 gives 81, 375 gives
    // 25.
    EXPECT_EQ(button->geometry(), QRect(78, 363, 81, 25));
}

TEST_F(WizardTest, InputBlockDropsClicksAndClosesOnThePagesOnlyAndShowsTheWaitCursor)
{
    auto *button = new QPushButton(QStringLiteral("Go"), &one);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QWidget other;
    auto *otherButton = new QPushButton(QStringLiteral("Other"), &other);
    int otherClicks = 0;
    QObject::connect(otherButton, &QPushButton::clicked, [&] { ++otherClicks; });
    wiz.showPage(&one);
    other.show();
    {
        // The block covers only the pages one and two. The widget other stays usable, so its click
        // is counted.
        const InputBlock block({&one, &two});
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        QTest::mouseClick(otherButton, Qt::LeftButton);
        EXPECT_FALSE(one.close());
        EXPECT_TRUE(boxes.shown.empty()) << "no quit question while the work runs";
        // Input still waiting when the work ends is dropped too.
        QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
    }
    // Delivers the queued key events after the block's scope has closed. They are dropped, so
    // clicks stays 0.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // With the block gone, clicks on the page reach the button again.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}
