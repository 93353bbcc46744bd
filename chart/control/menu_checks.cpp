#include "menu_checks.h"

#include "chart/control/popup_menu_items.h"
#include "chart/draw/panel_frame.h"
#include "platform/runtime/errors.h"

#include <QAction>
#include <QMenu>

namespace chart::interact {

namespace {

void check(QMenu &menu, const QString &name, bool on)
{
    if (QAction *item = menu.findChild<QAction *>(name))
        item->setChecked(on);
}

// The panel kind stored under key, halves rounded to even; 0 (no kind) for a
// value that is no number an Integer can hold. Such a value is what the menu
// is there to replace, so it must not keep the menu from opening.
rt::Integer storedPanelKind(const QString &key, rt::Integer def)
{
    rt::Integer kind = 0;
    rt::skipOnError([&] { kind = draw::PanelSettingInteger(key, def); });
    return kind;
}

void checkPanelItems(QMenu &menu, const QString &submenu, rt::Integer kind)
{
    for (const PanelMenuItem &item : kPanelMenuItems)
        check(menu, submenu + QLatin1String(item.suffix), item.code == kind);
}

} // namespace

void SetPopupChecks(QMenu &menu, const ChartState &s)
{
    check(menu, QStringLiteral("mnuPopupPriceIndicatorsMA1"), s.MovingAverage1 != 0);
    check(menu, QStringLiteral("mnuPopupPriceIndicatorsMA2"), s.MovingAverage2 != 0);
    check(menu, QStringLiteral("mnuPopupPriceIndicatorsMA3"), s.MovingAverage3 != 0);
    check(menu, QStringLiteral("mnuPopupPriceIndicatorsBollingerBands"), s.BollingerBands != 0);
    check(menu, QStringLiteral("mnuPopupPriceIndicatorsEnvelopes"), s.Envelopes != 0);

    check(menu, QStringLiteral("mnuPopupChartStyleCandleStick"), s.ChartType == Candlestick);
    check(menu, QStringLiteral("mnuPopupChartStyleStandard"), s.ChartType == Standard);
    check(menu, QStringLiteral("mnuPopupChartStyleHighLowClose"), s.ChartType == HighLowClose);

    checkPanelItems(menu, QStringLiteral("mnuPopupTopPanel"),
                    storedPanelKind(QStringLiteral("TopIndicator"), 1));
    checkPanelItems(menu, QStringLiteral("mnuPopupBottomPanel"),
                    storedPanelKind(QStringLiteral("BottomIndicator"), 3));
}

} // namespace chart::interact
