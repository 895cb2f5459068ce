// European options at a constant volatility. `S` is the coin's price, `K` the strike.

/** @param {string} type @param {number} S @param {number} K */
const intrinsic = (type, S, K) => Math.max(type === "call" ? S - K : K - S, 0);

/**
 * The result at expiry.
 * @param {{type?: string, side?: string, strike: number, premium?: number}} option
 * @param {number} S
 */
export function payoff({ type = "call", side = "long", strike, premium = 0 }, S) {
  const bought = intrinsic(type, S, strike) - premium;
  return side === "long" ? bought : -bought;
}

/** @param {{type: string, strike: number, premium: number}} option */
export const breakeven = ({ type, strike, premium }) => (type === "call" ? strike + premium : strike - premium);

const TAIL_POLYNOMIAL = [0.31938153, -0.356563782, 1.781477937, -1.821255978, 1.330274429];

/** The normal distribution function after Abramowitz and Stegun, 26.2.17. @param {number} x */
export function normCdf(x) {
  const t = 1 / (1 + 0.2316419 * Math.abs(x));
  const polynomial = TAIL_POLYNOMIAL.reduceRight((inner, coefficient) => t * (coefficient + inner), 0);
  const tail = 0.3989422804014327 * Math.exp((-x * x) / 2) * polynomial;
  return x >= 0 ? 1 - tail : tail;
}

/** @param {{type?: string, S: number, K: number, days: number, vol: number, rate?: number}} option */
export function blackScholes({ type = "call", S, K, days, vol, rate = 0 }) {
  const years = days / 365;
  if (years <= 0 || vol <= 0) return intrinsic(type, S, K);
  const spread = vol * Math.sqrt(years);
  const d1 = (Math.log(S / K) + (rate + vol ** 2 / 2) * years) / spread;
  const d2 = d1 - spread;
  const presentStrike = K * Math.exp(-rate * years);
  return type === "call"
    ? S * normCdf(d1) - presentStrike * normCdf(d2)
    : presentStrike * normCdf(-d2) - S * normCdf(-d1);
}

/**
 * The chance, without drift, that a bought option ends beyond its break-even.
 * @param {{type: string, S: number, K: number, days: number, vol: number, premium: number}} option
 */
export function probProfit({ type, S, K, days, vol, premium }) {
  const level = breakeven({ type, strike: K, premium });
  // A price cannot end below zero: such a call always gains, and such a put never does.
  if (level <= 0) return type === "call" ? 1 : 0;
  const years = days / 365;
  const below = normCdf((Math.log(level / S) + (vol ** 2 * years) / 2) / (vol * Math.sqrt(years)));
  return type === "call" ? 1 - below : below;
}
