// What the quick check offers and says, apart from its screen.

import { deepLink } from "../addresses.js";
import { percent } from "../format.js";

export const TFS = new Map([
  ["1h", "1 ч"],
  ["4h", "4 ч"],
  ["1D", "1 д"],
]);

export const EXCHANGE = "bybit";
export const DISCLAIMER = "История, не прогноз, не финансовый совет.";

export const CURVES = [
  { key: "h", color: "--mut", label: "Удержание" },
  { key: "s", color: "--acc", label: "Идея" },
];

/** @type {(strategies: import("../meta.js").Idea[], kinds: Record<string, string>) => {kind: string, label: string, ideas: import("../meta.js").Idea[]}[]} */
export const ideaGroups = (strategies, kinds) =>
  Object.entries(kinds)
    .map(([kind, label]) => ({
      kind,
      label,
      ideas: strategies.filter((idea) => idea.kind === kind && !idea.needsBtcPair),
    }))
    .filter(({ ideas }) => ideas.length > 0);

/** The typed coin if there is one, else the selected; null for a text that is no ticker. @type {(typed: string, selected: string) => string | null} */
export function symbolOf(typed, selected) {
  const ticker = typed.trim();
  if (!ticker) return selected;
  return /^[A-Za-z0-9]+$/.test(ticker) ? ticker.toUpperCase().replace(/(USDT)?$/, "USDT") : null;
}

/** A fraction in percent with its sign; a plain blank before the sign, which `wrapped` keeps on the number's line. @param {number} x */
export const signedPct = (x) => `${x < 0 ? "−" : "+"}${percent(Math.abs(x) * 100, 1, " ")}`;

/** @type {(answer: import("../../answers.js").CheckAnswer, title: string) => string} */
export function conclusion({ symbol, tf, strategy, hold, noTrades, historyTooShort }, title) {
  const candle = TFS.get(tf) ?? tf;
  if (noTrades) {
    return historyTooShort
      ? `«${title}» на ${symbol} (${candle}) не совершила ни одной сделки: история слишком коротка для этих параметров, сравнивать с удержанием нечего.`
      : `«${title}» на ${symbol} (${candle}) не совершила ни одной сделки: условия входа ни разу не выполнились, сравнивать с удержанием нечего.`;
  }
  const [total, holdTotal, dd, holdDd] = [strategy.total, hold.total, strategy.maxDrawdown, hold.maxDrawdown].map(
    signedPct,
  );
  return strategy.total > hold.total
    ? `«${title}» на ${symbol} (${candle}) обогнала удержание монеты: ${total} против ${holdTotal}, самая глубокая просадка ${dd} против ${holdDd}.`
    : `«${title}» на ${symbol} (${candle}) отстала от удержания монеты: ${total} против ${holdTotal}, самая глубокая просадка ${dd} против ${holdDd}.`;
}

/** @param {import("../../answers.js").CheckAnswer} answer */
export const figures = ({ strategy, hold }) => [
  { label: "Доходность идеи", value: signedPct(strategy.total) },
  { label: "Доходность удержания", value: signedPct(hold.total) },
  { label: "Самая глубокая просадка", value: signedPct(strategy.maxDrawdown) },
  { label: "Число сделок", value: String(strategy.trades) },
];

/** The same check in the full interface. @type {(check: {strategy: string, symbol: string, tf: string}, lang: string) => string} */
export const fullLink = ({ strategy, symbol, tf }, lang) =>
  deepLink({ go: { stage: "test", sub: "one", strategy, symbol, tf, exchange: EXCHANGE, scn: "a4" } }, lang);

/** Breaks a text into lines at its blanks, and inside a run that is longer than a line, as in Chinese. @type {(text: string, fits: (line: string) => boolean) => string[]} */
export function wrapped(text, fits) {
  const lines = [""];
  for (const word of text.split(/(?<= )(?!%)/)) {
    for (const piece of fits(word.trimEnd()) ? [word] : word) {
      if (fits((lines.at(-1) + piece).trimEnd())) lines[lines.length - 1] += piece;
      else lines.push(piece);
    }
  }
  return lines.map((line) => line.trim());
}
