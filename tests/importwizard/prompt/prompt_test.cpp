#include "importwizard/prompt/frm_prompt_symbol.h"

#include "importwizard/core/modmain.h"
#include "tests/importwizard/core/engine_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using importwizard::frmPromptSymbol;
using importwizard::PromptSymbolQuestion;

// Does what a person does at the modal window once it shows.
void whenShown(std::function<void(frmPromptSymbol &)> act)
{
    QTimer::singleShot(0, [act] {
        auto *w = qobject_cast<frmPromptSymbol *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        act(*w);
    });
}

void click(frmPromptSymbol &w, const char *button)
{
    QTest::mouseClick(w.findChild<QPushButton *>(button), Qt::LeftButton);
}

TEST(PromptSymbolTest, CaptionsQuestionAndPlaces)
{
    frmPromptSymbol w;
    w.setSymbol("MSFT");
    EXPECT_EQ(w.windowTitle(), "Viriv Quillmark - Data Overwrite Options");
    EXPECT_EQ(w.findChild<QPushButton *>("butOverwrite")->text(), "Overwrite 'MSFT'");
    EXPECT_EQ(w.findChild<QPushButton *>("butSkip")->text(), "Skip 'MSFT'");
    EXPECT_EQ(w.findChild<QPushButton *>("butOverwriteAll")->text(),
              "Overwrite existing data for every symbol in this import session");
    auto *lbl = w.findChild<QLabel *>("lbl");
    EXPECT_EQ(lbl->text(), "Data for 'MSFT' symbol is already present in the database.\r\n"
                           "Would you like to overwrite existing data?");
    EXPECT_EQ(lbl->parentWidget(), w.findChild<QGroupBox *>("Frame1"));

    // Twips at the screen's 96 dots per inch: 15 twips to the pixel.
    ASSERT_EQ(w.logicalDpiX(), 96);
    EXPECT_EQ(w.size(), QSize(436, 140));
    EXPECT_EQ(w.findChild<QGroupBox *>("Frame1")->geometry(), QRect(9, 6, 418, 61));
    EXPECT_EQ(lbl->geometry(), QRect(15, 18, 395, 30));
    EXPECT_EQ(w.findChild<QPushButton *>("butOverwrite")->geometry(), QRect(12, 81, 105, 49));
    EXPECT_EQ(w.findChild<QPushButton *>("butSkip")->geometry(), QRect(129, 81, 105, 49));
    EXPECT_EQ(w.findChild<QPushButton *>("butOverwriteAll")->geometry(), QRect(246, 81, 179, 49));
}

TEST(PromptSymbolTest, EachAnswer)
{
    const struct {
        const char *button; // nullptr: the window is closed
        bool skip, overwriteAll, madeAnew;
    } cases[] = {
        {"butOverwrite", false, false, false},
        {"butSkip", true, false, false},
        {"butOverwriteAll", false, true, false},
        {nullptr, true, false, true},
    };
    for (const auto &c : cases) {
        importwizard::renewSettings();
        PromptSymbolQuestion question;
        whenShown([&](frmPromptSymbol &w) { click(w, "butOverwrite"); });
        EXPECT_FALSE(question.Ask("A"));
        frmPromptSymbol *first = question.window();
        whenShown([&](frmPromptSymbol &w) {
            if (c.button)
                click(w, c.button);
            else
                w.close();
        });
        EXPECT_EQ(question.Ask("MSFT"), c.skip) << (c.button ? c.button : "close");
        EXPECT_EQ(importwizard::gSettings().OverwriteAll, c.overwriteAll);
        EXPECT_EQ(question.window() == nullptr, c.madeAnew);
        if (!c.madeAnew) {
            EXPECT_EQ(question.window(), first);
            EXPECT_FALSE(first->isVisible());
        }
    }
    // Escape closes it too.
    PromptSymbolQuestion question;
    whenShown([](frmPromptSymbol &w) { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_TRUE(question.Ask("X"));
}

class PromptEngineTest : public importtest::EngineTest {};

TEST_F(PromptEngineTest, OverwriteAllAtTheWindowHoldsForTheRunOnly)
{
    importwizard::usePromptSymbolWindow();
    storeSymbol("ONE", 3);
    storeSymbol("TWO", 3);
    write("ONE.csv", importtest::quoteLines(1));
    write("TWO.csv", importtest::quoteLines(1));
    int shown = 0;
    whenShown([&](frmPromptSymbol &w) {
        ++shown;
        click(w, "butOverwriteAll");
    });
    run({"ONE.csv", "TWO.csv"});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prices("TWO").size(), 1u);

    whenShown([&](frmPromptSymbol &w) {
        ++shown;
        w.close();
    });
    run({"ONE.csv"});
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(importwizard::gLog, "ONE.csv - skipped\r\n");
}

} // namespace
