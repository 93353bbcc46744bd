// The pop-up menu tree of the control: item names and captions. What each
// item does belongs to menu_clicks.cpp beside it.

#include "plotvane_p.h"

#include "chart/control/popup_menu_items.h"

#include <QAction>
#include <QMenu>
#include <QThread>

namespace chart {

namespace {
QMenu *addSubmenu(QMenu *parent, const QString &name, const QString &caption)
{
    QMenu *m = parent->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

// Every item at a leaf can carry a check mark.
void addItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(true);
}

} // namespace

void PlotvanePrivate::buildPopupMenu()
{
    mnuPopup_ = new QMenu(QStringLiteral("mnuPopup"), q);
    mnuPopup_->setObjectName(QStringLiteral("mnuPopup"));

    QMenu *style = addSubmenu(mnuPopup_, QStringLiteral("mnuPopupChartStyle"), QStringLiteral("Chart Style"));
    addItem(style, QStringLiteral("mnuPopupChartStyleStandard"), QStringLiteral("Standard"));
    addItem(style, QStringLiteral("mnuPopupChartStyleHighLowClose"), QStringLiteral("High/Low/Close"));
    addItem(style, QStringLiteral("mnuPopupChartStyleCandleStick"), QStringLiteral("CandleStick"));

    QMenu *price = addSubmenu(mnuPopup_, QStringLiteral("mnuPopupPriceIndicators"), QStringLiteral("Price Indicators"));
    addItem(price, QStringLiteral("mnuPopupPriceIndicatorsMA1"), QStringLiteral("Moving Average 1"));
    addItem(price, QStringLiteral("mnuPopupPriceIndicatorsMA2"), QStringLiteral("Moving Average 2"));
    addItem(price, QStringLiteral("mnuPopupPriceIndicatorsMA3"), QStringLiteral("Moving Average 3"));
    addItem(price, QStringLiteral("mnuPopupPriceIndicatorsBollingerBands"), QStringLiteral("Bollinger Bands"));
    addItem(price, QStringLiteral("mnuPopupPriceIndicatorsEnvelopes"), QStringLiteral("Envelopes"));

    mnuPopup_->addSeparator()->setObjectName(QStringLiteral("mnuPopupSep"));

    for (const QString &panel : {QStringLiteral("mnuPopupTopPanel"), QStringLiteral("mnuPopupBottomPanel")}) {
        QMenu *m = addSubmenu(mnuPopup_, panel,
                              panel == QLatin1String("mnuPopupTopPanel") ? QStringLiteral("Top Panel")
                                                                        : QStringLiteral("Bottom Panel"));
        for (const PanelMenuItem &item : kPanelMenuItems)
            addItem(m, panel + QLatin1String(item.suffix), QString::fromLatin1(item.caption));
    }
}

void PlotvanePrivate::releasePopupMenu()
{
    // A choice in the menu may reach a host slot that deletes the control (a
    // combo box the choice sets), and Qt's menu goes on handling the key or
    // the click of that choice after it. So while an event loop runs, the menu
    // leaves the control and goes only once the loop has control again.
    if (QThread::currentThread()->loopLevel() == 0)
        return; // it goes with the control
    mnuPopup_->setParent(nullptr, mnuPopup_->windowFlags());
    mnuPopup_->deleteLater();
}

} // namespace chart
