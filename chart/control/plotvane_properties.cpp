// The control's plain properties and the two read-out texts: each reads or
// sets its field of the chart state, nothing more (Symbol's setter, which
// loads the symbol, is in plotvane_symbol.cpp).

#include "chart/control/plotvane_p.h"

namespace chart {

// Each property goes through the private part straight to one ChartState field, with no check and
// no redraw. Setting Symbol, stepping, zooming and printing read and write these same fields, so a
// value set here counts from the next of those.
QString Plotvane::Symbol() const { return d_->s_.Symbol; }
QString Plotvane::DataBasePath() const { return d_->s_.DataBasePath; }
void Plotvane::setDataBasePath(const QString &v) { d_->s_.DataBasePath = v; }
qint32 Plotvane::ID() const { return d_->s_.ID; }
// Setting ID leaves LoadedID and the held series alone, and the next successful Symbol set
// overwrites ID with the key it looked up.
void Plotvane::setID(qint32 v) { d_->s_.ID = v; }
QString Plotvane::BuyDates() const { return d_->s_.BuyDates; }
void Plotvane::setBuyDates(const QString &v) { d_->s_.BuyDates = v; }
QString Plotvane::SellDates() const { return d_->s_.SellDates; }
void Plotvane::setSellDates(const QString &v) { d_->s_.SellDates = v; }
double Plotvane::StartingDate() const { return d_->s_.StartingDate; }
// If StartingDate equals EndingDate at the next Symbol load, the window is refitted to the newest
// 130 days, or to all the days when fewer are held.
void Plotvane::setStartingDate(double v) { d_->s_.StartingDate = v; }
double Plotvane::EndingDate() const { return d_->s_.EndingDate; }
void Plotvane::setEndingDate(double v) { d_->s_.EndingDate = v; }
double Plotvane::StartingRangeDate() const { return d_->s_.StartingRangeDate; }
void Plotvane::setStartingRangeDate(double v) { d_->s_.StartingRangeDate = v; }
double Plotvane::EndingRangeDate() const { return d_->s_.EndingRangeDate; }
void Plotvane::setEndingRangeDate(double v) { d_->s_.EndingRangeDate = v; }
QString Plotvane::CompanyName() const { return d_->s_.CompanyName; }
void Plotvane::setCompanyName(const QString &v) { d_->s_.CompanyName = v; }
qint16 Plotvane::StartingIndex() const { return d_->s_.StartingIndex; }
// Index 1 is the newest day. The next Symbol load resets a StartingIndex at or past
// EndingIndexLimit to 1, and setting the index changes no date.
void Plotvane::setStartingIndex(qint16 v) { d_->s_.StartingIndex = v; }
qint16 Plotvane::EndingIndex() const { return d_->s_.EndingIndex; }
void Plotvane::setEndingIndex(qint16 v) { d_->s_.EndingIndex = v; }
QString Plotvane::StrategyText() const { return d_->s_.StrategyText; }
void Plotvane::setStrategyText(const QString &v) { d_->s_.StrategyText = v; }
qint16 Plotvane::EndingIndexLimit() const { return d_->s_.EndingIndexLimit; }
// Stepping backward stops when EndingIndex reaches this limit. A Symbol load replaces it with the
// count of days read, capped at the series size minus one.
void Plotvane::setEndingIndexLimit(qint16 v) { d_->s_.EndingIndexLimit = v; }
qint32 Plotvane::ChartType() const { return d_->s_.ChartType; }
void Plotvane::setChartType(qint32 v) { d_->s_.ChartType = v; }
qint32 Plotvane::BKGcolor() const { return d_->s_.BKGcolor; }
void Plotvane::setBKGcolor(qint32 v) { d_->s_.BKGcolor = v; }
qint16 Plotvane::MovingAverage1() const { return d_->s_.MovingAverage1; }
void Plotvane::setMovingAverage1(qint16 v) { d_->s_.MovingAverage1 = v; }
qint16 Plotvane::MovingAverage2() const { return d_->s_.MovingAverage2; }
void Plotvane::setMovingAverage2(qint16 v) { d_->s_.MovingAverage2 = v; }
qint16 Plotvane::MovingAverage3() const { return d_->s_.MovingAverage3; }
void Plotvane::setMovingAverage3(qint16 v) { d_->s_.MovingAverage3 = v; }
qint16 Plotvane::Envelopes() const { return d_->s_.Envelopes; }
void Plotvane::setEnvelopes(qint16 v) { d_->s_.Envelopes = v; }
qint16 Plotvane::BollingerBands() const { return d_->s_.BollingerBands; }
void Plotvane::setBollingerBands(qint16 v) { d_->s_.BollingerBands = v; }

QString Plotvane::PreRecordClose() const { return d_->s_.PreRecordCloseText; }
QString Plotvane::PreRecordDate() const { return d_->s_.PreRecordDateText; }

} // namespace chart
