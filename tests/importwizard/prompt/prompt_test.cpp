/*
 * Checks frmPromptSymbol, the modal window asking whether to overwrite a symbol's data, and
 * PromptSymbolQuestion. PromptSymbolQuestion shows the window and turns the answer into a skip
 * flag and the global OverwriteAll setting. The window blocks until answered, so each test
 * schedules its clicks through whenShown before the blocking call. The last test runs the import
 * engine fixture to show that OverwriteAll chosen in the window lasts for one run only.
 */
#include "importwizard/prompt/frm_prompt_symbol.h"

#include "importwizard/core/modmain.h"
#include "tests/importwizard/core/engine_fixture.h"

#include <QApplication>
#include <QFontInfo>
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
    // A zero-delay single shot fires only once an event loop runs, here the modal window's own, so
    // activeModalWidget is the prompt. ASSERT_NE inside the lambda returns only from the lambda.
    QTimer::singleShot(0, [act] {
        auto *w = qobject_cast<frmPromptSymbol *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        act(*w);
    });
}

void click(frmPromptSymbol &w, const char *button)
{
    // Buttons are found by object name, so the names used in tests must match the window's.
    QTest::mouseClick(w.findChild<QPushButton *>(button), Qt::LeftButton);
}

TEST(PromptSymbolTest, CaptionsQuestionAndPlaces)
{
    frmPromptSymbol w;
    w.setSymbol("MSFT");
    EXPECT_EQ(w.windowTitle(), "Viriv Quillmark - Data Overwrite Options");
    // Each caption carries the symbol in single quotes. The question is two lines joined by CR LF,
    // and the label is a child of Frame1.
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
    // The window is 436 by 140 pixels, which is 6540 by 2100 twips at 15 twips to the pixel.
    EXPECT_EQ(w.size(), QSize(436, 140));
    EXPECT_EQ(w.findChild<QGroupBox *>("Frame1")->geometry(), QRect(9, 6, 418, 61));
    EXPECT_EQ(lbl->geometry(), QRect(15, 7, 395, 47));
    EXPECT_EQ(w.findChild<QPushButton *>("butOverwrite")->geometry(), QRect(12, 81, 105, 49));
    EXPECT_EQ(w.findChild<QPushButton *>("butSkip")->geometry(), QRect(129, 81, 105, 49));
    EXPECT_EQ(w.findChild<QPushButton *>("butOverwriteAll")->geometry(), QRect(246, 81, 179, 49));
}

TEST(PromptSymbolTest, QuestionShowsWholeForSymbolsUpToTwentyLetters)
{
    frmPromptSymbol w;
    auto *lbl = w.findChild<QLabel *>("lbl");
    const QRect frameInside = w.findChild<QGroupBox *>("Frame1")->contentsRect();
    // The font family and size go only into failure messages, to show which font a failing symbol
    // was measured in.
    const QString font = QFontInfo(lbl->font()).family() + ' ' + QString::number(lbl->font().pointSizeF());
    // W and M are the widest capitals; Ä stands for a letter outside A-Z.
    for (const QString &symbol : {QString("MSFT"), QString("ABCDEFGHIJKLMN"), QString("ABCDEFGHIJKLMNOPQRST"),
                                  QString(20, 'W'), QString(20, 'M'), QString(20, QChar(0xC4))}) {
        w.setSymbol(symbol);
        const QString what = symbol + " in " + font;
        // A symbol is one word: a line that it alone overfills cannot wrap.
        const QRect needed = lbl->fontMetrics().boundingRect(QRect(0, 0, lbl->width(), 1000), Qt::TextWordWrap,
                                                             lbl->text());
        // For each symbol the wrapped text must fit the label's width and height, and the label
        // must lie inside the frame's contents. The 20-letter symbols use the widest capitals and
        // a letter outside A-Z.
        EXPECT_LE(needed.width(), lbl->width()) << what.toStdString();
        EXPECT_LE(lbl->heightForWidth(lbl->width()), lbl->height()) << what.toStdString();
        EXPECT_TRUE(frameInside.contains(lbl->geometry())) << what.toStdString();
    }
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
        // renewSettings resets gSettings so OverwriteAll from the previous case does not carry
        // over. Answering Overwrite for "A" returns false and leaves a window behind.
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
        // Every button reuses the same window, hidden after the answer. Closing the window counts
        // as skip and leaves no window behind.
        EXPECT_EQ(question.window() == nullptr, c.madeAnew);
        if (!c.madeAnew) {
            EXPECT_EQ(question.window(), first);
            EXPECT_FALSE(first->isVisible());
        }
    }
    // Escape closes it too.
    PromptSymbolQuestion question;
    // Escape also counts as skip.
    whenShown([](frmPromptSymbol &w) { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_TRUE(question.Ask("X"));
}

class PromptEngineTest : public importtest::EngineTest {};

TEST_F(PromptEngineTest, OverwriteAllAtTheWindowHoldsForTheRunOnly)
{
    // Both symbols are already stored, so each file needs an answer. Overwrite All at the first
    // prompt means TWO is not asked and its data is written. The second run asks again, showing
    // OverwriteAll was reset. Closing the window then skips ONE, which the log records.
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
