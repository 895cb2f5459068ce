import { rates } from "../../sim/lending.js";
import {
  bars,
  C,
  callout,
  card,
  cards,
  chart,
  figure,
  grid,
  loopBack,
  note,
  pct,
  sampled,
  short,
  ticksAt,
  withPercent,
  withRisk,
  withVerdict,
} from "../draw.js";

const lendingScheme = () =>
  figure(
    "Заём под залог",
    "Протокол не знает заёмщика, поэтому залог всегда больше долга.",
    cards(
      [
        card("person", C.blue, "Заёмщик", "не хочет продавать свой ETH"),
        card("lock", C.violet, "Протокол", "держит залог и следит за его ценой"),
      ],
      { to: "залог: 1 ETH", back: "заём: $1000" },
    ),
    cards(
      [
        withVerdict(card(undefined, C.green, "ETH = $2000", `2000 × ${short(0.8)} ÷ 1000`), "здоровье 1,6"),
        withVerdict(card(undefined, C.gold, "ETH = $1500", `1500 × ${short(0.8)} ÷ 1000`), "здоровье 1,2"),
        withVerdict(card(undefined, C.red, "ETH = $1250", `1250 × ${short(0.8)} ÷ 1000`), "1,0: дальше ликвидация"),
      ],
      "→",
    ),
    note("Здоровье займа = стоимость залога × порог ликвидации ÷ долг. Порог 0,8 взят для примера."),
  );

/** @param {{u?: number | null}} args */
function ratesCurve({ u = null } = {}) {
  const sides = [
    { side: /** @type {const} */ ("borrow"), color: C.red, label: "платят заёмщики" },
    { side: /** @type {const} */ ("supply"), color: C.green, label: "получают вкладчики" },
  ];
  return figure(
    "Ставки в зависимости от загрузки пула",
    "Когда свободных денег в пуле остаётся мало, ставка резко растёт.",
    chart(
      sides.map(({ side, ...style }) => ({ pts: sampled(0, 1, 101, (x) => rates(x)[side]), ...style })),
      {
        ylab: "годовых",
        yfmt: pct,
        xticks: ticksAt([0, 0.2, 0.4, 0.6, 0.8, 1], pct),
        xlab: "загрузка пула",
        marks: u === null ? [] : sides.map(({ side, color }) => ({ x: u, y: rates(u)[side], color })),
      },
    ),
  );
}

const yieldSources = () =>
  figure(
    "Шесть источников доходности",
    "У любого дохода есть плательщик. Не можете его назвать — возможно, это вы.",
    grid(
      [
        withVerdict(card("bank", C.green, "Проценты по займам"), "платят заёмщики"),
        withVerdict(card("swap", C.green, "Комиссии пула"), "платят трейдеры"),
        withVerdict(card("shield", C.green, "Стейкинг"), "платит сеть: выпуск и комиссии"),
        withVerdict(card("chart", C.gold, "Фандинг"), "платят игроки с плечом"),
        withVerdict(card("gift", C.gold, "Награды в токенах"), "платят держатели токена"),
        withVerdict(card("alert", C.red, "Деньги новичков"), "платят пришедшие последними"),
      ],
      3,
    ),
  );

const staking = () =>
  figure(
    "Обычный и ликвидный стейкинг",
    "Ликвидный стейкинг даёт свободу распоряжаться вкладом и добавляет посредника.",
    cards(
      [
        card("person", C.blue, "Стейкинг", "монеты заперты, выход по очереди"),
        withRisk(card("shield", C.green, "Валидатор"), "риск: штраф за нарушение"),
      ],
      { to: "ETH", back: "награда" },
    ),
    cards(
      [
        card("person", C.blue, "Ликвидный стейкинг"),
        withRisk(card("code", C.violet, "Протокол"), "риск: код и цена расписки"),
        withRisk(card("shield", C.green, "Валидаторы"), "риск: штраф за нарушение"),
      ],
      [
        { to: "ETH", back: "токен-расписка" },
        { to: "ETH", back: "награда" },
      ],
    ),
  );

const BRIDGE_STEPS = [
  {
    headline: "Монета не может покинуть свою сеть. Мост выдаёт в другой сети расписку на неё.",
    wallet: 1,
    vault: 0,
    wrapped: 0,
  },
  { headline: "Настоящая монета запирается в хранилище моста.", wallet: 0, vault: 1, wrapped: 0 },
  { headline: "В другой сети мост выпускает обёрнутый токен, один к одному.", wallet: 0, vault: 1, wrapped: 1 },
  { headline: "Хранилище взломано: обёрнутый токен остался, но за ним ничего нет.", wallet: 0, vault: 0, wrapped: 1 },
];

function bridge({ step = 0 } = {}) {
  const { headline, wallet, vault, wrapped } = BRIDGE_STEPS[step];
  const hacked = wrapped > vault;
  /** @param {import("../draw/cards.js").Card} item @param {number} amount @param {string} text */
  const holding = (item, amount, text) => withVerdict({ ...item, color: amount ? item.color : C.dim }, text);
  return figure(
    "Мост: запереть и выпустить",
    headline,
    cards(
      [
        holding(card("wallet", C.green, "Ваш кошелёк", "сеть A"), wallet, `${wallet} ETH`),
        hacked
          ? withVerdict(card("alert", C.red, "Хранилище моста", "сеть A"), "взломано: 0 ETH")
          : holding(card("lock", C.violet, "Хранилище моста", "сеть A"), vault, `${vault} ETH`),
        holding(
          card("wallet", hacked ? C.red : C.green, "Ваш кошелёк", "сеть B"),
          wrapped,
          `обёрнутый ETH: ${wrapped}`,
        ),
      ],
      [{ to: "запереть" }, { to: "выпустить" }],
    ),
    note("Расписка стоит чего-то, только пока цело хранилище."),
  );
}

const oracleAttack = () =>
  figure(
    "Атака через оракул",
    "Если цену берут из мелкого пула, её можно ненадолго нарисовать.",
    loopBack(
      cards(
        [
          card("drop", C.gold, "Мелкий пул", "атакующий крупной покупкой задирает цену токена"),
          card("eye", C.violet, "Оракул", "передаёт завышенную цену как настоящую"),
          card("bank", C.red, "Заём", "под «дорогой» залог выдают настоящие деньги"),
        ],
        "→",
      ),
      "цена падает обратно, а заём никто не вернёт",
      C.red,
    ),
  );

/** The chance that at least one of independent risks comes true. @param {number[]} chances */
export const stackRisk = (chances) => 1 - chances.reduce((survival, chance) => survival * (1 - chance), 1);

const LAYERS = [
  { name: "Сеть", chance: 0.005 },
  { name: "Мост", chance: 0.03 },
  { name: "Контракт протокола", chance: 0.02 },
  { name: "Оракул", chance: 0.01 },
  { name: "Стейблкоин", chance: 0.01 },
  { name: "Ключи администратора", chance: 0.01 },
];

function riskStack() {
  const chances = LAYERS.map(({ chance }) => chance);
  const total = stackRisk(chances);
  const rows = LAYERS.map(({ name, chance }, i) => {
    const soFar = stackRisk(chances.slice(0, i + 1));
    return {
      label: `${name}: ${withPercent(short(chance * 100))}`,
      size: (300 * soFar) / total,
      value: pct(soFar, 1),
      color: soFar === total ? C.red : C.gold,
    };
  });
  return figure(
    "Риски слоёв складываются",
    "Каждый слой может сломаться. Полоса — шанс хотя бы одного сбоя за год, с учётом слоёв выше.",
    bars(rows, 200),
    callout(
      `Шесть небольших рисков вместе дают ${pct(total, 1)} в год. Вероятности условные, слои считаются независимыми.`,
    ),
  );
}

export default { lendingScheme, ratesCurve, yieldSources, staking, bridge, oracleAttack, riskStack };
