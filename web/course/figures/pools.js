import { curvePoints, impermanentLoss, makePool, price, sandwich, swap } from "../../sim/amm.js";
import { sum } from "../../sim/maths.js";
import {
  bars,
  C,
  callout,
  card,
  cards,
  chart,
  figure,
  fmt,
  note,
  path,
  pct,
  roundTicks,
  sampled,
  short,
  ticksAt,
  withVerdict,
} from "../draw.js";

/** ETH and USDT. */
export const DEMO_POOL = makePool(100, 200000);

const poolScheme = () =>
  figure(
    "Устройство пула ликвидности",
    "В пуле нет заявок: трейдер меняется с запасом двух монет, а цену даёт их отношение.",
    cards(
      [
        card("coins", C.green, "Поставщики", "вносят обе монеты"),
        withVerdict(card("drop", C.blue, "Пул", "100 ETH", "200 000 USDT"), "цена: 2000"),
        card("person", C.gold, "Трейдер", "меняет одну на другую"),
      ],
      [
        { to: "ETH + USDT", back: "комиссии" },
        { to: "ETH", back: "USDT" },
      ],
    ),
  );

function ammCurve({ buyY = 0, pool = DEMO_POOL } = {}) {
  const { out, avgPrice, impact, pool: after } = swap(pool, "y", buyY);
  const [xmin, xmax] = [Math.min(0.4 * pool.x, 0.9 * after.x), 2 * pool.x];
  const curve = curvePoints(pool, 80, Math.max(2.6, pool.x / xmin)).filter(([x]) => x >= xmin && x <= xmax);
  const corners = [pool, { x: after.x, y: pool.y }, after];
  const marks = [{ ...pool, color: C.green, legend: `цена пула: ${short(price(pool), 2)}` }];
  if (buyY > 0) marks.push({ ...after, color: C.gold, legend: `после покупки: ${short(price(after), 2)}` });
  return figure(
    "Кривая пула x·y = k",
    buyY > 0
      ? `За ${fmt(buyY)} USDT получено ${fmt(out, 2)} ETH: средняя цена ${fmt(avgPrice)}, с комиссией это на ${pct(impact, 1)} выше цены пула.`
      : "Произведение запасов постоянно: любой обмен сдвигает пул вдоль этой кривой.",
    chart([{ pts: curve, label: "x·y = k" }], {
      xmin,
      xmax,
      ymin: 0,
      ylab: "USDT в пуле",
      xlab: "ETH в пуле",
      xticks: ticksAt(roundTicks(xmin, xmax)),
      marks,
      layer: ({ X, Y }) => [
        path(
          corners.map(({ x, y }) => [X(x), Y(y)]),
          { color: C.gold, dash: true, width: 1.3 },
        ),
      ],
    }),
  );
}

function ilCurve() {
  const ratioLabel = (/** @type {number} */ ratio) => (ratio < 1 ? `÷${fmt(1 / ratio)}` : `×${fmt(ratio)}`);
  const markAt = (/** @type {number} */ ratio) => ({
    x: Math.log10(ratio),
    y: impermanentLoss(ratio),
    label: `×${ratio}: ${pct(impermanentLoss(ratio), 1)}`,
  });
  return figure(
    "Непостоянные потери в зависимости от цены",
    "Куда бы ни ушла цена, доля в пуле отстаёт от простого удержания тех же монет.",
    chart(
      [
        {
          pts: sampled(-1, 1, 101, (x) => impermanentLoss(10 ** x)),
          color: C.red,
          fillTo: 0,
          label: "пул против удержания, без комиссий",
        },
      ],
      {
        yfmt: pct,
        xticks: [0.1, 0.25, 0.5, 1, 2, 4, 10].map((ratio) => [Math.log10(ratio), ratioLabel(ratio)]),
        xlab: "во сколько раз изменилась цена",
        marks: [2, 4].map((ratio) => ({ ...markAt(ratio), anchor: "end", dx: -8, dy: 16 })),
      },
    ),
  );
}

function sandwichAnim({ step = 0 } = {}) {
  const { clean, attacked, victimLoss, attackerProfit, prices } = sandwich(makePool(1000, 2e6), 100000, 60000);
  const headlines = [
    `Заявка на 100 000 USDT видна всем до исполнения. Без помех она дала бы ${fmt(clean, 2)} ETH.`,
    "Бот ставит свою покупку на 60 000 USDT перед вашей и поднимает цену.",
    `Ваша покупка проходит дороже: ${fmt(attacked, 2)} ETH, на ${pct(victimLoss, 1)} меньше.`,
    `Бот сразу продаёт купленное и забирает ${fmt(attackerProfit)} USDT.`,
  ];
  const stages = [
    card("eye", C.blue, "Заявка ждёт", "бот её видит"),
    card("robot", C.red, "Бот покупает", "60 000 USDT"),
    card("person", C.gold, "Вы покупаете", "100 000 USDT"),
    card("robot", C.red, "Бот продаёт", "всё купленное"),
  ];
  return figure(
    "Сэндвич-атака по шагам",
    headlines[step],
    cards(
      stages.map((stage, i) => ({ ...withVerdict(stage, `цена: ${fmt(prices[i])}`), faded: i > step })),
      "→",
    ),
    note("В пуле 1000 ETH и 2 000 000 USDT, комиссия 0,3 %. Внизу каждого шага — цена пула после него."),
  );
}

function routeSplit() {
  const amount = 40000;
  const pools = [DEMO_POOL, makePool(60, 120000), makePool(40, 80000)];
  const shares = pools.map((pool) => (amount * pool.y) / sum(pools.map(({ y }) => y)));
  const outs = pools.map((pool, i) => swap(pool, "y", shares[i]).out);
  const [alone, split] = [swap(pools[0], "y", amount).out, sum(outs)];
  /** @param {string} label @param {number} out @param {string} color */
  const route = (label, out, color) => ({ label, size: (330 * out) / split, value: `${fmt(out, 2)} ETH`, color });
  /** @param {{x: number, y: number}} pool @param {number} i */
  const poolCard = ({ x, y }, i) =>
    withVerdict(
      card("drop", C.blue, `Пул ${"ABC"[i]}`, `${fmt(x)} ETH / ${fmt(y)} USDT`),
      `${fmt(shares[i])} USDT → ${fmt(outs[i], 2)} ETH`,
    );
  return figure(
    "Обмен в одном пуле и по нескольким",
    "Покупка на 40 000 USDT: агрегатор делит её между пулами по их глубине.",
    cards(pools.map(poolCard)),
    bars([route("всё в пуле A", alone, C.gold), route("по трём пулам", split, C.green)], 140),
    callout(`Разделение даёт на ${pct(split / alone - 1, 1)} больше монет, без учёта платы за газ.`, C.green),
  );
}

export default { poolScheme, ammCurve, ilCurve, sandwichAnim, routeSplit };
