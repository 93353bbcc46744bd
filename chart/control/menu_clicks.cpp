/*
 * Carries out the pop-up menu's choices and wires each item to one of them. Each choice changes
 * the chart state or the settings store, then sets the host's combo box, and refreshes last. When
 * the host's slot deletes the control, tellHost leaves by ControlDeleted, so the refresh is
 * skipped.
 */
#include "menu_clicks.h"

#include "chart/control/deletion_watch.h"
#include "chart/control/host_access.h"
#include "chart/control/plotvane_p.h"
#include "chart/control/popup_menu_items.h"
#include "platform/settings/settings.h"

#include <QAction>
#include <QMenu>
#include <functional>

namespace chart::interact {

namespace {

void saveSetting(const QString &key, rt::Long value)
{
    // Stored as decimal text under the section "Settings".
    settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), key, QString::number(value));
}

// A host need not have the combo box, nor one with a list index: the choice
// then takes effect on the chart alone, and nothing is said. The host's slot
// of the combo box may delete the control: the choice then ends there.
void tellHost(Plotvane &c, const char *combo, int listIndex)
{
    const DeletionWatch watch(&c);
    // Only run-time errors such as a missing combo box are trapped here; the deletion check
    // follows, once the host's slot has run.
    rt::skipOnError([&] { setHostListIndex(&c, combo, listIndex); });
    watch.leaveIfDeleted();
}

} // namespace

void ChooseChartStyle(Plotvane &c, rt::Long style)
{
    c.setChartType(style);
    // The style value itself is used as the combo box's list index.
    tellHost(c, "cbChartType", style);
    saveSetting(QStringLiteral("ChartType"), style); // never read back: a new control starts as candlesticks
    PlotvanePrivate::get(c).Refresh();
}

void SwitchOverlay(Plotvane &c, rt::Integer ChartState::*overlay, int position)
{
    rt::Integer &on = PlotvanePrivate::get(c).state().*overlay;
    // 0 becomes True (-1), and any other value becomes 0.
    on = rt::toSwitch(on == 0);
    tellHost(c, "cbPriceIndicators", position);
    PlotvanePrivate::get(c).Refresh();
}

void ChoosePanelKind(Plotvane &c, bool top, rt::Integer kind)
{
    // Stored before the host hears of it, so the kind stays saved even when the host's slot
    // deletes the control; kind 1 is list index 0.
    saveSetting(top ? QStringLiteral("TopIndicator") : QStringLiteral("BottomIndicator"), kind);
    tellHost(c, top ? "cbTopPanel" : "cbBottomPanel", kind - 1);
    PlotvanePrivate::get(c).Refresh();
}

void connectPopupMenu(Plotvane &c)
{
    const auto on = [&c](const QString &name, std::function<void()> handler) {
        // Items are found by object name in the control's menu; the control is the connection's
        // context, so the connection ends with it.
        QAction *item = PlotvanePrivate::get(c).mnuPopup()->findChild<QAction *>(name);
        QObject::connect(item, &QAction::triggered, &c,
                         [handler = std::move(handler)] {
                             // returnIfDeleted catches the ControlDeleted that tellHost throws,
                             // and endSilentlyOnError ends the handler on a run-time error.
                             returnIfDeleted([&] { rt::endSilentlyOnError(handler); });
                         });
    };

    const struct {
        const char *name;
        enumCHARTTYPE style;
    } styles[] = {
        {"mnuPopupChartStyleStandard", Standard},
        {"mnuPopupChartStyleHighLowClose", HighLowClose},
        {"mnuPopupChartStyleCandleStick", Candlestick},
    };
    for (const auto &item : styles)
        on(QLatin1String(item.name), [&c, style = item.style] { ChooseChartStyle(c, style); });

    const struct {
        const char *name;
        rt::Integer ChartState::*overlay;
    } overlays[] = {
        {"mnuPopupPriceIndicatorsMA1", &ChartState::MovingAverage1},
        {"mnuPopupPriceIndicatorsMA2", &ChartState::MovingAverage2},
        {"mnuPopupPriceIndicatorsMA3", &ChartState::MovingAverage3},
        {"mnuPopupPriceIndicatorsBollingerBands", &ChartState::BollingerBands},
        {"mnuPopupPriceIndicatorsEnvelopes", &ChartState::Envelopes},
    };
    int position = 0;
    for (const auto &item : overlays)
        on(QLatin1String(item.name), [&c, overlay = item.overlay, p = position++] { SwitchOverlay(c, overlay, p); });

    for (const bool top : {true, false}) {
        const QString submenu = top ? QStringLiteral("mnuPopupTopPanel") : QStringLiteral("mnuPopupBottomPanel");
        // Each item's name is the submenu name plus the entry's suffix, the same names that
        // SetPopupChecks marks.
        for (const PanelMenuItem &item : kPanelMenuItems)
            on(submenu + QLatin1String(item.suffix),
               [&c, top, kind = rt::Integer(item.code)] { ChoosePanelKind(c, top, kind); });
    }
}

} // namespace chart::interact
