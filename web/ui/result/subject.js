// What a result is the answer to: the idea with its settings, the coin, the candle and the exchange; and whether the
// form on screen still asks the same.

import { describe } from "../builder/spec.js";
import { exchangeName, joined } from "../format.js";
import { ideaOf, strategyTitle } from "../meta.js";

const TF_WORDS = { "1D": "1 день", "4h": "4 часа", "1h": "1 час" };
const GRID_SIDES = { long: "лонг", short: "шорт", neutral: "нейтральная" };

function gridWords(grid) {
  const range =
    grid.mode === "price" ? `от ${grid.lower} до ${grid.upper}` : `−${grid.lowerPct} % … +${grid.upperPct} %`;
  const market =
    grid.market === "perp"
      ? `фьючерс, ${GRID_SIDES[grid.direction] ?? grid.direction}, плечо ${grid.leverage}x`
      : "спот";
  return `уровней ${grid.levels}, границы ${range}, ${market}`;
}

const carryWords = (carry) =>
  `средняя за ${carry.payments} выплат, вход выше ${carry.entryApr} %, выход ниже ${carry.exitApr} % годовых`;

/** The idea's settings in words. @type {(req: any) => string} */
function settingsInWords(req) {
  if (req.strategy === "custom") return req.spec ? describe(req.spec) : "";
  if (req.strategy === "grid") return req.grid ? gridWords(req.grid) : "";
  if (req.strategy === "carry") return req.carry ? carryWords(req.carry) : "";
  const params = req.params ?? {};
  const defs = ideaOf(req.strategy)?.params ?? [];
  return joined("; ", ...defs.filter((def) => def.key in params).map((def) => `${def.label}: ${params[def.key]}`));
}

/** One line that names what the result belongs to. @type {(req: any) => string} */
export function subjectLine(req) {
  const title = req.strategy === "custom" ? "Своя стратегия" : strategyTitle(req.strategy);
  const settings = settingsInWords(req);
  const market = `${req.symbol}, свеча ${TF_WORDS[req.tf] ?? req.tf}, биржа ${exchangeName(req.exchange)}`;
  return settings ? `Результат для: «${title}» (${settings}) · ${market}` : `Результат для: «${title}» · ${market}`;
}

/** A request as text that does not depend on the order of its members, for comparing two of them. */
function canonical(value) {
  if (Array.isArray(value)) return `[${value.map(canonical).join(",")}]`;
  if (value && typeof value === "object")
    return `{${Object.keys(value)
      .filter((key) => value[key] !== undefined)
      .sort()
      .map((key) => `${JSON.stringify(key)}:${canonical(value[key])}`)
      .join(",")}}`;
  return JSON.stringify(value);
}

/** Whether the form asks something else than the result on screen answers. @type {(shown: any, asked: any) => boolean} */
export const differs = (shown, asked) => canonical(shown) !== canonical(asked);
