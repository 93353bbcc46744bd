#pragma once
// PrintColors: the fixed colours of the printed chart page. The page reads no
// colour scheme; every colour it prints is one of these.

#include "platform/surface/surface.h"

namespace chart::print::PrintColors {

using surface::rgb;

// The page frame, rulers and texts.
constexpr surface::Color White = rgb(255, 255, 255);
constexpr surface::Color Black = rgb(0, 0, 0);
constexpr surface::Color Grid = rgb(190, 190, 190);

// Price bars and arrows (bars, outlines, wicks and the close line are black).
constexpr surface::Color FallingBody = Black;
constexpr surface::Color RisingBody = White;
constexpr surface::Color BuyArrow = rgb(0, 255, 0);
constexpr surface::Color SellArrow = rgb(255, 0, 0);

// Price overlays.
constexpr surface::Color MovingAverage1 = rgb(255, 0, 0);
constexpr surface::Color MovingAverage2 = rgb(0, 255, 0);
constexpr surface::Color MovingAverage3 = rgb(0, 0, 255);
constexpr surface::Color BollingerBands = Black;
constexpr surface::Color Envelopes = rgb(255, 0, 255);

// Indicator panels (reference lines, ticks, labels and notices are black).
constexpr surface::Color Volume = rgb(0, 128, 0);
constexpr surface::Color RSI = Black;
constexpr surface::Color WilliamsR = Black;
constexpr surface::Color StochasticK = Black;
constexpr surface::Color StochasticD = rgb(255, 0, 0);
constexpr surface::Color MovingAverageOscillator = rgb(0, 200, 0);
constexpr surface::Color AccumulationDistribution = rgb(0, 148, 0);
constexpr surface::Color OnBalanceVolume = rgb(0, 100, 0);
constexpr surface::Color PlusDI = rgb(0, 255, 0);
constexpr surface::Color MinusDI = rgb(255, 0, 0);
constexpr surface::Color ChaikinOscillator = rgb(148, 0, 0);
constexpr surface::Color MACDHistogram = rgb(58, 110, 165);
constexpr surface::Color MACDLine = Black;
constexpr surface::Color MACDSignal = rgb(255, 0, 0);

// Legend swatches that differ from the series they name.
constexpr surface::Color OnBalanceVolumeSwatch = rgb(0, 128, 0);
constexpr surface::Color MACDSwatch = rgb(148, 0, 0);

} // namespace chart::print::PrintColors
