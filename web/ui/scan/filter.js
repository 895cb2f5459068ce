// Filtering and ordering the rows of a scan.

/**
 * @typedef {object} ScanFilter
 * @property {string} period "year" or "all": which returns the other conditions look at
 * @property {string} beat "btc", "coin", "cash", or "" for no comparison
 * @property {number} trades the fewest trades
 * @property {number | null} drawdownPct the deepest drawdown
 * @property {boolean} plus only gains
 * @property {string} sort "t", "year" or "total"
 */

/** @typedef {import("../../answers.js").ScanRow} ScanRow */

/** @type {Record<string, Record<string, keyof ScanRow>>} */
const MEMBERS = {
  year: { own: "year", btc: "yearBtc", coin: "yearCoin", cash: "yearCash" },
  all: { own: "total", btc: "btcTotal", coin: "coinTotal", cash: "cashTotal" },
};

/** @type {Record<string, (row: ScanRow) => number>} */
const SORT_KEYS = { t: (row) => row.tExcess, year: (row) => row.year ?? -9, total: (row) => row.total };

/** Whether one return is above another; null when either is unknown. @type {(own: number | null, other: number | null) => boolean | null} */
export const beats = (own, other) => (own == null || other == null ? null : own > other);

/** @type {(rows: ScanRow[], filter: ScanFilter) => ScanRow[]} */
export function filterRows(rows, { period, beat, trades, drawdownPct, plus, sort }) {
  const members = MEMBERS[period];
  /** @param {ScanRow} row */
  const passes = (row) => {
    const own = /** @type {number | null} */ (row[members.own]);
    return (
      own != null &&
      row.trades >= trades &&
      (drawdownPct === null || -row.maxDrawdown <= drawdownPct / 100) &&
      (!plus || own > 0) &&
      (!beat || beats(own, /** @type {number | null} */ (row[members[beat]])))
    );
  };
  return rows.filter(passes).sort((a, b) => SORT_KEYS[sort](b) - SORT_KEYS[sort](a));
}
