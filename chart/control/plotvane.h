#pragma once
// Plotvane: the embeddable chart control. A host creates it, gives it the
// database path and a symbol, sets its display properties, calls its members
// (reachable by name through the meta-object system) and receives its two
// events as signals.
//
// This header is the published interface, installed for hosts as
// <plotvane/plotvane.h>: it holds the published members alone. The state
// behind them lives in PlotvanePrivate (plotvane_p.h), which the control's
// own parts and the tests reach.

#include <QList>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <memory>
#include <stdexcept>

// The library exports the class below and nothing else.
#if defined(PLOTVANE_LIBRARY)
#define PLOTVANE_EXPORT Q_DECL_EXPORT
#else
#define PLOTVANE_EXPORT Q_DECL_IMPORT
#endif

namespace chart {

class PlotvanePrivate;

class PLOTVANE_EXPORT Plotvane : public QWidget {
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
    // A failure that reaches the host: the run-time error number (6 overflow,
    // 9 subscript out of range, 13 type mismatch, 0x80004005 the database's
    // general failure, ...) and its description, which what() gives too.
    // Creating the control (a stored chart setting that is no number), setting
    // Symbol, AddSymbol, Update, DrawChart, Refresh, Capture, Delay and the
    // three value-range members (GetSmallestValue, ...) can throw it; the
    // other members trap their failures.
    class PLOTVANE_EXPORT Error : public std::runtime_error {
    public:
        Error(qint32 number, const QString &description);
        ~Error() override;
        qint32 number() const noexcept { return number_; }
        QString description() const { return description_; }

    private:
        qint32 number_;
        QString description_;
    };

    explicit Plotvane(QWidget *parent = nullptr);
    ~Plotvane() override;

    // --- plain properties ---
    QString Symbol() const;
    // Loads the symbol and draws it. Blanks around the text are no part of the
    // symbol (Symbol then reads the text without them), and a blank text
    // changes nothing. A set that stops before the symbol's days are loaded
    // leaves Symbol, ID and CompanyName naming the days shown.
    void setSymbol(const QString &s);
    QString DataBasePath() const;
    void setDataBasePath(const QString &v);
    qint32 ID() const;
    void setID(qint32 v);
    QString BuyDates() const;
    void setBuyDates(const QString &v);
    QString SellDates() const;
    void setSellDates(const QString &v);
    double StartingDate() const;
    void setStartingDate(double v);
    double EndingDate() const;
    void setEndingDate(double v);
    double StartingRangeDate() const;
    void setStartingRangeDate(double v);
    double EndingRangeDate() const;
    void setEndingRangeDate(double v);
    QString CompanyName() const;
    void setCompanyName(const QString &v);
    qint16 StartingIndex() const;
    void setStartingIndex(qint16 v);
    qint16 EndingIndex() const;
    void setEndingIndex(qint16 v);
    QString StrategyText() const;
    void setStrategyText(const QString &v);
    qint16 EndingIndexLimit() const;
    void setEndingIndexLimit(qint16 v);
    qint32 ChartType() const;
    void setChartType(qint32 v);
    qint32 BKGcolor() const;
    void setBKGcolor(qint32 v);
    qint16 MovingAverage1() const;
    void setMovingAverage1(qint16 v);
    qint16 MovingAverage2() const;
    void setMovingAverage2(qint16 v);
    qint16 MovingAverage3() const;
    void setMovingAverage3(qint16 v);
    qint16 Envelopes() const;
    void setEnvelopes(qint16 v);
    qint16 BollingerBands() const;
    void setBollingerBands(qint16 v);

    // Copies of the whole price series for hosts that reach the control by
    // name (10,000 entries; entry 1 at list index 0).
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
    // Adds the ticker (blanks around it dropped, stored in capitals) to
    // Stock_Info_t under CompanyName, or an index's own name, and returns its ID.
    Q_INVOKABLE qint32 AddSymbol(const QString &ticker_symbol);
    // Fetches the history of the ticker (blanks around it dropped) and its
    // current quote from the web services and appends them under StockID: 1
    // when stored, 5 when the service has no data for the symbol, 0 when the
    // download did not complete (as under a StockID that no symbol of
    // Stock_Info_t has: nothing is stored then).
    Q_INVOKABLE qint16 Download(const QString &ticker_symbol, qint32 StockID);
    Q_INVOKABLE void DrawChart(qint16 start_index, qint16 end_index);
    Q_INVOKABLE void Refresh();
    // One day less or more at each end of the window; each redraws the chart.
    Q_INVOKABLE void ZoomIn();
    Q_INVOKABLE void ZoomOut();
    // Replaces the shown symbol's stored history by a fresh download and
    // reloads it; a control that shows no symbol does nothing.
    Q_INVOKABLE void Update();
    // Deletes the stored prices under ID. When they are the days shown, the
    // control holds none of them any more (the window becomes 0..0); the
    // screen changes at the next drawing.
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
    // (a PDF file where there is none). A page that could not be written is
    // reported in a message box naming the file and why.
    Q_INVOKABLE void DoPrint();
    Q_INVOKABLE QString PreRecordClose() const;
    Q_INVOKABLE QString PreRecordDate() const;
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

Q_SIGNALS:
    void DownloadComplete();
    void DownloadInitiated();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class PlotvanePrivate;
    std::unique_ptr<PlotvanePrivate> d_;
};

} // namespace chart
