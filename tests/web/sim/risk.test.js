import assert from "node:assert/strict";
import test from "node:test";
import { compound, deviation, rng, times } from "../../../web/sim/maths.js";
import { dataset, fitKnn, inSample, score, walkForward } from "../../../web/sim/ml.js";
import { monkeys, paramSweep, peekEquity, plank, rankCorrelation, tExcess } from "../../../web/sim/monkeys.js";
import * as ruin from "../../../web/sim/ruin.js";
import * as ta from "../../../web/sim/ta.js";
import { assertFigures } from "./near.js";

function randomWalk(days, seed = 1) {
  const random = rng(seed);
  return compound(times(days, () => Math.exp(0.03 * ruin.gauss(random))));
}

test("sizes of bets, positions and falls", () => {
  const { worst, longest } = ruin.drawdowns([1, 2, 1, 2, 3]);
  assertFigures([
    ["generator", rng(4294967297)(), 0.6270739406],
    ["normal draws", deviation(ruin.returns(randomWalk(20000))), 0.03],
    ["Kelly", ruin.kelly(0.55, 1), 0.1],
    ["growth at Kelly", ruin.growthRate(0.55, 1, 0.1), 0.005008],
    ["growth at the best leverage", ruin.leveredGrowth(0.5, 0.5, ruin.bestLeverage(0.5, 0.5)), 0.5],
    ["recovery", ruin.recoveryNeeded(-0.5), 1],
    ["worst", worst, -0.5],
    ["longest", longest, 2],
    ["unfinished stretch", ruin.drawdowns([1, 2, 1, 1, 1]).longest, 3],
    ["units", ruin.positionSize({ equity: 10000, riskPct: 0.01, entry: 100, stop: 92 }).units, 12.5],
  ]);
  assert.deepEqual(ruin.leveredHistory([100, 125, 50, 500], 2), [1, 1.5, 0, 0]);
});

test("every fraction meets the same wins and losses, also after a ruined path", () => {
  const [timid, reckless] = [0.01, 0.6].map((f) => ruin.simulateBets({ f, paths: 20, trades: 60 }));
  const firstMoves = ({ paths }) => paths.map((path) => Math.sign(path[1] - 1));
  assert.deepEqual(firstMoves(reckless), firstMoves(timid));
  assert.ok(timid.ruinProb === 0 && reckless.ruinProb > 0.8);
  assert.ok(timid.medianDD > -0.2 && reckless.medianDD < -0.9);
  for (const path of reckless.paths) assert.equal(path.find((value) => value < 0.1) ?? path.at(-1), path.at(-1));
});

test("indicators start when they have enough days", () => {
  assert.deepEqual(ta.sma([1, 2, 3, 7], 3), [NaN, NaN, 2, 4]);
  assert.deepEqual(ta.ema([1, 2, 3, 8], 3), [NaN, NaN, 2, 5]);
  assert.deepEqual(ta.rsi([10, 13, 12, 11], 2), [NaN, NaN, 75, 50]);
  assert.deepEqual(ta.rsi([1, 2, 3], 2), [NaN, NaN, 100]);
  assert.deepEqual(ta.bollinger([1, 3, 3], 2).upper, [NaN, 4, 3]);
  assert.deepEqual(ta.donchian([1, 5, 9, 2], 2), { hi: [NaN, NaN, 5, 9], lo: [NaN, NaN, 1, 5] });
});

test("a rule earns the day after its signal and never sees the future", () => {
  const [closes, positions] = [
    [100, 200, 220, 110],
    [0, 1, 1, 0],
  ];
  const { eq, trades } = ta.equityFromPositions(closes, positions, 0.1);
  assertFigures([
    ["honest", eq.at(-1), 0.4455],
    ["trades", trades, 2],
    ["peeking", peekEquity(closes, positions, 0.1).at(-1), 1.782],
    ["buying in parts", ta.dca(closes, { start: 1, every: 2, amount: 220 }).final, 341],
  ]);
  assert.deepEqual(ta.rules.donchian([5, 5, 6, 6, 7, 6, 7], 2, 1), [0, 0, 1, 1, 1, 0, 0]);
  const walk = randomWalk(600, 2);
  for (const rule of Object.values(ta.rules)) {
    assert.ok(rule(walk).includes(1));
    assert.deepEqual(rule(walk.slice(0, 400)), rule(walk).slice(0, 400));
  }
});

test("the best of many random traders is chosen by the sample alone", () => {
  const walk = randomWalk(500);
  const run = monkeys(walk, { count: 50, keep: 3 });
  const { best, hold, cut } = run;
  assertFigures([
    ["bar for few", plank(6), 1.96],
    ["bar for many", plank(100), 3.0349],
    ["t", tExcess([1, Math.E, Math.E ** 4], [1, 1, 1]), 2],
    ["t of the same curve", tExcess(walk, walk), 0],
    ["ranks", rankCorrelation([1, 2, 3, 4], [1, 100, 10, 1000]), 0.8],
    ["best in the sample", best.inT - Math.max(...run.all.map((trader) => trader.inT)), 0],
    ["sample ends at the cut", best.inT - tExcess(best.eq.slice(0, cut + 1), hold.eq.slice(0, cut + 1)), 0],
    ["halves make the whole", best.inFinal * best.outFinal - best.final, 0],
    ["curves kept", run.all.filter((trader) => trader.eq).length, 3],
    ["a tie goes to the first length", paramSweep(times(400, () => 5)).best.n, 10],
  ]);
});

test("a model learns a real pattern, and only seems to learn noise", () => {
  const seesaw = compound(times(300, (day) => (day % 2 ? 1.02 : 0.99)));
  const noise = randomWalk(700);
  for (const model of ["logit", "knn"]) assert.equal(walkForward(seesaw, { model, train: 100 }).acc, 1);
  assert.equal(inSample(noise, { model: "knn", k: 1 }).acc, 1);
  const honest = walkForward(noise, { model: "knn", k: 1, train: 100 });
  assert.ok(Math.abs(honest.acc - 0.5) < 0.06);
  assert.equal(honest.preds[0].i, dataset(noise)[101].i);
  const early = walkForward(noise.slice(0, 400), { model: "knn", k: 1, train: 100 }).preds;
  assert.deepEqual(early, honest.preds.slice(0, early.length));
  assertFigures([
    ["the earlier of equal neighbours", fitKnn([[1], [1], [5]], [1, 0, 0], { k: 1 })([1]), 1],
    [
      "fee on each switch",
      score(
        [
          { p: 1, y: 1, ret: 1 },
          { p: 0, y: 1, ret: 1 },
        ],
        0.1,
      ).eq.at(-1),
      1.62,
    ],
  ]);
});
