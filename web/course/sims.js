import { block } from "./sims/block.js";
import { amm, il, lending, rates } from "./sims/defi.js";
import { book, liq, option } from "./sims/exchange.js";
import { chart, dca, lever, ml, monkeys, overfit, strategyLab } from "./sims/history.js";
import { liveBook } from "./sims/live-book.js";
import { agentLimits, onramp, taxLots } from "./sims/payments.js";
import { possize, ruin } from "./sims/risk.js";

/**
 * Every simulator by the name that lessons use. Each call builds a widget of its own and shows its first result.
 * @type {Record<string, (args?: any) => HTMLElement>}
 */
export const SIMS = {
  block,
  book,
  liveBook,
  liq,
  amm,
  il,
  lending,
  rates,
  option,
  chart,
  dca,
  strategyLab,
  possize,
  ruin,
  lever,
  monkeys,
  overfit,
  ml,
  agentLimits,
  taxLots,
  onramp,
};
