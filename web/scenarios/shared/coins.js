// The coins' history, as the steps that choose coins show it.

import { fixed } from "../../ui/format.js";
import { askInBatches } from "../../ui/market/coin-rows.js";
import { MIN_YEARS } from "../../ui/wizard/steps.js";
import { short } from "../logic/catalog.js";
import { tile, tiles } from "./parts.js";
import { keyedRequest, shownOutcome } from "./request.js";
import { work } from "./state.js";
import { live } from "./view.js";

/**
 * A coin's facts, or why there are none.
 * @typedef {import("../../answers.js").CoinRow & {error?: undefined} | import("../../answers.js").FailedRow & {years?: undefined}} CoinFact
 */

/** Without a connection every row carries the same error; that is the request's failure, and can be retried. @param {{symbols: string[]}} body */
async function loadFacts(body) {
  const rows = await askInBatches("api/coins", body);
  if (rows.every((row) => row.error)) throw new Error(rows[0].error);
  return rows;
}

const request = keyedRequest(loadFacts);

/** A row of facts for each coin of the working list, on the chosen exchange. */
export const coinFacts = () =>
  request({ exchange: work.currentReq().exchange, symbols: work.meta().symbols, funding: false });

/**
 * Tiles to pick one coin from.
 * @param {string | undefined} chosen
 * @param {(symbol: string) => unknown} pick called for another coin only
 * @param {number} [minYears] a coin with less history cannot be picked
 */
export function coinTiles(chosen, pick, minYears = MIN_YEARS) {
  /** @param {CoinFact} row */
  const coinTile = ({ symbol, years, error }) => {
    const tooYoung = years !== undefined && years < minYears;
    return tile({
      title: short(symbol),
      text: error ?? (tooYoung ? "меньше 3 лет истории" : `${fixed(years, 1)} лет истории`),
      on: symbol === chosen,
      disabled: Boolean(error) || tooYoung,
      act: () => symbol === chosen || pick(symbol),
    });
  };
  return live(() => shownOutcome(coinFacts(), "Загружаю историю монет…", (rows) => tiles(rows.map(coinTile), "coins")));
}
