/*
 * Simulates a hedged position candle by candle: long spot, short perpetual, with one cash balance
 * behind both. Each candle first carries out the action chosen at the previous close, then books
 * funding, tests the margin, values the account and chooses the next action. That order keeps a
 * signal from trading at a price that came before it. Settings are checked before the run, and a
 * position still held at the end is reported as an open trade.
 */
#include "bots/carry.h"

#include <algorithm>

#include "bots/account.h"
#include "support/dates.h"
#include "support/error.h"
#include "support/sample.h"

namespace mv {
namespace {

class CarryRun {
 public:
  CarryRun(CandleSpan spot, CandleSpan perp, FundingSpan funding, const CarryParams& params, const Costs& costs)
      : spot_(spot),
        perp_(perp),
        funding_(funding),
        aprs_(annualized(funding)),
        params_(params),
        costs_(costs),
        cashGrowth_(1 + costs.cashBar()) {
    result_.stratCurve.resize(spot.size());
    result_.maSeries.resize(spot.size(), UNKNOWN);
  }

  CarryResult run() && {
    for (size_t i = 0; i < spot_.size(); ++i) {
      // Taken before the action, because funding due exactly at the open depends on the position
      // on both sides of it.
      const double heldBefore = qty_;
      if (action_ == Action::Buy) enter(i);
      if (action_ == Action::Sell) leave(i, spot_[i].o, perp_[i].o);
      collectFunding(i, heldBefore);
      if (held() && lacksMargin(i)) liquidate(i);
      markToMarket(i);
      decide(i);
    }
    finish();
    return std::move(result_);
  }

 private:
  bool held() const { return qty_ > 0; }
  double perpFee() const { return params_.perpFeePct / 100; }
  double maintenance() const { return params_.maintPct / 100; }

  // All the cash goes into the spot leg, so the perpetual's fee leaves the balance negative. With
  // cash 1, both opens at 100, no slippage, a spot fee of 0.1 % and a perpetual fee of 0.055 %,
  // the quantity is 0.00999 and the cash about -0.00055.
  void enter(size_t i) {
    trade_ = {.entry = i, .entryPx = spot_[i].o * (1 + costs_.slippage())};
    valueAtEntry_ = cash_;
    qty_ = cash_ * (1 - costs_.fee()) / trade_.entryPx;
    perpEntry_ = perp_[i].o * (1 - costs_.slippage());
    const double perpFeePaid = qty_ * perpEntry_ * perpFee();
    result_.feesPaid += cash_ * costs_.fee() + perpFeePaid;
    cash_ = -perpFeePaid;
  }

  void leave(size_t i, double spotPrice, double perpPrice) {
    const double spotFill = spotPrice * (1 - costs_.slippage());
    const double perpFill = perpPrice * (1 + costs_.slippage());
    const double fees = qty_ * (spotFill * costs_.fee() + perpFill * perpFee());
    // The floor makes a total loss exactly zero, which the `ruined` test below relies on; a ruined
    // account does not buy again.
    cash_ = std::max(cash_ + qty_ * (spotFill + perpEntry_ - perpFill) - fees, 0.0);
    qty_ = 0;
    result_.feesPaid += fees;
    result_.ruined = cash_ == 0;
    trade_.exit = i;
    trade_.exitPx = spotFill;
    trade_.ret = cash_ / valueAtEntry_ - 1;
    result_.tradeList.push_back(trade_);
  }

  /// A payment at the very moment of an entry or an exit may or may not find the position: it does if it is a loss.
  void collectFunding(size_t i, double heldBefore) {
    const double start = spot_[i].t;
    const double end = start + kYearSec / costs_.ppy;
    // Payments before the candle or after ruin are not booked but still advance `known_`, since
    // the signal averages them too.
    for (; known_ < funding_.size() && funding_[known_].T < end; ++known_) {
      const auto [time, rate] = funding_[known_];
      if (time < start || result_.ruined) continue;
      // A positive rate is income for the short. On an entry `heldBefore` is 0, so income is
      // booked on nothing and a loss on the whole new quantity.
      const double worse = rate < 0 ? std::max(heldBefore, qty_) : std::min(heldBefore, qty_);
      const double payment = (time == start ? worse : qty_) * perp_[i].o * rate;
      cash_ += payment;
      result_.fundingIncome += payment;
    }
  }

  /// What backs the short leg at the spot's low, before the short's own result.
  double collateral(size_t i) const { return qty_ * spot_[i].l * params_.haircut + cash_; }

  /// Tested at the candle's worst point: the spot at its low and the perpetual at its high.
  bool lacksMargin(size_t i) const {
    return collateral(i) + qty_ * (perpEntry_ - perp_[i].h) < maintenance() * qty_ * perp_[i].h;
  }

  void liquidate(size_t i) {
    // The perpetual's price at which the equity equals the maintenance margin. With a quantity of
    // 1, collateral of 90, an entry at 100 and 0.5 %, it is 190 / 1.005, about 189.05. If the
    // candle opens above it, the open is used.
    const double price = (collateral(i) + qty_ * perpEntry_) / (qty_ * (1 + maintenance()));
    trade_.liquidated = true;
    ++result_.liquidations;
    leave(i, spot_[i].l, std::min(std::max(price, perp_[i].o), perp_[i].h));
  }

  void markToMarket(size_t i) {
    if (held()) {
      ++result_.exposure;
    } else {
      // Only idle cash earns the yield; while a position is held, `cash_` is just the entry fee
      // and the funding.
      cash_ *= cashGrowth_;
    }
    result_.stratCurve[i] = cash_ + qty_ * (spot_[i].c + perpEntry_ - perp_[i].c);
  }

  /// Sets the action for the next open from the payments made before this close.
  void decide(size_t i) {
    action_ = held() ? Action::Hold : Action::Wait;
    const auto count = static_cast<size_t>(params_.payments);
    if (known_ < count) return;
    if (!result_.firstSignalBar) result_.firstSignalBar = i;
    const double average = meanOf(std::span(aprs_).subspan(known_ - count, count));
    result_.maSeries[i] = average;
    // An average between the exit and entry thresholds, such as 5 with the defaults, opens nothing
    // and by itself closes nothing.
    if (!held() && !result_.ruined && average > params_.entryApr) action_ = Action::Buy;
    if (held() && (average < params_.exitApr || aprs_[known_ - 1] < params_.emergencyApr)) action_ = Action::Sell;
  }

  void finish() {
    result_.strat = returnsOf(result_.stratCurve);
    result_.hold = holdSeries(spot_, costs_);
    result_.holdCurve = curveOf(result_.hold);
    result_.exposure /= static_cast<double>(spot_.size());
    result_.trades = result_.tradeList.size();
    result_.endState.held = held();
    result_.endState.action = action_;
    result_.endState.ruined = result_.ruined;
    if (!held()) return;
    // The trades were counted above, so the open one is listed but not counted. Its return is
    // taken at the last close, without exit costs.
    trade_.exit = spot_.size() - 1;
    trade_.ret = result_.stratCurve.back() / valueAtEntry_ - 1;
    trade_.open = true;
    result_.tradeList.push_back(trade_);
  }

  CandleSpan spot_;
  CandleSpan perp_;
  FundingSpan funding_;
  std::vector<double> aprs_;
  const CarryParams& params_;
  const Costs& costs_;
  double cashGrowth_;

  double cash_ = 1;
  double qty_ = 0;  ///< of each leg
  double perpEntry_ = 0;
  double valueAtEntry_ = 0;
  size_t known_ = 0;  ///< payments made so far
  Action action_ = Action::Wait;
  Trade trade_;
  CarryResult result_;
};

}  // namespace

void checkCarry(const CarryParams& p) {
  if (!CARRY_PAYMENTS.holds(p.payments)) fail("Число выплат для средней: от 1 до 500");
  // Written as a negation so that NaN is rejected too.
  if (!(p.exitApr < p.entryApr)) fail("Порог выхода должен быть ниже порога входа");
  if (!(p.emergencyApr <= p.exitApr)) fail("Аварийный порог должен быть не выше порога выхода");
  if (!CARRY_PERP_FEE.holds(p.perpFeePct)) fail("Комиссия фьючерса: от 0 до 5 %");
  if (!CARRY_HAIRCUT.holds(p.haircut)) fail("Залоговый коэффициент спота: от 0 до 1");
}

CarryResult carryBacktest(CandleSpan spot, CandleSpan perp, FundingSpan funding, const CarryParams& params,
                          const Costs& costs, size_t minBars) {
  checkCarry(params);
  if (spot.empty() || spot.size() < minBars || perp.size() != spot.size()) {
    fail("Слишком мало общих свечей спота и фьючерса");
  }
  return CarryRun(spot, perp, funding, params, costs).run();
}

}  // namespace mv
