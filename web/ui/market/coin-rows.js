// Loading a table with a row for each coin, as the coins and the market state both do.

import { failureText } from "../../desktop.js";
import { api, newestOnly } from "../api.js";
import { $, field, fill, setBusy } from "../dom.js";
import { loading } from "../widgets.js";

/** The calculation layer answers for no more coins than this at a time. */
const BATCH = 30;

export const DOWNLOAD_NOTE =
  "Скачиваю дневные [[Японская свеча|свечи]]… В первый раз это занимает до минуты на компьютере и до 2–3 минут на телефоне, дальше — из кэша.";

/**
 * @template {"api/coins" | "api/state"} R
 * @param {R} route
 * @param {{symbols: string[]}} body
 * @param {typeof api} [ask]
 * @returns {Promise<import("../../answers.js").Answers[R]["rows"]>}
 */
export async function askInBatches(route, body, ask = api) {
  /** @type {unknown[]} */
  const rows = [];
  for (let first = 0; first < body.symbols.length; first += BATCH) {
    const answer = await ask(route, { ...body, symbols: body.symbols.slice(first, first + BATCH) });
    rows.push(.../** @type {{rows: unknown[]}} */ (answer).rows);
  }
  return /** @type {import("../../answers.js").Answers[R]["rows"]} */ (rows);
}

/** The time of the latest candle among the rows. @type {(rows: any[], member: string) => number} */
export const latest = (rows, member) => Math.max(...rows.map((row) => row[member] ?? -Infinity));

/**
 * Gives the function that loads and shows one table. Only the newest request is shown; a failure keeps the last table.
 * @param {{route: "api/coins" | "api/state", ids: {table: string, refresh: string, error: string}, render: (rows: any[], exchange: string) => void}} view
 * @returns {(body: {symbols: string[], refresh: boolean, funding?: boolean}, note: string | null) => Promise<void>}
 *   `note` stands in for the table meanwhile; null leaves the table on screen
 */
export function coinRowsLoader({ route, ids, render }) {
  const begin = newestOnly();
  return async (body, note) => {
    const isNewest = begin();
    const request = { ...body, exchange: field("exchange").value };
    fill($(ids.error));
    setBusy($(ids.refresh), true, "Загружаю…");
    if (note) fill($(ids.table), loading(note));
    try {
      const rows = await askInBatches(route, request);
      // Rows of the previous exchange must not pass for the new one's.
      if (isNewest() && request.exchange === field("exchange").value) render(rows, request.exchange);
    } catch (failure) {
      if (!isNewest()) return;
      fill($(ids.error), failureText(failure));
      if (note) fill($(ids.table));
    } finally {
      if (isNewest()) setBusy($(ids.refresh), false, "Обновить");
    }
  };
}
