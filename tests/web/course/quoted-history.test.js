// Modules 9 to 11 quote results on named stretches of real history. This is where those numbers come from.
import assert from "node:assert/strict";
import test from "node:test";
import { paramSweep, peekEquity } from "../../../web/sim/monkeys.js";
import { correlation, drawdowns, leveredHistory, returns } from "../../../web/sim/ruin.js";
import { equityFromPositions, rules } from "../../../web/sim/ta.js";
import { hasRealMarket, readMarketFile } from "../../support/market.js";

const skip = !hasRealMarket && "the real candles are not here";
const seconds = (day) => Date.parse(day) / 1000;
const fall = (curve) => -100 * drawdowns(curve).worst;

/** BTC is in whole dollars, as in the figures beside the text. */
function closes(coin, from = "2017-08-17", to = "2026-08-12") {
  const candles = readMarketFile(`binance_${coin}USDT_1D.csv`);
  return candles
    .filter(({ t }) => t >= seconds(from) && t <= seconds(to))
    .map(({ c }) => (coin === "BTC" ? Math.round(c) : c));
}

function fundingPct(year) {
  const payments = readMarketFile("funding_binance_BTCUSDT.csv");
  return payments.reduce(
    (sum, { T, rate }) => (new Date(T * 1000).getUTCFullYear() === year ? sum + 100 * rate : sum),
    0,
  );
}

test("the history that lessons quote agrees with the teaching models, to the digits quoted", { skip }, () => {
  const btc = closes("BTC");
  const run = (rule, fee) => equityFromPositions(btc, rules[rule](btc), fee);
  const final = (rule, fee) => run(rule, fee).eq.at(-1);
  const levered = (from, leverage) => leveredHistory(closes("BTC", from), leverage).at(-1);
  const [btcDays, ethDays] = ["BTC", "ETH"].map((coin) => returns(closes(coin, "2024-07-20", "2026-07-20")));
  const crash = (coin) => -100 * returns(closes(coin, "2020-03-11", "2020-03-12"))[0];
  const { best, cut, outRank } = paramSweep(btc);

  const claims = [
    ["m09-3 holding", [btc.at(-1) / btc[0], fall(btc)], "15 83"],
    ["m09-3 the average", [final("smaTrend"), fall(run("smaTrend").eq)], "6 64"],
    ["m09-3 the breakout", [final("donchian"), fall(run("donchian").eq)], "23 55"],
    ["m09-4 reversion", [final("rsiRevert"), fall(run("rsiRevert").eq)], "2 51"],
    ["m09-6 funding", [2021, 2022].map(fundingPct), "31 4"],
    ["m10-1 worst falls", ["BTC", "ETH", "SOL", "DOGE"].map((coin) => fall(closes(coin))), "83 94 96 92"],
    ["m10-4 correlation", [correlation(btcDays, ethDays)], "0.8"],
    [
      "m10-4 bad days",
      [btcDays, btcDays.map((r, i) => Math.max(r, ethDays[i]))].map((days) => days.filter((r) => r < -0.05).length),
      "15 14",
    ],
    ["m10-4 March 2020", ["BTC", "ETH"].map(crash), "40 45"],
    ["m10-5 from 2020", [1, 2, 3, 5].map((leverage) => levered("2020-01-01", leverage)), "8.8 4.6 0.000 0.000"],
    ["m10-5 from 2021", [1, 2].map((leverage) => levered("2021-01-01", leverage)), "2 0.7"],
    ["m11-2 look-ahead", [peekEquity(btc, rules.smaTrend(btc)).at(-1), run("smaTrend").trades], "150 66"],
    ["m11-4 in sample", [best.n, best.inFinal, btc[cut] / btc[0]], "50 35 9"],
    ["m11-4 out of sample", [outRank, best.outFinal, btc.at(-1) / btc[cut]], "8 1.8 1.6"],
    ["m11-5 fees", [final("donchian", 0.005) / final("donchian", 0)], "0.5"],
  ];
  for (const [claim, values, quoted] of claims) {
    const decimals = quoted.split(" ").map((number) => number.split(".")[1]?.length ?? 0);
    assert.equal(values.map((value, i) => value.toFixed(decimals[i])).join(" "), quoted, claim);
  }
});
