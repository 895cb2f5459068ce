import { num, plankLine } from "../format.js";
import { body, CALC, ideaKeys, listOf, RO, sharedProperties, TEXT, TFS, withServiceSymbols } from "./requests.js";

export const SCAN_TTL = 600_000;
const BEST_ROWS = 10;

function scanText({ rows = [], plank }, tr) {
  const best = rows.filter((row) => Number.isFinite(row.tExcess)).sort((a, b) => b.tExcess - a.tExcess);
  return [
    tr(`Скан: строк ${rows.length}.`),
    ...best.slice(0, BEST_ROWS).map((row) => `${row.key} ${row.symbol} ${row.tf}: t = ${num(row.tExcess)}`),
    ...(plank ? [tr(`Планка значимости после скана: ${num(plank)}.`)] : []),
  ].join("\n");
}

/**
 * A scan raises the bar for good, so it takes two steps: a plan for the user to agree to, then the scan by its number.
 * @param {import("../tools.js").ToolContext} context
 * @returns {import("../tools.js").Tool[]}
 */
export function scanTools({ api, meta, tr, now, newId }) {
  async function planScan(args, session) {
    const plan = await api("api/scan/plan", withServiceSymbols(args));
    const id = newId();
    session.plans ??= new Map();
    session.plans.set(id, { args, exp: now() + SCAN_TTL });
    return [
      tr(`План скана ${id}: комбинаций ${plan.combos}.`),
      plankLine(plan.plankNow, plan.plankAfterMax, tr),
      tr("Номер плана действует 10 минут. Запуск — инструмент scan с этим номером после согласия пользователя."),
    ].join("\n");
  }

  async function scan({ plan: id }, session) {
    const plan = session.plans?.get(id);
    session.plans?.delete(id);
    if (!plan || plan.exp < now()) {
      throw new Error(
        "Сначала вызовите scan_plan и покажите план пользователю: номер плана не найден, просрочен или уже использован.",
      );
    }
    return scanText(await api("api/scan", body(meta, plan.args)), tr);
  }

  return [
    {
      name: "scan_plan",
      title: "План массового скана",
      description:
        "План массового скана: число комбинаций и планка после. Покажите план пользователю; скан — инструментом scan с номером плана.",
      annotations: RO,
      properties: {
        ideas: listOf({ ...TEXT, enum: ideaKeys(meta) }),
        symbols: listOf(TEXT),
        tfs: listOf({ ...TEXT, enum: TFS }),
        exchange: sharedProperties(meta).exchange,
      },
      run: planScan,
    },
    {
      name: "scan",
      title: "Массовый скан",
      description: "Запустить массовый скан по номеру плана из scan_plan",
      annotations: CALC,
      properties: { plan: TEXT },
      required: ["plan"],
      run: scan,
    },
  ];
}
