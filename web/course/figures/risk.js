import { clamp, last, maxBy } from "../../sim/maths.js";
import {
  correlation,
  drawdowns,
  growthRate,
  kelly,
  leveredHistory,
  recoveryNeeded,
  returns,
  simulateBets,
} from "../../sim/ruin.js";
import {
  bars,
  byIndex,
  C,
  chart,
  circle,
  dateAt,
  dayIndex,
  figure,
  fmt,
  line,
  multiple,
  note,
  pct,
  roundTicks,
  sampled,
  short,
  shownDate,
  signedPct,
  ticksAt,
  withPercent,
} from "../draw.js";
import { GROWTH, history, historyChart, sourceNote, stretch } from "./prices.js";

function recovery() {
  const rows = [0.1, 0.2, 0.33, 0.5, 0.75, 0.9].map((fall) => {
    const needed = recoveryNeeded(-fall);
    const color = needed < 0.3 ? C.green : needed <= 1 ? C.gold : C.red;
    return { label: `падение на ${pct(fall)}`, size: 40 * needed, value: signedPct(needed), color };
  });
  return figure(
    "Какой рост нужен после падения",
    "Чем глубже падение, тем больший рост нужен просто для возврата к прежней сумме.",
    bars(rows, 130),
  );
}

function underwater({ coin = "btc" } = {}) {
  const { dd, worst, longest } = drawdowns(history(coin).c);
  return figure(
    "Расстояние цены до прежнего максимума",
    `${coin.toUpperCase()}: худшая просадка ${pct(worst)}. Самый долгий срок без нового максимума, дней: ${fmt(longest)}.`,
    historyChart(
      history(coin),
      [{ pts: byIndex(dd), color: C.red, width: 1, fillTo: 0, label: "ниже прежнего максимума" }],
      {
        yticks: [-1, -0.75, -0.5, -0.25, 0],
        yfmt: pct,
        marks: [{ x: dd.indexOf(worst), y: worst, legend: "худший день" }],
      },
    ),
    sourceNote(coin),
  );
}

/** @param {{p?: number, b?: number, f?: number | null}} args */
function kellyCurve({ p = 0.55, b = 1, f = null } = {}) {
  const best = kelly(p, b);
  const xmax = Math.min(0.99, Math.max(0.05, 3 * best));
  const growth = (/** @type {number} */ fraction) => growthRate(p, b, fraction);
  const percent = (/** @type {number} */ share) => withPercent(short(share * 100));
  /** @param {number} x @param {string} color @param {string} legend */
  const markAt = (x, color, legend) => (x >= 0 && x <= xmax ? [{ x, y: growth(x), color, legend }] : []);
  return figure(
    "Рост капитала в зависимости от доли риска",
    "У роста есть вершина: после неё больший риск приносит меньше, а потом и убыток.",
    chart([{ pts: sampled(0, xmax, 101, growth), label: "рост за сделку" }], {
      h: 150,
      yfmt: percent,
      xticks: ticksAt(roundTicks(0, xmax), percent),
      xlab: "риск на сделку, доля капитала",
      hlines: [{ y: 0 }],
      marks: [
        ...markAt(best, C.green, `Келли: ${pct(best, 1)}`),
        ...(f === null ? [] : markAt(f, C.gold, `ваш риск: ${pct(f, 1)}`)),
      ],
    }),
  );
}

const OUTCOMES = [
  { from: 1, color: C.green, label: "не в убытке" },
  { from: 0.1, color: C.blue, label: "в убытке" },
  { from: 0, color: C.red, label: "потеряно больше 90 %" },
];

/** Past a million a growth factor is written as a power of ten. @param {number} factor */
const vastMultiple = (factor) => (factor < 1e6 ? multiple(factor) : `×10^${fmt(Math.log10(factor))}`);

function ruinPaths({ p = 0.5, b = 1.2, f = 0.05, trades = 200, seed = 1 } = {}) {
  const { paths, ruinProb, median, doubleProb } = simulateBets({ p, b, f, trades, seed, keep: 50 });
  const series = paths.map((path) => ({
    pts: byIndex(path.map((value) => Math.max(0.01, value))),
    color: OUTCOMES.find(({ from }) => last(path) >= from)?.color,
    width: 1,
    opacity: 0.55,
  }));
  return figure(
    "Пути капитала в одной и той же игре",
    `Из 1000 игроков разорились ${pct(ruinProb, 1)}, удвоили счёт ${pct(doubleProb, 1)}. Медианный итог: ${vastMultiple(median)}.`,
    chart(series, {
      ...GROWTH,
      yfmt: vastMultiple,
      ymin: 0.01,
      ymax: Math.max(10, ...paths.map((path) => Math.max(...path.filter(Number.isFinite)))),
      xticks: ticksAt(roundTicks(0, trades)),
      xlab: "сделки; показаны первые 50 игроков",
      hlines: [{ y: 1 }],
      keys: OUTCOMES,
    }),
  );
}

function corrScatter() {
  const [btc, eth] = [history("btc"), history("eth")];
  const lastCommonDay = [btc, eth].map(({ t0, c }) => dateAt(t0, c.length - 1)).sort()[0];
  const [xs, ys] = [btc, eth].map(({ t0, c }) => returns(c.slice(0, dayIndex(t0, lastCommonDay) + 1).slice(-731)));
  const [reach, ticks] = [0.22, [-0.2, -0.1, 0, 0.1, 0.2]];
  const clipped = (/** @type {number} */ change) => clamp(change, -reach, reach);
  /** @param {import("../draw/plot.js").Scales} scales @param {number} x @param {number} y */
  const dot = ({ X, Y }, x, y) => {
    const crash = x < -0.05 && y < -0.05;
    return circle(X(clipped(x)), Y(clipped(y)), crash ? 3 : 2, {
      fill: crash ? C.red : C.blue,
      opacity: crash ? 0.9 : 0.4,
    });
  };
  return figure(
    "Дневные изменения BTC и ETH",
    `Корреляция BTC и ETH за 730 дней: ${fmt(correlation(xs, ys), 2)}. Каждая точка — один день.`,
    chart([], {
      h: 230,
      xmin: -reach,
      xmax: reach,
      ymin: -reach,
      ymax: reach,
      yticks: ticks,
      yfmt: signedPct,
      xticks: ticksAt(ticks, signedPct),
      xlab: "BTC за день",
      ylab: "ETH за день",
      keys: [{ label: "обе монеты упали больше чем на 5 %", color: C.red, shape: "dot" }],
      layer: (scales) => [
        line(scales.X(0), scales.Y(-reach), scales.X(0), scales.Y(reach), { dash: true }),
        ...xs.map((x, day) => dot(scales, x, ys[day])),
      ],
    }),
    sourceNote("eth"),
  );
}

const LEVERAGE_COLORS = new Map([
  [1, C.dim],
  [2, C.blue],
  [3, C.gold],
  [5, C.red],
]);

function leverHistory({ from = "2020-01-01" } = {}) {
  const days = stretch(history("btc"), dayIndex(history("btc").t0, from));
  const runs = [...LEVERAGE_COLORS].map(([leverage, color]) => ({
    leverage,
    color,
    eq: leveredHistory(days.c, leverage),
  }));
  const series = runs.map(({ leverage, color, eq }) => ({
    pts: byIndex(eq.map((value) => Math.max(0.001, value))),
    color,
    width: 1.3,
    // Wiped-out accounts all lie on the floor, where a solid line would hide the others.
    dash: leverage === 5,
    label: `плечо ${leverage}: ${multiple(last(eq))}`,
  }));
  return figure(
    "BTC с постоянным плечом",
    `BTC с ${shownDate(from)} при постоянном плече. Лучший итог дало плечо ${maxBy(runs, ({ eq }) => last(eq)).leverage}.`,
    historyChart(days, series, GROWTH),
    note("Плечо выравнивается раз в день. Комиссий, фандинга и ликвидаций внутри дня здесь нет: на деле было бы хуже."),
    sourceNote(),
  );
}

export default { recovery, underwater, kellyCurve, ruinPaths, corrScatter, leverHistory };
