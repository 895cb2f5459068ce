import agents from "./figures/agents.js";
import algorithms from "./figures/algorithms.js";
import assets from "./figures/assets.js";
import blockchain from "./figures/blockchain.js";
import charts from "./figures/charts.js";
import exchanges from "./figures/exchanges.js";
import fundamentals from "./figures/fundamentals.js";
import intro from "./figures/intro.js";
import pools from "./figures/pools.js";
import protocols from "./figures/protocols.js";
import risk from "./figures/risk.js";
import strategies from "./figures/strategies.js";
import taxes from "./figures/taxes.js";
import testing from "./figures/testing.js";
import wallets from "./figures/wallets.js";

/**
 * Every figure by the name that lessons and video scripts use, in the order of the course. A figure takes one
 * optional record of arguments and answers the markup of one `svg`; the same arguments give the same picture.
 * @type {Record<string, (args?: any) => string>}
 */
export const FIGURES = {
  ...intro,
  ...blockchain,
  ...wallets,
  ...exchanges,
  ...pools,
  ...protocols,
  ...assets,
  ...fundamentals,
  ...charts,
  ...strategies,
  ...risk,
  ...testing,
  ...algorithms,
  ...agents,
  ...taxes,
};
