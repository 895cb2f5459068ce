import { last } from "../../sim/maths.js";
import { DEMO_TRADES, realize } from "../../sim/tax.js";
import {
  bars,
  C,
  callout,
  card,
  cards,
  dollars,
  figure,
  legend,
  note,
  short,
  shownDate,
  table,
  tree,
  withVerdict,
} from "../draw.js";
import { COLUMNS, COUNTRIES, COUNTRIES_CHECKED } from "./countries.js";

const TONES = {
  g: { color: C.green, label: "мягче или надёжнее для частного лица" },
  y: { color: C.gold, label: "обычный налог или условия" },
  r: { color: C.red, label: "высокий налог, запрет или обмен данными" },
};

/** @param {import("./countries.js").Answer} answer */
const answerCell = ([text, tone]) => ({ text, color: TONES[tone].color });

/** @param {string} label @param {string} headline @param {import("../draw/panels.js").Panel} answers */
const overview = (label, headline, answers) =>
  figure(
    label,
    headline,
    answers,
    legend(Object.values(TONES)),
    note(
      `Обзор, а не консультация; проверено ${shownDate(COUNTRIES_CHECKED)} по источникам не новее середины 2026 года.`,
    ),
  );

function countryTable({ col = "gain" } = {}) {
  const rows = COUNTRIES.map((country) => [
    country.name,
    answerCell(country[/** @type {keyof typeof COLUMNS} */ (col)]),
  ]);
  return overview(
    "Один вопрос для десяти стран",
    COLUMNS[/** @type {keyof typeof COLUMNS} */ (col)],
    table([1, 3.3], null, rows),
  );
}

function countryCard({ id = "za" } = {}) {
  const country = COUNTRIES.find((row) => row.id === id) ?? COUNTRIES[0];
  const rows = Object.entries(COLUMNS).map(([col, question]) => [
    question,
    answerCell(country[/** @type {keyof typeof COLUMNS} */ (col)]),
  ]);
  return overview("Пять ответов для одной страны", country.name, table([4, 5], null, rows));
}

const taxEvents = () =>
  figure(
    "Что обычно облагается налогом",
    "Налог обычно возникает, когда вы расстаётесь с монетой или получаете её как доход.",
    cards([
      card(
        "coins",
        C.gold,
        "Обычно облагается",
        "продажа за деньги",
        "обмен монеты на монету",
        "оплата товара монетой",
        "награды и оплата труда в монетах",
      ),
      card(
        "wallet",
        C.green,
        "Обычно не облагается",
        "покупка за деньги",
        "хранение",
        "рост цены без продажи",
        "перевод между своими кошельками",
      ),
    ]),
    note("Исключения есть почти у каждой строки: сверяйтесь с правилами своей страны."),
  );

const capitalVsIncome = () =>
  figure(
    "Прирост капитала или доход",
    "Одна и та же прибыль может облагаться по-разному: важно, как вы её получили.",
    table(
      [2, 3, 3],
      ["", "Прирост капитала", "Доход"],
      [
        ["Цель", "вложить надолго", "заработать на обороте"],
        ["Сделки", "редкие", "частые, как работа"],
        ["Пример", "продажа после лет хранения", "торговля, майнинг, награды"],
        [
          "Ставка",
          { text: "часто ниже, бывают льготы", color: C.green },
          { text: "часто как у зарплаты", color: C.gold },
        ],
      ],
    ),
  );

/** @type {Record<string, string>} */
export const METHOD_NAMES = { fifo: "FIFO", lifo: "LIFO", avg: "средняя цена" };

function costMethods({ method = "fifo" } = {}) {
  const { sales, gain, left } = realize(DEMO_TRADES, method);
  const purchases = DEMO_TRADES.filter(({ side }) => side === "buy");
  const sale = last(sales);
  /** @param {import("../../sim/tax.js").TaxTrade} lot */
  const usedOf = ({ qty, price }) =>
    method === "avg" ? sale.qty / purchases.length : qty - (left.find((lot) => lot.price === price)?.qty ?? 0);
  const lots = purchases.map((lot) =>
    withVerdict(
      card(undefined, usedOf(lot) ? C.gold : C.dim, `1 BTC за ${dollars(lot.price)}`, `куплен в ${lot.year} году`),
      `списано: ${short(usedOf(lot))} BTC`,
    ),
  );
  const gains = Object.entries(METHOD_NAMES).map(([key, label]) => {
    const result = realize(DEMO_TRADES, key).gain;
    return { label, size: result / 160, value: dollars(result), color: key === method ? C.gold : C.dim };
  });
  return figure(
    "Какие покупки списываются при продаже",
    `Способ учёта: ${METHOD_NAMES[method]}. Облагаемая прибыль: ${dollars(gain)}.`,
    tree(
      cards(lots),
      cards([
        card(
          undefined,
          C.blue,
          `Продано ${short(sale.qty)} BTC по ${dollars(sale.price)}`,
          `выручка ${dollars(sale.proceeds)}, расходы ${dollars(sale.cost)}`,
        ),
      ]),
    ),
    bars(gains, 120),
  );
}

const carfTimeline = () =>
  figure(
    "Когда страны начинают собирать данные",
    "Площадки собирают данные о клиентах, а налоговые службы обмениваются ими на следующий год.",
    cards(
      [
        withVerdict(card("document", C.red, "2026", "Евросоюз, Великобритания, Япония, ЮАР"), "первый обмен в 2027"),
        withVerdict(
          card("document", C.gold, "2027", "ОАЭ, Сингапур; по планам — Гонконг и Швейцария"),
          "первый обмен в 2028",
        ),
        withVerdict(card("document", C.blue, "2028", "США, по сообщениям о планах"), "первый обмен в 2029"),
      ],
      "→",
    ),
    note("Сроки сдвигаются. Участие России не подтверждено: его нужно проверить."),
  );

const residence = () =>
  figure(
    "Налог определяет резидентство",
    "Налог обычно зависит от того, где живёте вы, а не от того, где зарегистрирована биржа.",
    cards(
      [
        card("globe", C.dim, "Биржа", "в стране B"),
        card("person", C.blue, "Вы", "резидент страны A"),
        card("bank", C.gold, "Налоговая", "страны A"),
      ],
      [{ to: "прибыль", back: "сделки" }, { to: "декларация и налог" }],
    ),
    callout("Страна биржи может сама передать сведения о ваших сделках стране вашего резидентства."),
  );

export default { countryTable, countryCard, taxEvents, capitalVsIncome, costMethods, carfTimeline, residence };
