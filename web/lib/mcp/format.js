// The calculation layer's answers as the plain texts that an assistant reads.
import { ADDRESSES } from "../../config.js";
import { date as dateOf, orDash, stripTerms } from "../forms.js";

/** @typedef {(text: string) => string} Translate */

export const APP_URL = `${ADDRESSES.webEdition}/`;

const MINUS = "−";

export const stripMarkup = (text) => stripTerms(String(text ?? ""));

/**
 * Every number of an answer text: the minus sign where it is below zero, never the hyphen, and "—" where it is missing.
 * @type {(x: import("../forms.js").Figure, digits?: number) => string}
 */
export const num = (x, digits = 2) => orDash((v) => `${v < 0 ? MINUS : ""}${Math.abs(v).toFixed(digits)}`)(x);

/** A fraction in percent, with its sign either way. */
export const pct = orDash((x) => `${x < 0 ? "" : "+"}${num(x * 100, 1)} %`);

/** The address that opens a check in the web edition. Values that are not plain words are left out. */
export function openLink(request, lang) {
  const query = new URLSearchParams({ go: "test", sub: "one" });
  for (const key of ["strategy", "symbol", "tf", "exchange"]) {
    if (/^\w{1,40}$/.test(request[key] ?? "")) query.set(key, request[key]);
  }
  if (lang) query.set("lang", lang);
  return `${APP_URL}?${query}`;
}

/** @type {(before: number, after: number, tr: Translate) => string} */
export const plankLine = (before, after, tr) => tr(`Планка значимости: ${num(before)} → ${num(after)}`);

/**
 * @param {any} r the answer to a check
 * @param {number} before the bar before this check
 * @param {object} request
 * @param {string} lang
 * @param {Translate} tr
 */
export function testText(r, before, request, lang, tr) {
  const repeat = r.repeat ? ` ${tr("(повтор той же проверки — планку не поднял)")}` : "";
  return [
    tr(r.verdict),
    tr(
      `${r.symbol}, свеча ${r.tf}, биржа ${r.exchange}, ${dateOf(r.from)} — ${dateOf(r.to)}, валюта отчёта ${r.reportCcy}.`,
    ),
    tr(
      `Идея: итог ${pct(r.strategy.total)}, максимальная просадка ${pct(r.strategy.maxDrawdown)}, сделок ${r.strategy.trades}.`,
    ),
    tr(`Удержание монеты: итог ${pct(r.hold.total)}, максимальная просадка ${pct(r.hold.maxDrawdown)}.`),
    tr(
      `Эталон для вердикта: «${r.benchmarkLabel}»; t = ${num(r.tExcess)} при планке ${num(r.plank)} (уникальных попыток: ${r.attempts}).`,
    ),
    plankLine(before, r.plank, tr) + repeat,
    tr(
      "Каждая проверка поднимает планку: чем больше вариантов перепробовано, тем выше должна быть t, чтобы отличить идею от удачи. Подгонка параметров под историю почти всегда даёт красивый, но ложный результат.",
    ),
    ...r.notes.filter(Boolean).map(tr),
    `${tr("Открыть в Мирел Васк:")} ${openLink(request, lang)}`,
  ].join("\n");
}

function shiftLine({ shift, total }, tr) {
  if (!Number.isFinite(shift?.total)) return null;
  const line = tr(`Сдвиг исполнения на свечу позже: итог ${pct(shift.total)} (без сдвига ${pct(total)}).`);
  return shift.note ? `${line} ${tr(shift.note)}` : line;
}

function holdoutLine({ holdout }, tr) {
  const { message, learn, check } = holdout ?? {};
  if (message) return `${tr("Отложенный отрезок:")} ${tr(message)}`;
  if (!check) return null;
  return tr(
    `Отложенный отрезок: на изучении итог ${pct(learn.total)}, t = ${num(learn.tExcess)}; на проверке итог ${pct(check.total)}, t = ${num(check.tExcess)}.`,
  );
}

function walkForwardLine({ walkForward }, tr) {
  const { message, verdictText, efficiency } = walkForward ?? {};
  if (message) return `${tr("Проверка на будущем (walk-forward):")} ${tr(message)}`;
  if (!verdictText) return null;
  return tr(`Проверка на будущем (walk-forward): ${tr(verdictText)}; эффективность ${num(efficiency)}.`);
}

function monteCarloLine({ monteCarlo }, tr) {
  const { message, unavailable, verdictText, random } = monteCarlo ?? {};
  // Where random entries could not be drawn, the verdict stands alone.
  const alone = message || unavailable || (!random && verdictText);
  if (alone) return `${tr("Монте-Карло:")} ${tr(alone)}`;
  if (!verdictText) return null;
  return tr(
    `Монте-Карло: ${tr(verdictText)}; случайные входы с теми же сделками дали не меньше в ${Math.round(random.pValue * 100)} % случаев.`,
  );
}

/** @type {(analysis: any, tr: Translate) => string} */
export const analysisText = (analysis, tr) =>
  [shiftLine, holdoutLine, walkForwardLine, monteCarloLine]
    .map((line) => line(analysis, tr))
    .filter(Boolean)
    .join("\n");
