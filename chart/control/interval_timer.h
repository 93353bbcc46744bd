#pragma once
// A timer that ticks only while its interval is above 0, as the control's
// scroll timers do: an interval of 0 is idle.

#include <QTimer>

namespace chart {

class IntervalTimer : public QTimer {
    Q_OBJECT
public:
    using QTimer::QTimer;
    // Sets the interval in ms; 0 stops the timer, anything above starts it.
    void setTickInterval(int ms)
    {
        if (ms <= 0) {
            stop();
            setInterval(0);
        } else {
            start(ms);
        }
    }
    int tickInterval() const { return isActive() ? interval() : 0; }
};

} // namespace chart
