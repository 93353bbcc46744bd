#pragma once
// A small host window that embeds the chart control the way an application
// would: a symbol box, the four combo boxes the control's menu drives, and
// buttons for the host members.

#include <QMainWindow>

#include <functional>

class QComboBox;
class QLineEdit;

namespace chart {
class Plotvane;
}

class HostWindow : public QMainWindow {
    Q_OBJECT
    // Read by the control before it downloads quotes.
    Q_PROPERTY(int EXEversionRevision READ EXEversionRevision)

public:
    explicit HostWindow(const QString &databasePath);
    int EXEversionRevision() const { return 300; }
    chart::Plotvane *chart() const { return chart_; }
    // Shows the symbol; a blank one (empty or blanks alone) is refused without
    // asking the control, which would offer to download it. Returns whether
    // the symbol was handed to the control.
    bool showSymbol(const QString &symbol);
    // Draws the chart in style (0 to 2) from now on, the style box with it.
    void setChartStyle(int style);
    // Fetches the shown symbol's history again.
    void updateData();
    // Asks before deleting the shown symbol's stored history; on Yes deletes
    // it and clears the chart down to its empty frame. The status bar says
    // whether the history was deleted; one that was not stays shown.
    void removeData();

private:
    void addButton(class QBoxLayout *row, const QString &caption, const char *member);
    void addButton(class QBoxLayout *row, const QString &caption, std::function<void()> onClick);
    void callMember(const char *member);
    // Whether the control shows a symbol; when it shows none, says so in the
    // status bar, so that a button for the shown symbol never asks the control.
    bool symbolShown();

    chart::Plotvane *chart_ = nullptr;
    QLineEdit *symbolBox_ = nullptr;
    QComboBox *cbChartType_ = nullptr;
    QComboBox *cbPriceIndicators_ = nullptr;
    QComboBox *cbTopPanel_ = nullptr;
    QComboBox *cbBottomPanel_ = nullptr;
};
