// What the figures of real history share.

import { DATA } from "../data.js";
import { byIndex, C, chart, dateAt, dateTicks, multiple, note, shownDate } from "../draw.js";

export const COINS = ["btc", "eth", "sol", "doge"];

/** @param {string} coin @returns {import("../price-data.js").DailyCloses} */
export const history = (coin) => DATA[/** @type {"btc" | "eth" | "sol" | "doge"} */ (coin)];

/** The days of a series from `from` up to, but without, `to`. @param {import("../price-data.js").DailyCloses} series @param {number} from */
export const stretch = ({ t0, c }, from, to = c.length) => ({ t0: t0 + from * 86400, c: c.slice(from, to) });

/** Every figure of prices ends with this: the build may have had only synthetic ones. */
export function sourceNote(coin = "btc") {
  const { t0, c } = history(coin);
  return note(`Данные: ${DATA.source}, по ${shownDate(dateAt(t0, c.length - 1))}.`);
}

/**
 * A chart over the days of a series.
 * @param {import("../price-data.js").DailyCloses} days
 * @param {Parameters<typeof chart>[0]} series
 * @param {Parameters<typeof chart>[1]} [options]
 */
export const historyChart = ({ t0, c }, series, options) =>
  chart(series, { xticks: dateTicks(t0, c.length), ...options });

/** The axis of a capital that starts at 1. */
export const GROWTH = { log: true, yfmt: multiple, ylab: "капитал, логарифмическая шкала" };

/** @param {number[]} eq */
export const holdingSeries = (eq) => ({
  pts: byIndex(eq),
  color: C.dim,
  width: 1.1,
  opacity: 0.65,
  label: "удержание",
});

/**
 * Remembers the runs of an expensive model, so that a simulator can redraw on every input.
 * @template Run
 * @param {number} limit all are forgotten when there are more than this
 * @returns {(key: string, compute: () => Run) => Run}
 */
export function runCache(limit) {
  const runs = new Map();
  return (key, compute) => {
    if (!runs.has(key)) {
      if (runs.size > limit) runs.clear();
      runs.set(key, compute());
    }
    return runs.get(key);
  };
}
