// Scenario D: holding a coin against four calmer ways of owning it.

/**
 * @typedef {{total: number, maxDrawdown: number, cagr: number}} Metrics
 * @typedef {Record<string, number>} Preset the settings of one variant: share, period, months, or step and part
 */

export const D_VARIANTS = ["share", "sma", "dca", "ladder"];

/** @type {Record<string, string>} */
export const D_TITLES = {
  hold: "Удержание",
  share: "Доля в монете с [[Ребалансировка|ребалансировкой]]",
  sma: "Выше средней",
  dca: "DCA (покупка частями)",
  ladder: "Лестница фиксации прибыли",
};

export const D_LESSONS = [
  ["m10-1", "Просадка и восстановление"],
  ["m10-2", "Риск на сделку и стоп"],
  ["m10-4", "Корреляция и диверсификация"],
];

const SHARE_BAND = 20;
const DCA_EVERY = 7;

/** @type {Record<string, (preset: Preset) => string>} */
const PRESET_LABELS = {
  share: ({ share }) => `доля ${share} %`,
  sma: ({ period }) => `средняя ${period} дней`,
  dca: ({ months }) => `за ${months} месяцев, раз в 7 дней`,
  ladder: ({ step, part }) => `+${step} %, продать ${part} %`,
};

/** @type {(variant: string, preset: object) => string} */
export const presetLabel = (variant, preset) => PRESET_LABELS[variant](/** @type {Preset} */ (preset));

/** Every variant shown, each at the preset of index `def`. */
export function dDefaultChoice(def = 1) {
  /** @template T @param {T} value */
  const each = (value) => Object.fromEntries(D_VARIANTS.map((variant) => [variant, value]));
  return { on: each(true), pick: each(def) };
}

/** @param {Metrics[]} runs */
export function dRange(runs) {
  /** @param {keyof Metrics} member */
  const range = (member) => [Math.min, Math.max].map((extreme) => extreme(...runs.map((run) => run[member])));
  return { total: range("total"), mdd: range("maxDrawdown"), cagr: range("cagr") };
}

/** @type {(run: Metrics, hold: Metrics) => string} */
export function dPhrase(run, hold) {
  const dd = Math.round((Math.abs(hold.maxDrawdown) - Math.abs(run.maxDrawdown)) * 100);
  const cg = Math.round((hold.cagr - run.cagr) * 100);
  return [
    dd >= 0 ? `падение меньше на ${dd} п. п.` : `падение больше на ${-dd} п. п.`,
    cg >= 0 ? `годовых меньше на ${cg} п. п.` : `годовых больше на ${-cg} п. п.`,
  ].join(", ");
}

/** @type {Record<string, (preset: Preset, dcaBuys: Record<number, number>) => {strategy: string, [member: string]: unknown}>} */
const STRATEGIES = {
  hold: () => ({ strategy: "const_share", params: { share: 100, band: SHARE_BAND } }),
  share: ({ share }) => ({ strategy: "const_share", params: { share, band: SHARE_BAND } }),
  sma: ({ period }) => ({ strategy: "sma_trend", params: { period } }),
  dca: ({ months }, dcaBuys) => ({ strategy: "dca", dca: { buys: dcaBuys[months], every: DCA_EVERY } }),
  ladder: ({ step, part }) => ({ strategy: "ladder", ladder: { step, part } }),
};

/** @param {{v: string, preset?: Preset, symbol: string, exchange: string, dcaBuys: Record<number, number>}} choice */
export function dToReq({ v, preset, symbol, exchange, dcaBuys }) {
  if (!Object.hasOwn(STRATEGIES, v)) throw new Error(`Неизвестный вариант: ${v}`);
  return {
    symbol,
    exchange,
    tf: "1D",
    leverage: 1,
    positionPct: 100,
    ...STRATEGIES[v](/** @type {Preset} */ (preset), dcaBuys),
  };
}
