import { analysisText, testText } from "../format.js";
import { body, CALC, checkSchema, sharedProperties } from "./requests.js";

const GRID = { mode: "pct", lowerPct: 15, upperPct: 15, levels: 17, spacing: "geom", intrabar: "strict" };
const CARRY = { payments: 9, entryApr: 10.95, exitApr: 3.29, emergencyApr: -21.9, perpFeePct: 0.055, haircut: 0.9 };

/**
 * The tools that record an attempt in the journal.
 * @param {import("../tools.js").ToolContext} context
 * @returns {import("../tools.js").Tool[]}
 */
export function checkTools({ api, meta, plank, tr, lang }) {
  /** @param {string} route @param {Record<string, unknown>} args */
  async function check(route, args) {
    const request = body(meta, args);
    const result = await api(route, request);
    const before = plank(result.repeat ? result.attempts : Math.max(result.attempts - 1, 1));
    return testText(result, before, request, lang, tr);
  }

  /** @param {Record<string, unknown>} args */
  async function analyse(args) {
    const verdict = await check("api/test", args);
    return `${verdict}\n\n${analysisText(await api("api/analysis", body(meta, args)), tr)}`;
  }

  return [
    {
      name: "test",
      title: "Проверить идею",
      description:
        "Проверить идею на истории: вердикт против эталона, t и планка до и после. Каждая проверка — попытка в журнале.",
      annotations: CALC,
      ...checkSchema(meta),
      run: (args) => check("api/test", args),
    },
    {
      name: "grid",
      title: "Проверить сетку",
      description: "Проверить сеточную стратегию: поля сетки как в программе",
      annotations: CALC,
      properties: {
        ...sharedProperties(meta),
        grid: {
          type: "object",
          description:
            "mode pct|price, lowerPct, upperPct, levels, spacing geom|arith, intrabar strict|one; по умолчанию 15 %, 15 %, 17 уровней",
        },
      },
      run: (args) => check("api/grid", { ...args, strategy: "grid", grid: { ...GRID, ...args.grid } }),
    },
    {
      name: "carry",
      title: "Проверить carry",
      description: "Проверить carry (спот + шорт фьючерса за фандинг)",
      annotations: CALC,
      properties: {
        ...sharedProperties(meta),
        carry: {
          type: "object",
          description:
            "payments, entryApr, exitApr, emergencyApr, perpFeePct, haircut; по умолчанию 9, 10.95, 3.29, -21.9, 0.055, 0.9",
        },
      },
      run: (args) => check("api/carry", { tf: "1h", ...args, strategy: "carry", carry: { ...CARRY, ...args.carry } }),
    },
    {
      name: "analysis",
      title: "Полный разбор идеи",
      description: "Полный разбор идеи: проверка, отложенный отрезок, проверка на будущем (walk-forward) и Монте-Карло",
      annotations: CALC,
      ...checkSchema(meta, {
        walkForward: { description: "{ isYears, oosMonths } (по умолчанию 2 года и 6 месяцев) или false — не считать" },
        monteCarlo: { type: "boolean", description: "Монте-Карло (по умолчанию включено)" },
      }),
      run: analyse,
    },
  ];
}
