// What a grid's or a carry's result shows below its figures.

import { api } from "../api.js";
import { button, fill, h, options, runAction, table } from "../dom.js";
import { date, exchangeName, fixed, orDash, pct, pct0, percent, sig6 } from "../format.js";
import { sentences } from "../markup.js";
import { prose } from "../widgets.js";

/** How far the coarse candles' total may exceed the minute candles' before the model counts as too kind. */
const TOLERATED_GAP = 0.005;

/** @type {(text: string, reason?: string | null) => string} */
const withReason = (text, reason) => (reason ? `${text} (${reason})` : text);

/** @type {(event: {side: string, why?: string | null}) => string} */
export function gridDeal({ side, why }) {
  if (side === "liq") return "ликвидация";
  return withReason(side === "buy" ? "покупка" : "продажа", why);
}

/** A return, marked when it ended in a liquidation. @type {(ret: number, liquidated?: boolean) => string} */
export const outcome = (ret, liquidated) => (liquidated ? `${pct(ret)} (ликвидация)` : pct(ret));

/** One round earns hundredths of a percent of the whole investment. */
const percentOfInvestment = orDash((share) => percent(share * 100, 3));

/** @param {import("../../answers.js").GridMinutes} answer */
function minuteComparison(answer) {
  /** @type {(name: string, run: import("../../answers.js").MinuteRun) => import("../dom.js").Child[]} */
  const line = (name, run) => [
    name,
    run.bars,
    outcome(run.total, run.ruined),
    pct(run.gridProfit),
    pct(run.revaluation),
    run.rounds,
    pct(run.hold),
  ];
  const { coarse, minute } = answer[answer.chosen];
  const gap = coarse.total - minute.total;
  const inflated = gap > TOLERATED_GAP;
  const conclusion = sentences(
    `Окно ${date(coarse.from)} — ${date(coarse.to)}, результат в ${answer.quote}.`,
    `В выбранном режиме крупные [[Японская свеча|свечи]] дают ${pct(coarse.total)}, минутные ${pct(minute.total)}:`,
    inflated
      ? `модель на крупных [[Японская свеча|свечах]] завышает итог на ${fixed(gap * 100, 1)} [[п.п. (процентный пункт)|п.п.]]`
      : "заметного завышения на этом окне нет (на другом окне может быть иначе).",
    "Минутные [[Японская свеча|свечи]] тоже не знают порядка движения внутри минуты, но ошибка там гораздо меньше.",
  );
  return [
    table(
      ["Свечи", "Число", "Итог сетки", "Прибыль кругов", "Переоценка", "Кругов", "Удержание"],
      [
        line(`${answer.tf}, строго`, answer.strict.coarse),
        line("1 мин, строго", answer.strict.minute),
        line(`${answer.tf}, мягко`, answer.one.coarse),
        line("1 мин, мягко", answer.one.minute),
      ],
    ),
    h("p", { class: inflated ? "plain warn" : "help" }, conclusion),
  ];
}

/** @param {import("../../answers.js").GridAnswer} d @param {object | null} req */
function minuteCheck(d, req) {
  const spans = options([
    [30, "последние 30 дней"],
    [60, "последние 60 дней"],
  ]);
  const days = h("select", { "aria-label": "Окно сравнения" }, spans);
  const errorLine = h("p", { class: "err", role: "alert" });
  const answerBox = h("div", { id: "gridMinutes" });
  const compare = async () =>
    fill(answerBox, minuteComparison(await api("api/grid/minutes", { ...req, days: Number(days.value) })));
  const run = button(
    "Сравнить с минутными свечами",
    () => runAction(run, { busy: "Скачиваю минутные свечи… (до минуты)", errorLine }, compare),
    "sec",
  );
  return [
    h("h3", null, "Проверка модели на минутных свечах"),
    prose(
      `Те же параметры [[Сетка (грид-бот)|сетки]] на минутных [[Японская свеча|свечах]] ${exchangeName(d.exchange)} и на [[Японская свеча|свечах]] «${d.tf}» за одно и то же окно. Если на минутных итог заметно хуже, модель на крупных [[Японская свеча|свечах]] завышает результат и цифрам выше верить нельзя. Около 44–87 запросов к бирже (у синтетики вдвое больше), дальше из кэша; в журнал не пишется.`,
      "help",
    ),
    h("div", { class: "inline" }, days, run),
    errorLine,
    answerBox,
  ];
}

/** @type {(d: import("../../answers.js").GridAnswer, req: object | null) => import("../dom.js").Child} */
export function gridDetails(d, req) {
  const events = d.grid.lastEvents.map((event) => [
    event.time,
    gridDeal(event),
    sig6(event.px),
    percentOfInvestment(event.profit),
  ]);
  return [
    prose(
      "Прибыль кругов растёт почти всегда — это то, что показывает интерфейс [[Торговый бот|бота]]. Настоящий итог — с [[Переоценка|переоценкой]] монет, которые [[Сетка (грид-бот)|сетка]] держит: если цена ушла вниз, [[Сетка (грид-бот)|сетка]] купила монету по дороге и несёт её убыток.",
      "help",
    ),
    events.length > 0 && [
      h("h3", null, "Последние сделки сетки (прибыль круга — в доле всего вложения)"),
      table(["Время (UTC)", "Сделка", "Цена", "Прибыль круга"], events),
    ],
    minuteCheck(d, req),
  ];
}

/** @type {(d: import("../../answers.js").CarryAnswer) => import("../dom.js").Child} */
export function carryDetails({ carry }) {
  const years = carry.years.map(({ year, ret, inPos }) => [year, pct(ret), pct0(inPos)]);
  const trades = carry.trades10.map(({ from, to, open, why, ret }) => [
    date(from),
    open ? "открыта" : withReason(date(to), why),
    pct(ret),
  ]);
  return [
    h("h3", null, "По годам"),
    table(["Год", "Доходность carry", "Время в позиции"], years),
    prose(
      "[[Carry|Carry]] зарабатывает только в «горячем» рынке, когда [[Лонг|лонги]] переплачивают. В холодном рынке ставка ниже порога, и правило годами не входит — это свойство идеи, а не ошибка.",
      "help",
    ),
    trades.length > 0 && [h("h3", null, "Последние сделки"), table(["Вход", "Выход", "Результат"], trades)],
  ];
}
