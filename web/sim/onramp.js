// What is left of a sum in local money by the time it reaches one's own wallet as USDT.

/** The day on which the typical values below were set. */
export const ONRAMP_CHECKED = "2026-11-16";

/** @param {number} feePct @param {number} spreadPct @param {number} withdrawFee */
const typical = (feePct, spreadPct, withdrawFee) => ({ feePct, fixedFee: 0, spreadPct, withdrawFee, networkFee: 0 });

export const METHODS = {
  bank: typical(0.5, 1, 1),
  p2p: typical(0, 1.5, 1),
  card: typical(3.5, 1, 1),
  mobile: typical(1.5, 3, 1),
  atm: typical(12, 3, 0),
};

/**
 * `amount` and `fixedFee` are in local money, `rate` is local money per USDT, the rest is in USDT.
 * @param {{amount: number, rate: number, btcPrice?: number} & Partial<typeof METHODS.bank>} purchase
 */
export function arrive({
  amount,
  rate,
  feePct = 0,
  fixedFee = 0,
  spreadPct = 0,
  withdrawFee = 0,
  networkFee = 0,
  btcPrice = 0,
}) {
  const fair = amount / rate;
  const afterFee = Math.max(0, amount * (1 - feePct / 100) - fixedFee) / rate;
  const bought = afterFee * (1 - spreadPct / 100);
  const arrived = Math.max(0, bought - withdrawFee - networkFee);
  return {
    fair,
    bought,
    arrived,
    arrivedBtc: btcPrice > 0 ? arrived / btcPrice : null,
    lossPct: fair === 0 ? 0 : (1 - arrived / fair) * 100,
    steps: { fee: afterFee, spread: bought, withdraw: Math.max(0, bought - withdrawFee), network: arrived },
  };
}
