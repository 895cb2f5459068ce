import { compound, rebase, rng, times } from "../../sim/maths.js";
import { bollinger, donchian, rsi, sma } from "../../sim/ta.js";
import { DATA } from "../data.js";
import {
  box,
  byIndex,
  C,
  chart,
  dateAt,
  figure,
  INNER,
  LEFT,
  line,
  panel,
  plot,
  rect,
  short,
  shownDate,
  textBlock,
  txt,
} from "../draw.js";
import { history, historyChart, sourceNote, stretch } from "./prices.js";

/**
 * Heights are on the picture, so a rising candle closes at a smaller one than it opens.
 * @type {(x: number, width: number, heights: number[]) => string}
 */
function candle(x, width, [open, high, low, close]) {
  const color = close <= open ? C.green : C.red;
  const body = rect(x - width / 2, Math.min(open, close), width, Math.max(1, Math.abs(close - open)), {
    fill: color,
    radius: 1,
  });
  return line(x, high, x, low, { color, width: Math.max(1, width / 20) }) + body;
}

function candles({ n = 45 } = {}) {
  const { t0, bars } = DATA.btcOhlc;
  const shown = bars.slice(-n);
  const dateOf = (i) => shownDate(dateAt(t0, bars.length - shown.length + i));
  return figure(
    "Дневные свечи BTC",
    `BTC с ${dateOf(0)} по ${dateOf(shown.length - 1)}: каждая свеча — один день.`,
    chart([], {
      h: 200,
      xmin: -1,
      xmax: shown.length,
      ymin: Math.min(...shown.flat()),
      ymax: Math.max(...shown.flat()),
      xticks: times(5, (i) => Math.round((i * (shown.length - 1)) / 4)).map((day) => [day, dateOf(day).slice(0, 5)]),
      keys: [
        { label: "день роста", color: C.green, shape: "dot" },
        { label: "день падения", color: C.red, shape: "dot" },
      ],
      layer: ({ X, Y }) => shown.map((prices, day) => candle(X(day), 0.65 * (X(1) - X(0)), prices.map(Y))),
    }),
    sourceNote(),
  );
}

function labelledCandle(x, title, heights) {
  const [open, high, low, close] = heights;
  const leaders = ["открытие", "максимум", "минимум", "закрытие"].map(
    (name, i) =>
      line(x + (i % 3 ? 4 : 24), heights[i], x + 40, heights[i], { color: C.dim, dash: true }) +
      txt(x + 45, heights[i] + 4, name, { size: 12 }),
  );
  const part = (y, name) => txt(x - 28, y + 4, name, { size: 12, color: C.dim, anchor: "end" });
  return [
    txt(x, 14, title, { anchor: "middle", weight: 500, color: close < open ? C.green : C.red }),
    candle(x, 40, heights),
    ...leaders,
    part((high + Math.min(open, close)) / 2, "тень"),
    part((open + close) / 2, "тело"),
    part((low + Math.max(open, close)) / 2, "тень"),
  ];
}

const candleAnatomy = () =>
  figure(
    "Устройство свечи",
    "Свеча хранит четыре цены периода. В каком порядке они шли внутри, она не говорит.",
    panel(
      190,
      labelledCandle(150, "Цена выросла", [145, 32, 182, 70]),
      labelledCandle(420, "Цена упала", [70, 32, 182, 145]),
    ),
  );

function priceChart({
  coin = "btc",
  years = 3,
  sma50 = false,
  sma200 = true,
  bb = false,
  dc = false,
  showRsi = false,
} = {}) {
  const { c } = history(coin);
  const from = years ? Math.max(0, c.length - Math.round(years * 365)) : 0;
  const days = stretch(history(coin), from);
  // Indicators run over the whole history, so that they are already defined on the first day shown.
  const curve = (values, color, label, width = 1.5) => ({ pts: byIndex(values.slice(from)), color, label, width });
  const channel = (upper, lower, color, label) => [
    curve(upper, color, label, 0.9),
    curve(lower, color, undefined, 0.9),
  ];
  const [bands, extremes] = [bb && bollinger(c), dc && donchian(c)];
  const series = [
    curve(c, C.text, coin.toUpperCase(), 1.1),
    ...(bands ? channel(bands.upper, bands.lower, C.violet, "Боллинджер 20/2") : []),
    ...(extremes ? channel(extremes.hi, extremes.lo, C.green, "Дончиан 20") : []),
    ...(sma50 ? [curve(sma(c, 50), C.gold, "SMA 50")] : []),
    ...(sma200 ? [curve(sma(c, 200), C.blue, "SMA 200", 2)] : []),
  ];
  const zones = [
    { y: 30, color: C.green },
    { y: 70, color: C.red },
  ];
  return figure(
    "График цены с индикаторами",
    "Цена закрытия в USDT, логарифмическая шкала. Каждый индикатор — пересказ прошлых цен.",
    historyChart(days, series, { x0: 66, log: true, yfmt: (price) => short(price, 5) }),
    showRsi &&
      chart([curve(rsi(c), C.violet, "RSI 14", 1)], {
        x0: 66,
        h: 64,
        ymin: 0,
        ymax: 100,
        yticks: [30, 70],
        hlines: zones,
      }),
    sourceNote(coin),
  );
}

function walkOrReal({ reveal = false, seed = 4 } = {}) {
  const random = rng(seed);
  const walk = () => compound(times(299, () => 1 + (random() - 0.5) * 0.065));
  const paths = [walk(), rebase(history("btc").c.slice(-700, -400)), walk(), walk()];
  const [width, height] = [(INNER - 10) / 2, 124];
  const frames = paths.flatMap((values, i) => {
    const [x, y] = [LEFT + (i % 2) * (width + 10), Math.floor(i / 2) * (height + 10)];
    const shownAsReal = reveal && i === 1;
    const answer = textBlock(shownAsReal ? "ряд цен BTC" : "случайное блуждание", width - 44, {
      color: shownAsReal ? C.gold : C.dim,
      anchor: "end",
    });
    return [
      box(x, y, width, height, shownAsReal ? C.gold : C.line),
      txt(x + 10, y + 19, String(i + 1), { weight: 500 }),
      reveal ? answer.at(x + 34, y + 6) : "",
      plot([{ pts: byIndex(values), width: 1.3 }], { x0: x + 10, y0: y + 28, w: width - 20, h: height - 38 }),
    ];
  });
  return figure(
    "График цены среди случайных",
    reveal
      ? "Из ряда цен взят второй график. «Тренды» и «уровни» на остальных нарисовал генератор случайных чисел."
      : "Один график взят из ряда цен BTC, три других — случайные числа. Какой из четырёх?",
    panel(2 * height + 10, frames),
    sourceNote(),
  );
}

export default { candles, candleAnatomy, priceChart, walkOrReal };
