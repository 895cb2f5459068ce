// The figures table of a check's answer, as rows of a label and a value.

import { dt, fixed, joined, pct, pct0, percent, price, sig6 } from "../format.js";
import { meta } from "../meta.js";

/** @typedef {[label: string, value: string | number, isGood?: boolean]} Figure */
/**
 * @typedef {import("../../answers.js").CheckResult} CheckResult
 * @typedef {import("../../answers.js").CheckAnswer} CheckAnswer
 * @typedef {import("../../answers.js").GridAnswer} GridAnswer
 * @typedef {import("../../answers.js").CarryAnswer} CarryAnswer
 */

const NEXT_ACTION = "Что программа сделает на открытии следующей свечи";
/** @type {Record<string, Record<string, string>>} */
const ACTIONS = {
  long: { buy: "купить", sell: "продать", hold: "держать", wait: "ждать сигнала" },
  short: { buy: "открыть шорт", sell: "закрыть шорт", hold: "держать шорт", wait: "ждать сигнала" },
  weights: { buy: "купить целевую долю", rebalance: "вернуть долю монеты к цели", wait: "ждать" },
  carry: {
    buy: "войти: купить спот и продать фьючерс",
    sell: "выйти: продать спот и выкупить фьючерс",
    hold: "держать позицию",
    wait: "ждать: ставка ниже порога входа",
  },
};

/** @param {string} direction */
export const gridDirection = (direction) => meta.gridDirections[direction] ?? meta.gridDirections.long;

/** @param {string} side */
export const sideName = (side) => (side === "short" ? "шорт" : "покупка");

const slashed = (/** @type {unknown[]} */ ...values) => values.join(" / ");
/** @type {(d: CheckResult, member: "total" | "cagr" | "maxDrawdown") => string} */
const againstHold = (d, member) => slashed(pct(d.strategy[member]), pct(d.hold[member]));

/** @param {CheckAnswer} d */
function nextAction(d) {
  if (d.weights && d.endAction === "hold") return `держать: доля монеты ${pct(d.endShare)}, в пределах допуска`;
  return ACTIONS[d.weights ? "weights" : d.side]?.[d.endAction] ?? "—";
}

/** @param {CheckAnswer} d */
function tradesLabel(d) {
  if (d.weights) return "Ребалансировок (считая первую покупку) / средняя доля монеты в счёте";
  return d.positionPct < 100
    ? `Число сделок / доля времени в рынке (в каждой сделке ${d.positionPct} % капитала)`
    : "Число сделок / доля времени в рынке";
}

/** @param {CheckAnswer} d */
function ideaFigures(d) {
  const borrows = d.side === "short" || d.leverage > 1;
  const yearsNeeded =
    (d.noTrades && "не определить: сделок не было") ||
    (d.yearsToSignificance == null ? "никогда (идея хуже эталона)" : fixed(d.yearsToSignificance, 1));
  return [
    ["Валюта отчёта", d.reportCcy],
    ["Доходность идеи / удержания", againstHold(d, "total")],
    ["Среднегодовая доходность идеи / удержания", againstHold(d, "cagr")],
    borrows && ["Направление / плечо", slashed(sideName(d.side), `${d.leverage}x`)],
    borrows && ["Ликвидаций (принудительных закрытий, счёт обнуляется)", d.liquidations ?? 0],
    ["Максимальная просадка (глубина падения от пика) идеи / удержания", againstHold(d, "maxDrawdown")],
    [tradesLabel(d), slashed(d.strategy.trades, pct(d.strategy.exposure))],
    [
      `t-статистика превосходства над эталоном «${d.benchmarkLabel}» (мера «насколько отличается от шума»)`,
      fixed(d.tExcess, 2),
      d.significant,
    ],
    [
      d.repeat
        ? `Планка значимости при ${d.attempts} уникальных попытках (эта настройка уже проверялась — повтор планку не поднял)`
        : `Планка значимости при ${d.attempts} уникальных попытках`,
      fixed(d.plank, 2),
    ],
    ["Лет данных / лет, нужных, чтобы отличить от удачи", slashed(fixed(d.years, 1), yearsNeeded)],
    ["Чувствительность к цене актива (бета)", fixed(d.beta, 2)],
    [NEXT_ACTION, nextAction(d)],
    d.endLiqPx != null && d.endLiqPx > 0 && ["Цена ликвидации текущей позиции", price(d.endLiqPx)],
  ];
}

/** @type {(d: GridAnswer | CarryAnswer) => Figure[]} */
const botSignificance = (d) => [
  [`t-статистика превосходства над эталоном «${d.benchmarkLabel}»`, fixed(d.tExcess, 2), d.significant],
  [
    d.repeat
      ? `Планка значимости при ${d.attempts} уникальных попытках (повтор — планку не поднял)`
      : `Планка значимости при ${d.attempts} уникальных попытках`,
    fixed(d.plank, 2),
  ],
];

/** @param {GridAnswer["grid"]} grid */
function futuresRisk(grid) {
  const reach = (/** @type {number | null | undefined} */ px) =>
    px ? `${sig6(px)} (${pct(px / (grid.lastPx ?? NaN) - 1)})` : "не наступит";
  return [
    [
      "Позиция к стоимости счёта (фактическое плечо): в среднем / максимум",
      slashed(`${fixed(grid.avgLev, 2)}x`, `${fixed(grid.maxLev, 2)}x`),
    ],
    grid.ruined && [
      "Ликвидация",
      `${dt(grid.liquidatedAt)} UTC, цена около ${sig6(grid.liquidationPx)}: вложение потеряно`,
      false,
    ],
    !grid.ruined &&
      !grid.stopped && [
        "Ликвидация на конец периода, если цена пойдёт в одну сторону и исполнит все заявки на пути",
        `вниз: ${reach(grid.liqDown)}; вверх: ${reach(grid.liqUp)}`,
      ],
  ];
}

/** @param {GridAnswer["grid"]} grid */
function gridEnd({ params, perp, direction, trailShifts, stopped, stoppedBy, ruined, orders }) {
  const resting = (/** @type {string} */ side) => orders.filter((order) => order.side === side).length;
  return [
    params.trailing && [
      perp && direction === "short" ? "Сдвигов сетки вниз (трейлинг)" : "Сдвигов сетки вверх (трейлинг)",
      trailShifts,
    ],
    stopped && !ruined && ["Сетка остановлена", stoppedBy === "stop" ? "по стоп-лоссу" : "по тейк-профиту"],
    [
      "Заявки на конец периода",
      stopped ? "нет (сетка остановлена)" : `${resting("buy")} на покупку, ${resting("sell")} на продажу`,
    ],
  ];
}

/** @param {GridAnswer} d */
function gridFigures(d) {
  const { grid } = d;
  const { params, quote, perp } = grid;
  const range = slashed(`${sig6(grid.lower)} — ${sig6(grid.upper)} ${quote}`, params.levels, percent(grid.stepPct, 2));
  return [
    ["Валюта отчёта", quote === d.reportCcy ? quote : `${d.reportCcy} (сетка торгует в ${quote}, итог пересчитан)`],
    perp && [
      "Фьючерсная сетка",
      `${gridDirection(grid.direction ?? "")}, плечо ${grid.leverage}x, комиссия ${grid.fee} % с каждой стороны`,
    ],
    ["Диапазон / уровней / шаг", joined(" ", range, params.mode === "pct" && "(от цены старта)")],
    ["Итог сетки / удержания монеты", againstHold(d, "total")],
    perp && ["Из итога: фандинг / все комиссии", slashed(pct(grid.funding), pct(-(grid.fees ?? NaN)))],
    [
      perp
        ? "Из итога: прибыль закрытых кругов / переоценка открытой позиции и стартовые издержки"
        : `Из итога сетки (в ${quote}): прибыль закрытых кругов / переоценка удерживаемых монет и стартовые издержки`,
      slashed(pct(grid.gridProfit), pct(grid.revaluation)),
    ],
    [
      "Кругов (покупка + продажа) за период",
      params.intrabar === "one" ? `${grid.rounds} (мягкий режим)` : `${grid.rounds} (строгий режим)`,
    ],
    [
      "Цена была в диапазоне / ниже / выше (доля свечей)",
      slashed(...[grid.inRangeShare, grid.belowShare, grid.aboveShare].map(pct0)),
    ],
    ["Максимальная просадка сетки / удержания", againstHold(d, "maxDrawdown")],
    ...botSignificance(d),
    ["Чувствительность к цене монеты (бета)", fixed(d.beta, 2)],
    ...(perp ? futuresRisk(grid) : []),
    ...gridEnd(grid),
  ];
}

/** @param {CarryAnswer} d */
function carryFigures(d) {
  const { carry } = d;
  return [
    ["Валюта отчёта", d.reportCcy],
    ["Итог carry / удержания монеты", againstHold(d, "total")],
    ["Среднегодовая доходность carry", pct(d.strategy.cagr)],
    [
      "Из итога (в USDT): фандинг / комиссии и проскальзывание / базис и прочее",
      slashed(...[carry.fundingIncome, -carry.feesPaid, carry.basisAndOther].map(pct)),
    ],
    ["Максимальная просадка carry / удержания", againstHold(d, "maxDrawdown")],
    carry.liquidations > 0 && ["Ликвидаций фьючерса", carry.liquidations, false],
    ["Доля времени в позиции / сделок", slashed(pct0(carry.exposure), carry.trades)],
    ...botSignificance(d),
    [
      "Средняя ставка фандинга на конец периода / за 7 дней, % годовых",
      slashed(fixed(carry.lastMa, 1), fixed(carry.apr7, 1)),
    ],
    [NEXT_ACTION, ACTIONS.carry[carry.action] ?? "—"],
  ];
}

/** @type {(d: CheckResult) => Figure[]} */
export function resultFigures(d) {
  const figures =
    (d.grid && gridFigures(d)) || (d.carry && carryFigures(d)) || ideaFigures(/** @type {CheckAnswer} */ (d));
  return /** @type {Figure[]} */ (figures.filter(Boolean));
}

/**
 * The name of what was checked, on the chart and in the benchmark table.
 * @param {Pick<CheckResult, "grid" | "carry">} d
 */
export function subjectName(d) {
  if (d.grid) return "Сетка";
  return d.carry ? "Carry" : "Идея";
}

/** @type {(d: CheckResult) => import("../charts/lines.js").Curve[]} */
export const resultCurves = (d) => [
  { key: "h", color: "--mut", label: "Удержание монеты" },
  ...(d.benchmark === "coin" ? [] : [{ key: "r", color: "--tx", label: d.benchmarkLabel }]),
  { key: "s", color: "--acc", label: subjectName(d) },
  ...(d.carry ? [] : [{ key: "d", color: "--fig-violet", label: d.grid ? "50/50 без сетки" : "Разбавленное" }]),
];

/**
 * A caution for a history too short to hold a crash like that of 2018. Binance, whose history is the longest, can be
 * chosen everywhere but in a browser tab that calculates by itself.
 * @type {(d: {years: number, tf: string}, binanceOffered: boolean) => string}
 */
export function historyHint(d, binanceOffered) {
  if (d.years >= 6) return "";
  const years = fixed(d.years, 1);
  if (!binanceOffered) {
    return `Проверка охватывает только ${years} лет: короткая история может не содержать обвалов вроде 2018 года, и результат с [[Плечо|плечом]] может оказаться совсем другим. История с 2017 года есть у Binance — он доступен в настольной программе.`;
  }
  return d.tf === "1D"
    ? `Проверка охватывает только ${years} лет. Проверьте на Binance с 2017 года (выберите биржу Binance): короткая история может не содержать обвалов вроде 2018 года, и результат с плечом может оказаться совсем другим.`
    : `Проверка охватывает только ${years} лет. Проверьте на Binance с 2017 года (выберите биржу Binance, свечу 1 день): короткая история может не содержать обвалов вроде 2018 года, и результат с плечом может оказаться совсем другим.`;
}
