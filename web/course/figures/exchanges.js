import { leveredPath, makeBook, marketOrder } from "../../sim/market.js";
import { clamp, compound, last, rng, sum, times } from "../../sim/maths.js";
import {
  byIndex,
  C,
  callout,
  card,
  cards,
  chart,
  dollars,
  figure,
  fmt,
  LEFT,
  line,
  note,
  panel,
  RIGHT,
  rect,
  sampled,
  short,
  signedPct,
  stack,
  table,
  ticksAt,
  tree,
  txt,
} from "../draw.js";

export const DEMO_BOOK = { mid: 100, spread: 0.02, tick: 0.01, levels: 8, size: 1, seed: 5 };

const ROW = 18;
const BARS_X = 230;

/**
 * `levels` are drawn top down; each is [price, quantity, the part of it that was bought].
 * @param {number[][]} levels @param {string} color @param {number} scale @param {string[]} texts the title, then captions
 */
function bookSide(levels, color, scale, [title, ...captions]) {
  const rows = levels.flatMap(([price, quantity, taken = 0], i) => [
    txt(BARS_X - 10, i * ROW + 12, fmt(price, 2), { size: 12, color, anchor: "end" }),
    rect(BARS_X, i * ROW, quantity * scale, 15, { fill: color, opacity: 0.35, radius: 2 }),
    taken > 0 ? rect(BARS_X, i * ROW, taken * scale, 15, { fill: C.gold, radius: 2 }) : "",
    txt(BARS_X + quantity * scale + 5, i * ROW + 12, fmt(quantity, 2), { size: 11, color: C.dim }),
  ]);
  const described = captions.map((caption, i) => txt(LEFT, 66 + i * 17, caption, { size: 12, color: C.dim }));
  return panel(levels.length * ROW - 3, rows, txt(LEFT, 46, title, { size: 14, color, weight: 500 }), described);
}

function orderBook({ buy = 0, book = DEMO_BOOK } = {}) {
  const { bids, asks } = makeBook(book);
  const { avgPrice, slipBps, levelsUsed } = marketOrder({ bids, asks }, "buy", buy);
  const scale = 320 / Math.max(...[...bids, ...asks].map(([, quantity]) => quantity));
  const boughtAt = (/** @type {number} */ i) =>
    clamp(buy - sum(asks.slice(0, i).map(([, quantity]) => quantity)), 0, asks[i][1]);
  const offers = asks.map((level, i) => [...level, boughtAt(i)]).reverse();
  const spread = panel(
    20,
    buy > 0 && txt(LEFT, -22, `съедено уровней: ${levelsUsed}`, { size: 12, color: C.gold, weight: 500 }),
    txt(95, 14, "спред", { size: 12, color: C.dim, anchor: "end" }),
    line(100, 10, RIGHT, 10, { color: C.dim, dash: true }),
  );
  return figure(
    "Стакан заявок с подсветкой исполненной рыночной заявки",
    buy > 0
      ? `Рыночная покупка ${fmt(buy, 1)} монеты: средняя цена ${fmt(avgPrice, 3)}, проскальзывание ${fmt(slipBps, 1)} б.п.`
      : "Стакан: заявки на продажу (выше) и на покупку (ниже). Между ними — спред.",
    stack(
      [
        bookSide(offers, C.red, scale, ["Продают", "лимитные заявки", "ждут покупателя"]),
        spread,
        bookSide(bids, C.green, scale, ["Покупают", "лимитные заявки", "ждут продавца"]),
      ],
      0,
    ),
  );
}

function feeDrag() {
  const series = [
    { cost: 0.0004, color: C.green },
    { cost: 0.0011, color: C.gold },
    { cost: 0.002, color: C.red },
  ].map(({ cost, color }) => {
    const pts = sampled(0, 500, 51, (trips) => 100 * (1 - cost) ** trips);
    return { pts, color, label: `${short(cost * 100)} % за круг` };
  });
  return figure(
    "Как комиссии съедают счёт",
    "Что останется от $100, если идея не даёт ни прибыли, ни убытка, а комиссии идут.",
    chart(series, {
      yticks: [0, 25, 50, 75, 100],
      yfmt: dollars,
      xticks: ticksAt([0, 100, 200, 300, 400, 500]),
      xlab: "кругов «купил — продал»",
      marks: series.map(({ pts, color }) => ({
        x: 500,
        y: last(pts)[1],
        color,
        label: dollars(last(pts)[1]),
        anchor: "end",
        dx: 0,
        dy: -10,
      })),
    }),
  );
}

const perpFunding = () =>
  figure(
    "Фандинг возвращает цену фьючерса к споту",
    "У бессрочного фьючерса нет даты расчёта: возле спота его держит фандинг.",
    tree(
      cards([
        card(undefined, C.green, "Фьючерс дороже спота", "ставка положительная"),
        card(undefined, C.red, "Фьючерс дешевле спота", "ставка отрицательная"),
      ]),
      cards([
        card("coins", C.green, "Лонги платят шортам", "покупать невыгодно, цену тянет вниз"),
        card("coins", C.red, "Шорты платят лонгам", "продавать невыгодно, цену тянет вверх"),
      ]),
      cards([card(undefined, C.blue, "Цена фьючерса возвращается к споту")]),
    ),
  );

/** 120 days that end higher than they began, with a two-week dip on the way. */
export function demoPath() {
  const random = rng(122);
  const drift = (/** @type {number} */ day) => (day >= 31 && day <= 44 ? -0.007 : 0.0012);
  return compound(times(119, (i) => 1 + (random() - 0.5) * 0.03 + drift(i + 1))).map((value) => 100 * value);
}

function leverPath({ lev = 2 } = {}) {
  const prices = demoPath();
  const { equity, liqAt, liqPrice } = leveredPath(prices, { lev });
  const frame = { x0: 62, h: 100, xmax: prices.length - 1 };
  const liquidation = (/** @type {(x: number) => number} */ y) =>
    liqAt === null ? [] : [{ x: liqAt, y: y(liqAt), color: C.red }];
  const inSight = liqPrice > 0.85 * Math.min(...prices);
  return figure(
    "Цена и результат позиции с плечом",
    `Лонг с плечом ${lev}x: вход по 100, ликвидация при цене ${fmt(liqPrice, 1)}.`,
    chart([{ pts: byIndex(prices), label: "цена" }], {
      ...frame,
      hlines: inSight ? [{ y: liqPrice, color: C.red, label: "цена ликвидации" }] : [],
      marks: liquidation((day) => prices[day]),
    }),
    chart(
      [
        {
          pts: byIndex(equity.map((value) => Math.max(-1, value))),
          color: C.violet,
          fillTo: 0,
          label: "результат на маржу",
        },
      ],
      {
        ...frame,
        ymin: -1,
        yfmt: signedPct,
        xticks: ticksAt([0, 20, 40, 60, 80, 100]),
        xlab: "дни",
        marks: liquidation(() => -1),
      },
    ),
    liqAt === null
      ? callout(
          `Позиция пережила спад. Цена за весь срок: ${signedPct(last(prices) / 100 - 1)}, результат на маржу: ${signedPct(last(equity))}.`,
          C.green,
        )
      : callout(
          `Ликвидация на день ${liqAt}: маржа потеряна. Цена за весь срок: ${signedPct(last(prices) / 100 - 1)}, но позиции уже нет.`,
          C.red,
        ),
  );
}

const marketsCompare = () =>
  figure(
    "Спот, срочный и бессрочный фьючерс",
    "Три рынка одной монеты: цены близки, а права и риски разные.",
    table(
      [4, 4, 5, 5],
      ["", "Спот", "Срочный фьючерс", "Бессрочный фьючерс"],
      [
        ["Что у вас", "сама монета", "контракт на цену", "контракт на цену"],
        ["Срок", "не ограничен", "до экспирации", "не ограничен"],
        ["Цена ожидания", "нет", "разница со спотом", "фандинг"],
        [
          "Ликвидация",
          { text: "нет", color: C.green },
          { text: "возможна", color: C.red },
          { text: "возможна", color: C.red },
        ],
      ],
    ),
    note("Спот здесь — покупка на свои деньги, без займа у биржи."),
  );

export default { orderBook, feeDrag, perpFunding, leverPath, marketsCompare };
