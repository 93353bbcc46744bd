#pragma once
// The private side of the chart control: the state behind its published
// members, its picture, pop-up menu and scroll timers, and the members the
// control's own parts and the tests work with. Not part of the published
// interface: hosts never see this header.

#include "chart/calc/value_ranges.h"
#include "chart/control/interval_timer.h"
#include "chart/control/plotvane.h"
#include "chart/core/chart_state.h"
#include "platform/surface/surface.h"
#include "platform/ui/messagebox.h"

#include <memory>

class QMenu;

namespace db {
class Connection;
}

namespace chart {

class PicChart;
enum class StoreMode;

class PlotvanePrivate {
public:
    explicit PlotvanePrivate(Plotvane *control) : q(control) {}

    static PlotvanePrivate &get(Plotvane &c) { return *c.d_; }
    static const PlotvanePrivate &get(const Plotvane &c) { return *c.d_; }

    ChartState &state() { return s_; }
    const ChartState &state() const { return s_; }
    // The surface the chart is drawn on (the kept picture of picChart unless
    // another was installed).
    surface::Surface &chartSurface();
    // Draws on another surface from now on (tests record the drawing); nullptr
    // returns to the picture.
    void setChartSurface(std::unique_ptr<surface::Surface> s);
    Plotvane *control() const { return q; }
    PicChart *picChart() const { return picChart_; }
    QMenu *mnuPopup() const { return mnuPopup_; }
    IntervalTimer *TimerBackward() const { return timerBackward_; }
    IntervalTimer *TimerForward() const { return timerForward_; }

    // Copies of the whole price series (10,000 entries, lower bound 1).
    rt::Array<rt::DateValue> ArrayTrading() const { return s_.Series.TradingDates; }
    rt::Array<rt::Single> ArrayOpen() const { return s_.Series.OpenPrices; }
    rt::Array<rt::Single> ArrayHigh() const { return s_.Series.HighPrices; }
    rt::Array<rt::Single> ArrayLow() const { return s_.Series.LowPrices; }
    rt::Array<rt::Single> ArrayClose() const { return s_.Series.ClosePrices; }
    rt::Array<rt::Long> ArrayVolume() const { return s_.Series.TradingVolumes; }

    // The value ranges on the control's own arrays (series or work arrays).
    template <class T>
    rt::Single GetSmallestValue(const rt::Array<T> &input_array, rt::Integer starting_date, rt::Integer ending_date)
    {
        return calc::GetSmallestValue(input_array, starting_date, ending_date);
    }
    template <class T>
    rt::Single GetLargestValue(const rt::Array<T> &input_array, rt::Integer starting_date, rt::Integer ending_date)
    {
        return calc::GetLargestValue(input_array, starting_date, ending_date);
    }
    template <class T>
    rt::Single GetLargestValueAbs(const rt::Array<T> &input_array, rt::Integer starting_date, rt::Integer ending_date)
    {
        return calc::GetLargestValueAbs(input_array, starting_date, ending_date);
    }

    // Where Capture writes the picture: "tmp.bmp" in the user's home folder.
    static QString capturePath();

    // The bodies of the published members that can fail: a failure is an
    // rt::RuntimeError, which the control's own parts catch (the published
    // members pass it to the host as Plotvane::Error).
    void DrawChart(rt::Integer start_index, rt::Integer end_index);
    void Refresh();
    void setSymbol(const QString &symbol);
    qint32 AddSymbol(const QString &ticker_symbol);
    void Update();

private:
    friend class Plotvane;

    void buildPopupMenu();
    // Hands the pop-up menu over as the control goes (see plotvane_menu.cpp).
    void releasePopupMenu();
    // Lets TimerBackward and TimerForward step the window at each tick.
    void connectScrollTimers();
    void stepBackward();
    void stepForward();
    void startUp();
    // Inserts a Stock_Info_t row for ticker (stored in capitals) named
    // companyName; returns its new ID, 0 when none can be read back.
    qint32 insertSymbol(const QString &ticker, const QString &companyName);
    // The company name of a symbol that setting Symbol adds: an index's own
    // name, else the ticker in capitals, never the name of the symbol shown.
    static QString ownCompanyName(const QString &ticker);
    // Download, storing the rows as mode says.
    qint16 download(const QString &ticker_symbol, qint32 StockID, StoreMode mode);
    // Asks whether to download the days of ticker, which the database lacks;
    // true for OK.
    bool offerDownload(const QString &ticker);
    // Downloads the days of symbol, stored under id, as setting Symbol does
    // after the user agreed: all of them or none. added: the symbol's row was
    // inserted for it, and goes when no day was stored. False when the set
    // stops (the service has no data for the symbol, which it says).
    bool downloadMissingDays(db::Connection &conn, const QString &symbol, rt::Long id, bool added);
    // "Historical quotes for symbol [symbol] are not available".
    static QString notAvailableText(const QString &symbol);
    // A message box with the control's default title when none is given. It
    // lets window events run: a control deleted meanwhile closes the box and
    // leaves by ControlDeleted (deletion_watch.h).
    ui::Answer message(const QString &text, ui::Buttons buttons, ui::Icon icon,
                       const QString &title = QString());

    Plotvane *const q;
    ChartState s_;
    PicChart *picChart_ = nullptr;
    std::unique_ptr<surface::Surface> overrideSurface_;
    QMenu *mnuPopup_ = nullptr;
    IntervalTimer *timerBackward_ = nullptr;
    IntervalTimer *timerForward_ = nullptr;
};

} // namespace chart
