import { last, mean, rebase } from "../../sim/maths.js";
import { drawdowns } from "../../sim/ruin.js";
import { dca, equityFromPositions, rules } from "../../sim/ta.js";
import {
  byIndex,
  C,
  callout,
  card,
  cards,
  chart,
  dayIndex,
  dollars,
  figure,
  multiple,
  pct,
  table,
  ticksAt,
  withVerdict,
} from "../draw.js";
import { GROWTH, history, historyChart, holdingSeries, sourceNote, stretch } from "./prices.js";

/** @type {Record<string, string>} */
export const RULE_NAMES = {
  smaTrend: "тренд: SMA 200",
  donchian: "пробой: Дончиан 20/10",
  rsiRevert: "возврат: RSI 30/55",
};

/** A teaching rule over the whole history of BTC. @param {string} rule */
export function ruleStats(rule, fee = 0.001) {
  const { c } = history("btc");
  const pos = rules[/** @type {keyof typeof rules} */ (rule)](c);
  const { eq, trades } = equityFromPositions(c, pos, fee);
  const holdSeries = rebase(c);
  const [dd, holdDd] = [eq, holdSeries].map((curve) => drawdowns(curve).worst);
  return { eq, pos, trades, final: last(eq), hold: last(holdSeries), dd, holdDd, inMarket: mean(pos), holdSeries };
}

/** @param {number[]} pos */
function stretchesInMarket(pos) {
  const entries = [...pos.keys()].filter((day) => pos[day] && !pos[day - 1]);
  return entries.map((x1) => ({ x1, x2: pos.includes(0, x1) ? pos.indexOf(0, x1) : pos.length - 1 }));
}

function strategyOnBtc({ rule = "smaTrend", fee = 0.001 } = {}) {
  const { eq, pos, trades, final, hold, dd, holdDd, inMarket, holdSeries } = ruleStats(rule, fee);
  return figure(
    "Правило на истории BTC против удержания",
    `Правило: ${multiple(final)} при просадке ${pct(dd)}. Удержание: ${multiple(hold)} при просадке ${pct(holdDd)}. Сделок: ${trades}, в рынке ${pct(inMarket)} времени.`,
    historyChart(
      history("btc"),
      [holdingSeries(holdSeries), { pts: byIndex(eq), width: 1.6, label: RULE_NAMES[rule] }],
      {
        ...GROWTH,
        bands: stretchesInMarket(pos),
        keys: [{ label: "в рынке", color: C.green, shape: "band" }],
      },
    ),
    sourceNote(),
  );
}

/** Monthly purchases of BTC against the same total spent on the first day. */
export function dcaRun({ startYear = 2021, months = 24, amount = 100 } = {}) {
  const { t0, c } = history("btc");
  const start = dayIndex(t0, `${startYear}-01-01`);
  const end = Math.min(c.length - 1, start + Math.round(months * 30.44));
  const { invested, final, value } = dca(c, { start, end, amount });
  return {
    start,
    end,
    n: invested / amount,
    invested,
    dca: final,
    lump: (invested * c[end]) / c[start],
    series: value,
    c,
  };
}

function dcaVsLump({ startYear = 2021, months = 24 } = {}) {
  const { start, end, invested, dca: gradual, lump, series } = dcaRun({ startYear, months });
  const days = stretch(history("btc"), start, end + 1);
  const curves = [
    { pts: byIndex(series.map((day) => day.invested)), color: C.dim, width: 1.3, label: "вложено частями" },
    { pts: byIndex(series.map((day) => day.value)), width: 1.6, label: "DCA" },
    { pts: byIndex(rebase(days.c).map((growth) => growth * invested)), color: C.gold, width: 1.6, label: "всё сразу" },
  ];
  return figure(
    "Покупка частями и всё сразу",
    `BTC с января ${startYear} года, вложено ${dollars(invested)}. В конце: DCA — ${dollars(gradual)}, всё сразу — ${dollars(lump)}.`,
    historyChart(days, curves, { ymin: 0, yfmt: dollars }),
    sourceNote(),
  );
}

const GRID_PATH = [100, 103, 99, 104, 98, 101, 95, 91, 87, 84, 86, 82];
const GRID_LEVELS = [84, 88, 92, 96, 100, 104];

/** A share is bought where the price falls to a level, and sold where it rises to the level above. @param {number[]} prices */
function gridTrades(prices) {
  const held = new Set();
  return prices.slice(1).flatMap((price, day) => {
    const from = prices[day];
    const at = (/** @type {number} */ level) => ({ x: day + (level - from) / (price - from), y: level });
    return GRID_LEVELS.slice(0, -1).flatMap((level, i) => {
      const above = GRID_LEVELS[i + 1];
      if (price >= above && held.delete(level)) return { ...at(above), color: C.red };
      if (from <= level || price > level || held.has(level)) return [];
      held.add(level);
      return { ...at(level), color: C.green };
    });
  });
}

function gridMechanic({ step = 0 } = {}) {
  const prices = step ? GRID_PATH : GRID_PATH.slice(0, 6);
  return figure(
    "Сетка заявок в коридоре и при падении",
    step
      ? "Цена ушла вниз: сетка покупала на каждом уровне и ничего не продала."
      : "В коридоре сетка покупает на уровне и продаёт на уровень выше.",
    chart([{ pts: byIndex(prices), label: "цена" }], {
      xmax: GRID_PATH.length - 1,
      ymin: 80,
      ymax: 106,
      yticks: GRID_LEVELS,
      xticks: ticksAt([...GRID_PATH.keys()], (day) => String(day + 1)),
      xlab: "дни",
      marks: gridTrades(prices),
      keys: [
        { label: "покупка", color: C.green, shape: "dot" },
        { label: "продажа", color: C.red, shape: "dot" },
      ],
    }),
    step
      ? callout("Пять долей из шести теперь в монете, и каждая куплена дороже нынешней цены.", C.red)
      : callout("Каждая пара «купил — продал» приносит шаг сетки за вычетом комиссий.", C.green),
  );
}

const carryLegs = () =>
  figure(
    "Две ноги сделки на фандинге",
    "Две равные позиции гасят движение цены. Остаётся фандинг за вычетом издержек.",
    cards(
      [
        withVerdict(card("coins", C.green, "Лонг на споте", "цена выросла на 10 %"), "+$100"),
        withVerdict(card("document", C.red, "Шорт фьючерса", "цена выросла на 10 %"), "−$100"),
        withVerdict(card("clock", C.gold, "Фандинг", "минус комиссии"), "от цены: $0"),
      ],
      ["+", "="],
    ),
    callout(
      "Риски остаются: ставка меняет знак, шорт могут ликвидировать на росте, биржа может не вернуть деньги.",
      C.red,
    ),
  );

const hiddenBets = () =>
  figure(
    "Скрытые ставки семи механик",
    "В каждой механике спрятана ставка на то, как поведёт себя цена.",
    table(
      [4, 6, 6],
      ["Механика", "На что ставит", "Когда теряет"],
      [
        ["Удержание", "цена вырастет", "долгое падение"],
        ["DCA", "цена вырастет к концу срока", "монета не восстановилась"],
        ["Тренд", "движение продолжится", "боковик с ложными входами"],
        ["Возврат к среднему", "отклонение временное", "падение без отскока"],
        ["Сетка", "цена останется в коридоре", "выход из коридора вниз"],
        ["Пул ликвидности", "цена не уйдёт далеко", "сильный ход в любую сторону"],
        ["Сбор фандинга", "спрос на лонги сохранится", "ставка ниже нуля, резкий рост"],
      ],
    ),
  );

export default { strategyOnBtc, dcaVsLump, gridMechanic, carryLegs, hiddenBets };
