/*
 * Asks, in a modal dialog, whether the data a symbol already has should be overwritten, skipped,
 * or overwritten for every symbol of the session. PromptSymbolQuestion::Ask creates
 * frmPromptSymbol on first use, puts the symbol into the captions, runs exec() and reads
 * SkipSymbol once it returns. The three answer buttons only hide the dialog, which ends exec() but
 * keeps the window for the next question. Closing the window or pressing Escape also sets closed_,
 * so Ask deletes the window and the next call builds a new one.
 */
#include "frm_prompt_symbol.h"

#include "importwizard/core/modmain.h"
#include "wizardshared/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace importwizard {

namespace {

// A button whose caption wraps onto several lines when it is wider than the
// button, as the caption of "Overwrite existing data ..." must.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The frame is drawn with an empty caption so the style does not paint its own single
        // line. The caption is then drawn word-wrapped and centred inside the button's contents
        // rectangle.
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        p.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                       QPalette::ButtonText);
    }
};

} // namespace

frmPromptSymbol::frmPromptSymbol(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPromptSymbol"));
    setWindowTitle(QStringLiteral("Viriv Quillmark - Data Overwrite Options"));
    setModal(true);
    // Sizes are given in twips and converted to pixels for this widget, as placeTwips does for
    // each child below, so the layout follows the screen's resolution.
    setFixedSize(wizardshared::twipsToPixelsX(this, 6540), wizardshared::twipsToPixelsY(this, 2100));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    wizardshared::placeTwips(Frame1, 135, 90, 6270, 915);
    lbl = new QLabel(Frame1);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setWordWrap(true);
    // The question takes three lines for a long symbol (up to 20 letters) at
    // the label's width: the label spans its frame's height, centred in it,
    // rather than two lines' height in its middle.
    wizardshared::placeTwips(lbl, 225, 105, 5925, 705);

    butOverwrite = new WrappingButton(this);
    butOverwrite->setObjectName(QStringLiteral("butOverwrite"));
    wizardshared::placeTwips(butOverwrite, 180, 1215, 1575, 735);
    butSkip = new WrappingButton(this);
    butSkip->setObjectName(QStringLiteral("butSkip"));
    wizardshared::placeTwips(butSkip, 1935, 1215, 1575, 735);
    butOverwriteAll =
        new WrappingButton(QStringLiteral("Overwrite existing data for every symbol in this import session"), this);
    butOverwriteAll->setObjectName(QStringLiteral("butOverwriteAll"));
    wizardshared::placeTwips(butOverwriteAll, 3690, 1215, 2685, 735);

    // No button becomes the dialog's default button, so Enter alone does not pick an answer.
    for (QPushButton *b : {butOverwrite, butSkip, butOverwriteAll})
        b->setAutoDefault(false);
    connect(butOverwrite, &QPushButton::clicked, this, &frmPromptSymbol::butOverwrite_Click);
    connect(butSkip, &QPushButton::clicked, this, &frmPromptSymbol::butSkip_Click);
    connect(butOverwriteAll, &QPushButton::clicked, this, &frmPromptSymbol::butOverwriteAll_Click);
}

void frmPromptSymbol::setSymbol(const QString &symbol)
{
    butOverwrite->setText(QStringLiteral("Overwrite '") + symbol + u'\'');
    butSkip->setText(QStringLiteral("Skip '") + symbol + u'\'');
    lbl->setText(QStringLiteral("Data for '") + symbol + QStringLiteral("' symbol is already present in the database.") +
                 QStringLiteral("\r\nWould you like to overwrite existing data?"));
}

void frmPromptSymbol::butOverwrite_Click()
{
    // hide() ends exec() without setting closed_, so Ask keeps this window for the next symbol.
    SkipSymbol = false;
    hide();
}

void frmPromptSymbol::butOverwriteAll_Click()
{
    // Besides answering for this symbol, this sets the shared OverwriteAll setting.
    gSettings().OverwriteAll = true;
    SkipSymbol = false;
    hide();
}

void frmPromptSymbol::butSkip_Click()
{
    SkipSymbol = true;
    hide();
}

void frmPromptSymbol::closeEvent(QCloseEvent *event)
{
    // Closing counts as Skip. closed_ tells Ask to delete this window rather than reuse it.
    SkipSymbol = true;
    closed_ = true;
    QDialog::closeEvent(event);
}

void frmPromptSymbol::reject()
{
    SkipSymbol = true;
    closed_ = true;
    QDialog::reject();
}

PromptSymbolQuestion::~PromptSymbolQuestion()
{
    // window_ is a QPointer, so it is null if the window was already deleted (by Ask or by its
    // parent), and the delete then does nothing.
    delete window_;
}

bool PromptSymbolQuestion::Ask(const QString &symbol)
{
    if (!window_)
        window_ = new frmPromptSymbol(QApplication::activeWindow());
    window_->setSymbol(symbol);
    window_->exec();
    // Read before a possible delete, since SkipSymbol lives in the window.
    const bool skip = window_->SkipSymbol;
    if (window_->wasClosed())
        delete window_;
    return skip;
}

void usePromptSymbolWindow()
{
    // Kept for the life of the program (its window must not outlive the application object).
    static auto *question = new PromptSymbolQuestion;
    // Each call installs the same single instance.
    setOverwritePrompt(question);
}

} // namespace importwizard
