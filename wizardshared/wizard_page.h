#pragma once
// A page window of a wizard: a fixed client area given in twips, and a close
// request that runs the quit question and is then refused, so the window
// stays open when the user answers No (on Yes the program has ended).

#include <QWidget>

namespace wizardshared {

class Wizard;

class WizardPage : public QWidget {
public:
    WizardPage(Wizard &wizard, int clientWidthTwips, int clientHeightTwips);

    Wizard &wizard() const { return wizard_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Wizard &wizard_;
};

} // namespace wizardshared
