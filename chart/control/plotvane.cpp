#include "plotvane_p.h"

#include "chart/control/deletion_watch.h"
#include "chart/control/host_errors.h"
#include "chart/control/menu_clicks.h"
#include "chart/control/mouse_handling.h"
#include "chart/control/pic_chart.h"
#include "chart/core/stored_setting.h"
#include "chart/draw/draw_chart.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QResizeEvent>
#include <QScopeGuard>

namespace chart {

namespace {
const QString kComponentTitle = QStringLiteral("PlotvaneLib");

template <class T, class L>
QList<L> toList(const rt::Array<T> &a)
{
    return QList<L>(a.data(), a.data() + a.size());
}

// Milliseconds since the library was first used, as a signed 32-bit count.
rt::Long tickCount()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<rt::Long>(clock.elapsed());
}
} // namespace

Plotvane::Plotvane(QWidget *parent) : QWidget(parent), d_(std::make_unique<PlotvanePrivate>(this))
{
    setObjectName(QStringLiteral("Plotvane"));
    resize(449, 362); // 6735 x 5430 twips at design time
    d_->picChart_ = new PicChart(this);
    d_->timerBackward_ = new IntervalTimer(this);
    d_->timerBackward_->setObjectName(QStringLiteral("TimerBackward"));
    d_->timerForward_ = new IntervalTimer(this);
    d_->timerForward_->setObjectName(QStringLiteral("TimerForward"));
    d_->connectScrollTimers();
    d_->buildPopupMenu();
    interact::connectMouseHandling(*this);
    interact::connectPopupMenu(*this);
    withHostErrors([this] { d_->startUp(); });
}

void PlotvanePrivate::startUp()
{
    s_.ChartType = Candlestick;
    s_.BKGcolor = storedSetting(QStringLiteral("Settings"), QStringLiteral("BKGcolor"), QStringLiteral("16777215"),
                                rt::textToLong);
    const QString chartState = QStringLiteral("ChartState");
    const auto chartSwitch = [&](const QString &key, const QString &def) {
        return storedSetting(chartState, key, def, rt::textToSwitch);
    };
    s_.BollingerBands = chartSwitch(QStringLiteral("BollingerBands"), QStringLiteral("0"));
    s_.Envelopes = chartSwitch(QStringLiteral("Envelopes"), QStringLiteral("0"));
    s_.MovingAverage1 = chartSwitch(QStringLiteral("MovingAverage1"), QStringLiteral("1"));
    s_.MovingAverage2 = chartSwitch(QStringLiteral("MovingAverage2"), QStringLiteral("1"));
    s_.MovingAverage3 = chartSwitch(QStringLiteral("MovingAverage3"), QStringLiteral("1"));
    s_.ChartColors.Load();
}

Plotvane::~Plotvane()
{
    d_->releasePopupMenu();
    try {
        settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QStringLiteral("BKGcolor"),
                              QString::number(d_->s_.BKGcolor));
    } catch (const rt::RuntimeError &) {
        // A destructor must not throw; the colour is simply not kept.
    }
}

surface::Surface &PlotvanePrivate::chartSurface()
{
    if (overrideSurface_)
        return *overrideSurface_;
    return picChart_->surface();
}

void PlotvanePrivate::setChartSurface(std::unique_ptr<surface::Surface> s)
{
    overrideSurface_ = std::move(s);
}

void Plotvane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d_->picChart_->place(0, 0, width(), height());
    // Qt's event loop must never see a run-time error: a failing drawing only
    // ends the resize handling, with the picture already moved.
    rt::skipOnError([&] { d_->DrawChart(d_->s_.StartingIndex, d_->s_.EndingIndex); });
}

void Plotvane::DrawChart(qint16 start_index, qint16 end_index)
{
    withHostErrors([&] { d_->DrawChart(start_index, end_index); });
}

void PlotvanePrivate::DrawChart(rt::Integer start_index, rt::Integer end_index)
{
    // What was drawn is shown also when the drawing stops at a failure: it
    // stays on the picture, and a step, a zoom or a held scroll button must
    // not leave the screen on the chart before.
    const auto show = qScopeGuard([this] { picChart_->update(); });
    draw::DrawChart(s_, chartSurface(), start_index, end_index);
}

void Plotvane::Refresh()
{
    withHostErrors([this] { d_->Refresh(); });
}

void PlotvanePrivate::Refresh()
{
    s_.ChartColors.Load();
    DrawChart(s_.StartingIndex, s_.EndingIndex);
}

void Plotvane::ClearBuysSells()
{
    d_->s_.BuyDates.clear();
    d_->s_.SellDates.clear();
}

QString PlotvanePrivate::capturePath()
{
    return QDir::home().filePath(QStringLiteral("tmp.bmp"));
}

void Plotvane::Capture()
{
    withHostErrors([this] { d_->chartSurface().savePicture(PlotvanePrivate::capturePath()); });
}

void Plotvane::Delay(float sInterval)
{
    // The milliseconds are a Single product, rounded halves to even.
    const rt::Long until = withHostErrors([&] {
        const rt::Single ms = rt::CSng(double(sInterval) * 1000.0);
        return rt::ladd(tickCount(), rt::CLng(ms));
    });
    // A control deleted by its host meanwhile ends the wait at once.
    const DeletionWatch watch(this);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (!watch.deleted() && tickCount() < until);
}

QList<double> Plotvane::ArrayTradingList() const { return toList<rt::DateValue, double>(d_->s_.Series.TradingDates); }
QList<float> Plotvane::ArrayOpenList() const { return toList<rt::Single, float>(d_->s_.Series.OpenPrices); }
QList<float> Plotvane::ArrayHighList() const { return toList<rt::Single, float>(d_->s_.Series.HighPrices); }
QList<float> Plotvane::ArrayLowList() const { return toList<rt::Single, float>(d_->s_.Series.LowPrices); }
QList<float> Plotvane::ArrayCloseList() const { return toList<rt::Single, float>(d_->s_.Series.ClosePrices); }
QList<qint32> Plotvane::ArrayVolumeList() const { return toList<rt::Long, qint32>(d_->s_.Series.TradingVolumes); }

ui::Answer PlotvanePrivate::message(const QString &text, ui::Buttons buttons, ui::Icon icon, const QString &title)
{
    // The box belongs to the control: deleted while it is open, the control
    // takes the box with it, and the member that showed it leaves at once.
    const DeletionWatch watch(q);
    const ui::Answer answer = ui::MsgBox(text, buttons, icon, title.isEmpty() ? kComponentTitle : title, q);
    watch.leaveIfDeleted();
    return answer;
}

} // namespace chart
