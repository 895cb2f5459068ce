import { last, rebase } from "../../sim/maths.js";
import { monkeys, paramSweep, peekEquity, plank } from "../../sim/monkeys.js";
import {
  byIndex,
  C,
  card,
  cards,
  chart,
  circle,
  columns,
  figure,
  fmt,
  legend,
  logTicks,
  loopBack,
  multiple,
  note,
  pct,
  sampled,
  short,
  ticksAt,
  withPercent,
} from "../draw.js";
import { GROWTH, history, historyChart, holdingSeries, runCache, sourceNote } from "./prices.js";
import { RULE_NAMES, ruleStats } from "./strategies.js";

/** The curves that the chart draws, on every tenth day and the last. @param {ReturnType<typeof monkeys>} run */
function chartLines({ all, bestAll, hold }) {
  const days = [...hold.eq.keys()].filter((day) => day % 10 === 0 || day === hold.eq.length - 1);
  const sparse = (/** @type {number[]} */ eq) => days.map((day) => [day, eq[day]]);
  return {
    crowd: all.slice(0, 60).map(({ eq }) => sparse(/** @type {number[]} */ (eq))),
    best: sparse(bestAll.eq),
    hold: sparse(hold.eq),
  };
}

/** @param {number[]} c @param {Parameters<typeof monkeys>[1]} options */
function runWithLines(c, options) {
  const run = monkeys(c, options);
  // The lines depend on the run alone, so a redraw of the same run finds them ready.
  return { ...run, lines: chartLines(run) };
}

/** @type {ReturnType<typeof runCache<ReturnType<typeof runWithLines>>>} */
const cachedRun = runCache(12);

export function monkeyRun({ coin = "btc", count = 500, seed = 1, fee = 0.001 } = {}) {
  return cachedRun([coin, count, seed, fee].join("|"), () => runWithLines(history(coin).c, { count, seed, fee }));
}

function monkeysChart({ coin = "btc", count = 500, seed = 1, fee = 0.001, phase = 1 } = {}) {
  const { bestAll, hold, beatHold, plank: bar, lines } = monkeyRun({ coin, count, seed, fee });
  const crowd = lines.crowd.map((pts) => ({ pts, width: 0.8, opacity: 0.25 }));
  const champion = { pts: lines.best, color: C.gold, label: "лучшая обезьяна" };
  return figure(
    "Случайные трейдеры против удержания",
    phase
      ? `Лучшая из ${count}: ${multiple(bestAll.final)} против ${multiple(hold.final)} у удержания. Её t = ${fmt(bestAll.t, 2)} при планке ${fmt(bar, 2)}.`
      : `Обезьян: ${count}, все входят и выходят наугад. Удержание обогнали ${pct(beatHold, 1)} из них.`,
    historyChart(
      history(coin),
      [...crowd, { pts: lines.hold, color: C.text, label: "удержание" }, ...(phase ? [champion] : [])],
      {
        ...GROWTH,
        h: 200,
        keys: [{ label: "случайные трейдеры", color: C.blue }],
      },
    ),
    sourceNote(coin),
  );
}

function monkeysSplit({ coin = "btc", count = 500, seed = 1, fee = 0.001 } = {}) {
  const { all, best, hold, rankCorr } = monkeyRun({ coin, count, seed, fee });
  const padded = (/** @type {number[]} */ finals) => [Math.min(...finals) / 1.3, Math.max(...finals) * 1.3];
  const [low, high] = padded(all.map((trader) => trader.inFinal));
  const [ymin, ymax] = padded([hold, ...all].map((trader) => trader.outFinal));
  const place = 1 + all.filter((trader) => trader.outFinal > best.outFinal).length;
  return figure(
    "Результат в песочнице и на отложенных данных",
    `Лучшая в песочнице заняла на отложенных данных место ${place} из ${count}. Ранговая корреляция: ${fmt(rankCorr, 2)}.`,
    chart([], {
      h: 200,
      log: true,
      xmin: Math.log10(low),
      xmax: Math.log10(high),
      ymin,
      ymax,
      yfmt: multiple,
      xticks: logTicks(low, high).map((final) => [Math.log10(final), multiple(final)]),
      xlab: "итог в песочнице",
      ylab: "итог на отложенных данных",
      hlines: [{ y: hold.outFinal, color: C.text, label: "удержание" }],
      marks: [{ x: Math.log10(best.inFinal), y: best.outFinal, legend: "лучшая в песочнице" }],
      layer: ({ X, Y }) => [
        ...all.map(({ inFinal, outFinal }) =>
          circle(X(Math.log10(inFinal)), Y(outFinal), 2.2, { fill: C.blue, opacity: 0.4 }),
        ),
        circle(X(Math.log10(best.inFinal)), Y(best.outFinal), 9, { stroke: C.gold }),
      ],
    }),
    sourceNote(coin),
  );
}

function plankCurve() {
  const markAt = (/** @type {number} */ attempts) => ({
    x: Math.log10(attempts),
    y: plank(attempts),
    label: `${fmt(attempts)} → ${fmt(plank(attempts), 2)}`,
    ...(attempts === 1 ? { dy: -10 } : { anchor: "end", dx: -8 }),
  });
  return figure(
    "Планка значимости и число попыток",
    "Чем больше идей перебрано, тем выше результат, который даёт одно везение.",
    chart([{ pts: sampled(0, 4, 81, (power) => plank(10 ** power)), label: "планка для t" }], {
      yticks: [1, 2, 3, 4, 5],
      xticks: ticksAt([0, 1, 2, 3, 4], (power) => fmt(10 ** power)),
      xlab: "число попыток, логарифмическая шкала",
      marks: [1, 20, 500, 10000].map(markAt),
    }),
  );
}

function paramOverfit({ coin = "btc" } = {}) {
  const { c } = history(coin);
  const { rows, best, cut, outRank } = paramSweep(c);
  /**
   * @param {"inFinal" | "outFinal"} field @param {string} color @param {string} label @param {number} held
   * @param {import("../draw/plot.js").PlotOptions} [options]
   */
  const half = (field, color, label, held, options) =>
    chart([{ pts: rows.map((row) => [row.n, row[field]]), color, label }], {
      x0: 60,
      h: 96,
      ymin: 0,
      yfmt: multiple,
      hlines: [{ y: held, label: "удержание" }],
      marks: [{ x: best.n, y: best[field], legend: `SMA ${best.n}: ${multiple(best[field])}` }],
      ...options,
    });
  return figure(
    "Подбор длины средней и проверка после него",
    `Лучшая длина в песочнице — ${best.n}. На отложенных данных она заняла место ${outRank} из ${rows.length}.`,
    half("inFinal", C.blue, "итог в песочнице", rebase(c)[cut]),
    half("outFinal", C.violet, "итог на отложенных данных", last(c) / c[cut], {
      xticks: ticksAt([10, 50, 100, 150, 200, 250, 300]),
      xlab: "длина SMA, дней",
    }),
    sourceNote(coin),
  );
}

function peekFig() {
  const { eq, pos, final, holdSeries } = ruleStats("smaTrend");
  const peeking = peekEquity(history("btc").c, pos);
  const series = [
    holdingSeries(holdSeries),
    { pts: byIndex(eq), width: 1.6, label: "честно" },
    { pts: byIndex(peeking), color: C.red, width: 1.6, label: "с заглядыванием" },
  ];
  return figure(
    "Честный расчёт и заглядывание в будущее",
    `Одно правило SMA 200 на BTC: честно ${multiple(final)}, с заглядыванием на один день — ${multiple(last(peeking))}.`,
    historyChart(history("btc"), series, GROWTH),
    sourceNote(),
  );
}

const FEE_COLORS = new Map([
  [0, C.green],
  [0.001, C.blue],
  [0.0025, C.gold],
  [0.005, C.red],
]);

function costsFig() {
  const runs = Object.keys(RULE_NAMES).map((rule) => ({
    rule,
    stats: [...FEE_COLORS.keys()].map((fee) => ruleStats(rule, fee)),
  }));
  const top = Math.max(30, ...runs.map(({ stats }) => stats[0].final));
  const groups = runs.map(({ rule, stats }) => ({
    label: `${RULE_NAMES[rule]} · сделок: ${stats[0].trades}`,
    bars: [...FEE_COLORS.values()].map((color, i) => ({
      size: (150 * Math.log10(stats[i].final)) / Math.log10(top),
      value: multiple(stats[i].final),
      color,
    })),
  }));
  return figure(
    "Итог трёх правил при разных комиссиях",
    "Те же правила на BTC при разной комиссии: чем больше сделок, тем дороже каждая десятая процента.",
    legend([
      { label: "комиссия за смену позиции" },
      ...[...FEE_COLORS].map(([fee, color]) => ({ label: withPercent(short(fee * 100)), color })),
    ]),
    columns(groups, { height: 150 }),
    note("Высота — итог капитала в логарифмической шкале; столбец ниже черты означает убыток."),
    sourceNote(),
  );
}

const pipeline = () =>
  figure(
    "Пять шагов честной проверки",
    "Честная проверка идёт в одну сторону: сначала правила, потом данные.",
    loopBack(
      cards(
        [
          card("document", C.blue, "1", "записать правила и условие успеха"),
          card("chart", C.blue, "2", "проверить в песочнице с издержками"),
          card("layers", C.violet, "3", "сравнить с эталоном и планкой"),
          card("lock", C.gold, "4", "один раз открыть отложенные данные"),
          card("clock", C.green, "5", "следить вперёд без денег"),
        ],
        "→",
      ),
      "изменили правила — это новая попытка, и планка растёт",
    ),
  );

export default { monkeysChart, monkeysSplit, plankCurve, paramOverfit, peekFig, costsFig, pipeline };
