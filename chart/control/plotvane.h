#pragma once
// Plotvane: the embeddable chart control. A host creates it, gives it the
// database path and a symbol, sets its display properties, calls its members
// (reachable by name through the meta-object system) and receives its two
// events as signals.

#include "chart/calc/value_ranges.h"
#include "chart/core/chart_state.h"
#include "chart/control/interval_timer.h"
#include "platform/surface/surface.h"
#include "platform/ui/messagebox.h"

#include <QList>
#include <QVariantList>
#include <QWidget>
#include <memory>

class QMenu;

namespace chart {

class PicChart;
enum class StoreMode;

class Q_DECL_EXPORT Plotvane : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Symbol READ Symbol WRITE setSymbol)
    Q_PROPERTY(QString DataBasePath READ DataBasePath WRITE setDataBasePath)
    Q_PROPERTY(qint32 ID READ ID WRITE setID)
    Q_PROPERTY(QString BuyDates READ BuyDates WRITE setBuyDates)
    Q_PROPERTY(QString SellDates READ SellDates WRITE setSellDates)
    Q_PROPERTY(double StartingDate READ StartingDate WRITE setStartingDate)
    Q_PROPERTY(double EndingDate READ EndingDate WRITE setEndingDate)
    Q_PROPERTY(double StartingRangeDate READ StartingRangeDate WRITE setStartingRangeDate)
    Q_PROPERTY(double EndingRangeDate READ EndingRangeDate WRITE setEndingRangeDate)
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE setCompanyName)
    Q_PROPERTY(qint16 StartingIndex READ StartingIndex WRITE setStartingIndex)
    Q_PROPERTY(qint16 EndingIndex READ EndingIndex WRITE setEndingIndex)
    Q_PROPERTY(QString StrategyText READ StrategyText WRITE setStrategyText)
    Q_PROPERTY(qint16 EndingIndexLimit READ EndingIndexLimit WRITE setEndingIndexLimit)
    Q_PROPERTY(QList<double> ArrayTrading READ ArrayTradingList)
    Q_PROPERTY(QList<float> ArrayOpen READ ArrayOpenList)
    Q_PROPERTY(QList<float> ArrayHigh READ ArrayHighList)
    Q_PROPERTY(QList<float> ArrayLow READ ArrayLowList)
    Q_PROPERTY(QList<float> ArrayClose READ ArrayCloseList)
    Q_PROPERTY(QList<qint32> ArrayVolume READ ArrayVolumeList)
    Q_PROPERTY(qint32 ChartType READ ChartType WRITE setChartType)
    Q_PROPERTY(qint32 BKGcolor READ BKGcolor WRITE setBKGcolor)
    Q_PROPERTY(qint16 MovingAverage1 READ MovingAverage1 WRITE setMovingAverage1)
    Q_PROPERTY(qint16 MovingAverage2 READ MovingAverage2 WRITE setMovingAverage2)
    Q_PROPERTY(qint16 MovingAverage3 READ MovingAverage3 WRITE setMovingAverage3)
    Q_PROPERTY(qint16 Envelopes READ Envelopes WRITE setEnvelopes)
    Q_PROPERTY(qint16 BollingerBands READ BollingerBands WRITE setBollingerBands)

public:
    explicit Plotvane(QWidget *parent = nullptr);
    ~Plotvane() override;

    // --- plain properties ---
    QString Symbol() const { return s_.Symbol; }
    void setSymbol(const QString &s); // loads the symbol and draws it
    QString DataBasePath() const { return s_.DataBasePath; }
    void setDataBasePath(const QString &v) { s_.DataBasePath = v; }
    qint32 ID() const { return s_.ID; }
    void setID(qint32 v) { s_.ID = v; }
    QString BuyDates() const { return s_.BuyDates; }
    void setBuyDates(const QString &v) { s_.BuyDates = v; }
    QString SellDates() const { return s_.SellDates; }
    void setSellDates(const QString &v) { s_.SellDates = v; }
    double StartingDate() const { return s_.StartingDate; }
    void setStartingDate(double v) { s_.StartingDate = v; }
    double EndingDate() const { return s_.EndingDate; }
    void setEndingDate(double v) { s_.EndingDate = v; }
    double StartingRangeDate() const { return s_.StartingRangeDate; }
    void setStartingRangeDate(double v) { s_.StartingRangeDate = v; }
    double EndingRangeDate() const { return s_.EndingRangeDate; }
    void setEndingRangeDate(double v) { s_.EndingRangeDate = v; }
    QString CompanyName() const { return s_.CompanyName; }
    void setCompanyName(const QString &v) { s_.CompanyName = v; }
    qint16 StartingIndex() const { return s_.StartingIndex; }
    void setStartingIndex(qint16 v) { s_.StartingIndex = v; }
    qint16 EndingIndex() const { return s_.EndingIndex; }
    void setEndingIndex(qint16 v) { s_.EndingIndex = v; }
    QString StrategyText() const { return s_.StrategyText; }
    void setStrategyText(const QString &v) { s_.StrategyText = v; }
    qint16 EndingIndexLimit() const { return s_.EndingIndexLimit; }
    void setEndingIndexLimit(qint16 v) { s_.EndingIndexLimit = v; }
    qint32 ChartType() const { return s_.ChartType; }
    void setChartType(qint32 v) { s_.ChartType = v; }
    qint32 BKGcolor() const { return s_.BKGcolor; }
    void setBKGcolor(qint32 v) { s_.BKGcolor = v; }
    qint16 MovingAverage1() const { return s_.MovingAverage1; }
    void setMovingAverage1(qint16 v) { s_.MovingAverage1 = v; }
    qint16 MovingAverage2() const { return s_.MovingAverage2; }
    void setMovingAverage2(qint16 v) { s_.MovingAverage2 = v; }
    qint16 MovingAverage3() const { return s_.MovingAverage3; }
    void setMovingAverage3(qint16 v) { s_.MovingAverage3 = v; }
    qint16 Envelopes() const { return s_.Envelopes; }
    void setEnvelopes(qint16 v) { s_.Envelopes = v; }
    qint16 BollingerBands() const { return s_.BollingerBands; }
    void setBollingerBands(qint16 v) { s_.BollingerBands = v; }

    // Copies of the whole price series (10,000 entries, lower bound 1).
    rt::Array<rt::DateValue> ArrayTrading() const { return s_.Series.TradingDates; }
    rt::Array<rt::Single> ArrayOpen() const { return s_.Series.OpenPrices; }
    rt::Array<rt::Single> ArrayHigh() const { return s_.Series.HighPrices; }
    rt::Array<rt::Single> ArrayLow() const { return s_.Series.LowPrices; }
    rt::Array<rt::Single> ArrayClose() const { return s_.Series.ClosePrices; }
    rt::Array<rt::Long> ArrayVolume() const { return s_.Series.TradingVolumes; }
    // The same copies for hosts that reach the control by name (entry 1 at list index 0).
    QList<double> ArrayTradingList() const;
    QList<float> ArrayOpenList() const;
    QList<float> ArrayHighList() const;
    QList<float> ArrayLowList() const;
    QList<float> ArrayCloseList() const;
    QList<qint32> ArrayVolumeList() const;

    // --- methods, in the published order ---
    // One day back into the past or forward towards the newest day; each
    // redraws the chart.
    Q_INVOKABLE void GoOneDayBackward();
    Q_INVOKABLE void GoOneDayForward();
    Q_INVOKABLE qint32 AddSymbol(const QString &ticker_symbol);
    // Fetches the symbol's history and current quote from the web services and
    // appends them under StockID: 1 when stored, 5 when the service has no
    // data for the symbol, 0 when the download did not complete.
    Q_INVOKABLE qint16 Download(const QString &ticker_symbol, qint32 StockID);
    Q_INVOKABLE void DrawChart(qint16 start_index, qint16 end_index);
    Q_INVOKABLE void Refresh();
    // One day less or more at each end of the window; each redraws the chart.
    Q_INVOKABLE void ZoomIn();
    Q_INVOKABLE void ZoomOut();
    Q_INVOKABLE void Update();
    Q_INVOKABLE void RemoveData();
    Q_INVOKABLE void ClearBuysSells();
    // The smallest, largest and largest absolute element of
    // input_array(starting_date .. ending_date); the two "dates" are indexes.
    // A host passes the array as a list whose first element is entry 1; an
    // element that is not a number fails with type mismatch, an index outside
    // the array with subscript out of range.
    Q_INVOKABLE float GetSmallestValue(const QVariantList &input_array, qint16 starting_date, qint16 ending_date);
    Q_INVOKABLE float GetLargestValue(const QVariantList &input_array, qint16 starting_date, qint16 ending_date);
    Q_INVOKABLE float GetLargestValueAbs(const QVariantList &input_array, qint16 starting_date, qint16 ending_date);
    // Prints the current chart on one landscape page of the default printer
    // (a PDF file where there is none); see chart/print/.
    Q_INVOKABLE void DoPrint();
    Q_INVOKABLE QString PreRecordClose() const { return s_.PreRecordCloseText; }
    Q_INVOKABLE QString PreRecordDate() const { return s_.PreRecordDateText; }
    Q_INVOKABLE void Capture();
    // a when b < a, otherwise b.
    Q_INVOKABLE qint16 MaxInt(qint16 a, qint16 b);
    Q_INVOKABLE void CheckVersion() {}
    Q_INVOKABLE void CheckVersion2() {}
    Q_INVOKABLE void CheckVersion3() {}
    Q_INVOKABLE void DeleteDataFile();
    Q_INVOKABLE void UpdateFix1() {}
    Q_INVOKABLE void UpdateFix2() {}
    Q_INVOKABLE void Delay(float sInterval);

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

    // --- for the control's own parts and for tests ---
    ChartState &state() { return s_; }
    const ChartState &state() const { return s_; }
    // The surface the chart is drawn on (the kept picture of picChart unless
    // another was installed).
    surface::Surface &chartSurface();
    // Draws on another surface from now on (tests record the drawing); nullptr
    // returns to the picture.
    void setChartSurface(std::unique_ptr<surface::Surface> s);
    PicChart *picChart() const { return picChart_; }
    QMenu *mnuPopup() const { return mnuPopup_; }
    IntervalTimer *TimerBackward() const { return timerBackward_; }
    IntervalTimer *TimerForward() const { return timerForward_; }

    // Where Capture writes the picture: "tmp.bmp" in the user's home folder.
    static QString capturePath();

signals:
    void DownloadComplete();
    void DownloadInitiated();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPopupMenu();
    // Lets TimerBackward and TimerForward step the window at each tick.
    void connectScrollTimers();
    void stepBackward();
    void stepForward();
    void startUp();
    // Download, storing the rows as mode says.
    qint16 download(const QString &ticker_symbol, qint32 StockID, StoreMode mode);
    // "Historical quotes for symbol [symbol] are not available".
    static QString notAvailableText(const QString &symbol);
    // A message box with the control's default title when none is given.
    ui::Answer message(const QString &text, ui::Buttons buttons, ui::Icon icon,
                       const QString &title = QString());

    ChartState s_;
    PicChart *picChart_ = nullptr;
    std::unique_ptr<surface::Surface> overrideSurface_;
    QMenu *mnuPopup_ = nullptr;
    IntervalTimer *timerBackward_ = nullptr;
    IntervalTimer *timerForward_ = nullptr;
};

} // namespace chart
