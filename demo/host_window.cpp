/*
 * Builds the demo's main window: a symbol box, four combo boxes, the chart control and a row of
 * buttons. The buttons and combo boxes call the control's members by name through Qt's meta-object
 * system. A chart::Plotvane::Error thrown by such a call, or by setSymbol, is caught and shown in
 * a warning box. The panel choices are stored in the section "Settings" as 1-based numbers, and
 * the control is then refreshed. removeData reads the control's EndingIndexLimit afterwards to
 * learn whether the deletion took effect.
 */
#include "host_window.h"

#include "platform/settings/settings.h"

#include <plotvane/plotvane.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
// The list order is the panel numbering: savePanel stores the list index plus one, and the
// constructor subtracts one again, so a stored "1" picks Volume and a stored "3" picks Fast
// Stochastic.
const QStringList kPanelKinds = {
    "Volume", "RSI", "Fast Stochastic", "Slow Stochastic", "Moving Average Oscillator", "Williams %R",
    "Accumulation/Distribution", "On Balance Volume", "Directional Movement Index", "Chaikin Oscillator", "MACD",
};

QComboBox *combo(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    return c;
}

// Has no parent window, so the box is not tied to the host window.
void showFailure(const chart::Plotvane::Error &e)
{
    QMessageBox::warning(nullptr, "Chart", e.description());
}

void savePanel(const QString &key, int listIndex)
{
    settings::SaveSetting(settings::appName(), "Settings", key, QString::number(listIndex + 1));
}
} // namespace

HostWindow::HostWindow(const QString &databasePath)
{
    setWindowTitle(QStringLiteral("Chart host"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *top = new QHBoxLayout;
    symbolBox_ = new QLineEdit(central);
    symbolBox_->setObjectName("txtSymbol");
    symbolBox_->setPlaceholderText("Symbol");
    top->addWidget(symbolBox_);
    cbChartType_ = combo(central, "cbChartType", {"Standard", "High/Low/Close", "Candlestick"});
    cbPriceIndicators_ = combo(central, "cbPriceIndicators",
                               {"Moving Average 1", "Moving Average 2", "Moving Average 3", "Bollinger Bands",
                                "Envelopes"});
    cbTopPanel_ = combo(central, "cbTopPanel", kPanelKinds);
    cbBottomPanel_ = combo(central, "cbBottomPanel", kPanelKinds);
    for (QComboBox *c : {cbChartType_, cbPriceIndicators_, cbTopPanel_, cbBottomPanel_})
        top->addWidget(c);
    layout->addLayout(top);

    chart_ = new chart::Plotvane(central);
    chart_->setDataBasePath(databasePath);
    chart_->setMinimumSize(640, 480);
    layout->addWidget(chart_, 1);

    auto *buttons = new QHBoxLayout;
    // Each button that calls a member by name is created only when the control declares that
    // member with no parameters.
    addButton(buttons, "<< Day", "GoOneDayBackward");
    addButton(buttons, "Day >>", "GoOneDayForward");
    addButton(buttons, "Zoom in", "ZoomIn");
    addButton(buttons, "Zoom out", "ZoomOut");
    addButton(buttons, "Print", "DoPrint");
    addButton(buttons, "Capture", "Capture");
    addButton(buttons, "Update", [this] { updateData(); });
    addButton(buttons, "Remove data", [this] { removeData(); });
    layout->addLayout(buttons);
    setCentralWidget(central);

    cbChartType_->setCurrentIndex(chart_->ChartType());
    const QString app = settings::appName();
    // A stored value that is not a number gives 0, so the index becomes -1, which leaves the combo
    // box with no current item.
    cbTopPanel_->setCurrentIndex(settings::GetSetting(app, "Settings", "TopIndicator", "1").toInt() - 1);
    cbBottomPanel_->setCurrentIndex(settings::GetSetting(app, "Settings", "BottomIndicator", "3").toInt() - 1);

    connect(symbolBox_, &QLineEdit::returnPressed, this, [this] { showSymbol(symbolBox_->text()); });
    connect(cbChartType_, &QComboBox::activated, this, [this](int i) {
        chart_->setChartType(i);
        callMember("Refresh");
    });
    connect(cbPriceIndicators_, &QComboBox::activated, this, [this](int i) {
        // Follows the item order of cbPriceIndicators_; each activation turns a property of 0 into
        // -1 and any other value into 0.
        const char *names[] = {"MovingAverage1", "MovingAverage2", "MovingAverage3", "BollingerBands", "Envelopes"};
        chart_->setProperty(names[i], chart_->property(names[i]).toInt() == 0 ? -1 : 0);
        callMember("Refresh");
    });
    connect(cbTopPanel_, &QComboBox::activated, this, [this](int i) {
        savePanel("TopIndicator", i);
        callMember("Refresh");
    });
    connect(cbBottomPanel_, &QComboBox::activated, this, [this](int i) {
        savePanel("BottomIndicator", i);
        callMember("Refresh");
    });
}

void HostWindow::addButton(QBoxLayout *row, const QString &caption, const char *member)
{
    // Members the control does not have yet get no button.
    if (chart::Plotvane::staticMetaObject.indexOfMethod(QByteArray(member) + "()") < 0)
        return;
    addButton(row, caption, [this, member] { callMember(member); });
}

void HostWindow::addButton(QBoxLayout *row, const QString &caption, std::function<void()> onClick)
{
    // While the constructor runs, no central widget is set yet, so the button is parented to the
    // window; adding it to the row moves it under the central widget once the layout is installed.
    auto *b = new QPushButton(caption, centralWidget() ? centralWidget() : this);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(onClick));
}

void HostWindow::callMember(const char *member)
{
    try {
        // The control lives in this thread, so the member runs directly and any Error it throws
        // arrives here.
        QMetaObject::invokeMethod(chart_, member);
    } catch (const chart::Plotvane::Error &e) {
        showFailure(e);
    }
}

bool HostWindow::showSymbol(const QString &symbol)
{
    symbolBox_->setText(symbol);
    // A blank symbol is refused here, before setSymbol is called.
    if (symbol.trimmed().isEmpty()) {
        statusBar()->showMessage(QStringLiteral("Type a symbol first."));
        return false;
    }
    statusBar()->clearMessage();
    try {
        chart_->setSymbol(symbol);
    } catch (const chart::Plotvane::Error &e) {
        showFailure(e);
    }
    // Returns true even when setSymbol threw, because the symbol did reach the control.
    return true;
}

void HostWindow::setChartStyle(int style)
{
    chart_->setChartType(style);
    cbChartType_->setCurrentIndex(style);
}

bool HostWindow::symbolShown()
{
    // A shown symbol needs both a non-empty Symbol and a nonzero ID.
    if (!chart_->Symbol().isEmpty() && chart_->ID() != 0)
        return true;
    statusBar()->showMessage(QStringLiteral("No symbol is shown."));
    return false;
}

void HostWindow::updateData()
{
    if (!symbolShown())
        return;
    statusBar()->clearMessage();
    callMember("Update");
}

void HostWindow::removeData()
{
    if (!symbolShown())
        return;
    const QString symbol = chart_->Symbol();
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Remove data"),
        QStringLiteral("Delete the whole stored history of %1 from the database?").arg(symbol),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Any answer other than Yes leaves the data alone; No is the default, and it is also what
    // HeadlessMessageBoxes picks.
    if (answer != QMessageBox::Yes)
        return;
    callMember("RemoveData");
    // RemoveData says nothing when it fails (another program holding the
    // database, for one). It leaves the control's days as they were then,
    // and lets go of them only once they were deleted.
    if (chart_->EndingIndexLimit() != 0) {
        statusBar()->showMessage(
            QStringLiteral("Nothing was deleted: the stored history of %1 could not be deleted (another program "
                           "may hold the database).")
                .arg(symbol));
        return;
    }
    // Drawing shows the empty frame.
    callMember("Refresh");
    statusBar()->showMessage(QStringLiteral("The stored history of %1 was deleted.").arg(symbol));
}
