// The computation of each indicator of the catalogue: candles and resolved parameters in, its outputs in their order.
#pragma once

#include "engine/indicators.h"

namespace mv::calculate {

using Calculation = Outputs(CandleSpan bars, const Params& p);

Calculation sma, ema, rsi, atr, atrPct, adx, donchian, bollinger, macd, vwap, vprofile, obv, divRsi, divMacd, divObv,
    er, rvol, roc, varRatio, stoch, volRatio, streak, hammer, engulfing, trendVotes, drawdown, pivot, ichimoku;

}  // namespace mv::calculate
