#pragma once
// frmPromptSymbol: the question whether to replace the prices a symbol already
// has in hist.mdb, shown modally by the import engine over the settings page.

#include "importwizard/core/overwrite_prompt.h"

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QPushButton;

namespace importwizard {

class frmPromptSymbol : public QDialog {
    Q_OBJECT
public:
    explicit frmPromptSymbol(QWidget *parent = nullptr);

    // Sets the captions of the two symbol buttons and the question.
    void setSymbol(const QString &symbol);

    // True after "Skip" or after the window was closed; false after either
    // kind of overwrite.
    bool SkipSymbol = false;
    // The window was closed (not just hidden): it is made anew for the next question.
    bool wasClosed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override; // Escape: as closing the window

private:
    void butOverwrite_Click();
    void butOverwriteAll_Click();
    void butSkip_Click();

    QGroupBox *Frame1;
    QLabel *lbl;
    QPushButton *butOverwrite;
    QPushButton *butSkip;
    QPushButton *butOverwriteAll;
    bool closed_ = false;
};

// The engine's overwrite question asked with frmPromptSymbol: the window is
// made when first needed, hidden after each answer, made anew after it was
// closed.
class PromptSymbolQuestion : public OverwritePrompt {
public:
    ~PromptSymbolQuestion() override;
    bool Ask(const QString &symbol) override;
    // The window while it exists (for tests and the program's windows).
    frmPromptSymbol *window() const { return window_; }

private:
    QPointer<frmPromptSymbol> window_;
};

// Installs one PromptSymbolQuestion as the engine's overwrite prompt.
void usePromptSymbolWindow();

} // namespace importwizard
