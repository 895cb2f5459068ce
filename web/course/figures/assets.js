import { breakeven, payoff } from "../../sim/option.js";
import { drawdowns } from "../../sim/ruin.js";
import {
  area,
  bars,
  C,
  card,
  cards,
  chart,
  figure,
  fmt,
  loopBack,
  note,
  pct,
  roundTicks,
  sampled,
  short,
  ticksAt,
  withRisk,
} from "../draw.js";
import { COINS, history, sourceNote } from "./prices.js";

/** @type {Record<string, (premium: string) => string>} */
const OPTION_HEADLINES = {
  "long call": (premium) => `Купленный колл: потеря не больше премии (${premium}), прибыль растёт с ценой.`,
  "short call": (premium) => `Проданный колл: доход не больше премии (${premium}), убыток ничем не ограничен.`,
  "long put": (premium) => `Купленный пут: потеря не больше премии (${premium}), прибыль растёт при падении цены.`,
  "short put": (premium) => `Проданный пут: доход не больше премии (${premium}), убыток растёт при падении цены.`,
};

function optionPayoff({ type = "call", side = "long", strike = 100, premium = 6, spot = 100 } = {}) {
  const option = { type, side, strike, premium };
  const [xmin, xmax] = [0.6 * strike, 1.4 * strike];
  const pts = sampled(xmin, xmax, 81, (price) => payoff(option, price));
  /** @param {(a: number, b: number) => number} keep @param {string} color */
  const zone = (keep, color) => ({ pts: pts.map(([x, y]) => [x, keep(0, y)]), color, width: 0, fillTo: 0 });
  const marks = [
    { x: breakeven(option), y: 0, legend: `безубыточность: ${short(breakeven(option), 2)}` },
    { x: spot, y: payoff(option, spot), color: C.violet, legend: `цена сейчас: ${short(spot, 2)}` },
  ];
  return figure(
    "Результат опциона в день экспирации",
    OPTION_HEADLINES[`${side} ${type}`](short(premium, 2)),
    chart([zone(Math.max, C.green), zone(Math.min, C.red), { pts, label: "прибыль или убыток" }], {
      xticks: ticksAt(roundTicks(xmin, xmax)),
      xlab: "цена монеты в день экспирации",
      hlines: [{ y: 0 }],
      marks: marks.filter(({ x }) => x >= xmin && x <= xmax),
    }),
  );
}

function tokenSupply() {
  const circulating = (/** @type {number} */ month) =>
    150 + Math.min(250, 5.2 * month) + (month >= 12 ? Math.min(600, 25 * (month - 11)) : 0);
  return figure(
    "Токены в обращении по месяцам",
    "На старте в обращении 15 % токенов. Остальные выйдут на рынок за четыре года.",
    chart([{ pts: sampled(0, 48, 49, circulating), fillTo: 0, label: "в обращении, млн токенов" }], {
      ymin: 0,
      xticks: ticksAt([0, 12, 24, 36, 48]),
      xlab: "месяцы после запуска",
      hlines: [{ y: 1000, color: C.red, label: "полный выпуск" }],
      marks: [{ x: 12, y: circulating(12), legend: "начало разблокировок команды и фондов" }],
    }),
    note("Условный токен: график взят для примера."),
  );
}

function coinDrawdowns() {
  const rows = COINS.map((coin) => {
    const { worst } = drawdowns(history(coin).c);
    return { label: coin.toUpperCase(), size: -440 * worst, value: pct(worst), color: C.red };
  });
  return figure(
    "Худшие падения четырёх монет",
    "Худшее падение от вершины за всю историю ряда, по ценам закрытия.",
    bars(rows, 50),
    sourceNote(),
  );
}

const rwaChain = () =>
  figure(
    "Цепочка от реального актива до токена",
    "Токен реального актива — право требования. Он надёжен настолько, насколько надёжно слабейшее звено.",
    loopBack(
      cards(
        [
          withRisk(card("home", C.green, "Актив", "облигации, золото, дом"), "он существует?"),
          withRisk(card("bank", C.blue, "Хранитель", "держит актив"), "кто его проверяет?"),
          withRisk(card("document", C.violet, "Эмитент", "выпускает токены"), "что при банкротстве?"),
          withRisk(card("coins", C.gold, "Токен", "запись в блокчейне"), "кто может погасить?"),
        ],
        "→",
      ),
      "путь обратно к активу идёт через договоры и суд",
    ),
  );

function basisConverge() {
  const spotAt = (/** @type {number} */ day) => 100 * (1 + 0.04 * Math.sin(day / 9) + 0.0006 * day);
  const spot = sampled(0, 90, 91, spotAt);
  const future = sampled(0, 90, 91, (day) => spotAt(day) * (1 + 0.025 * (1 - day / 90)));
  return figure(
    "Срочный фьючерс сходится со спотом",
    `Фьючерс начинает на ${fmt(future[0][1] - spot[0][1], 1)} % дороже спота, а к экспирации разница исчезает.`,
    chart(
      [
        { pts: spot, label: "спот" },
        { pts: future, color: C.gold, label: "срочный фьючерс" },
      ],
      {
        xticks: ticksAt([0, 15, 30, 45, 60, 75, 90]),
        xlab: "дни",
        keys: [{ label: "базис", color: C.gold, shape: "band" }],
        layer: ({ X, Y }) => [
          area(
            [...spot, ...[...future].reverse()].map(([x, y]) => [X(x), Y(y)]),
            C.gold,
            0.2,
          ),
        ],
        marks: [{ x: 90, y: spotAt(90), color: C.green, legend: "экспирация" }],
      },
    ),
  );
}

export default { optionPayoff, tokenSupply, coinDrawdowns, rwaChain, basisConverge };
