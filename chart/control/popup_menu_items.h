#pragma once
// The panel items of the pop-up menu, in menu order: the suffix of the item
// names under "mnuPopupTopPanel" and "mnuPopupBottomPanel", the caption, and
// the indicator kind the item chooses. MACD stands fifth but has the highest
// kind, 11.

namespace chart {

struct PanelMenuItem {
    const char *suffix;
    const char *caption;
    int code;
};

inline constexpr PanelMenuItem kPanelMenuItems[] = {
    {"Volume", "Volume", 1},
    {"RSI", "RSI", 2},
    {"FastStochastic", "Fast Stochastic", 3},
    {"SlowStochastic", "Slow Stochastic", 4},
    {"MACD", "MACD", 11},
    {"MovingAverageOscillator", "Moving Average Oscillator", 5},
    {"WilliamsR", "Williams %R", 6},
    {"AccumulationDistribution", "Accumulation/Distribution", 7},
    {"OnBalanceVolume", "On Balance Volume", 8},
    {"DirectionalMovementIndex", "Directional Movement Index", 9},
    {"ChaikinOscillator", "Chaikin Oscillator", 10},
};

} // namespace chart
