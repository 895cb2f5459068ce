import { agentBudget, auctionStats, dutchAuction, solverCosts } from "../../sim/agents.js";
import {
  bars,
  byIndex,
  C,
  callout,
  card,
  cards,
  chart,
  dollars,
  figure,
  fmt,
  line,
  note,
  pct,
  sampled,
  sequence,
  short,
  stack,
  table,
  ticksAt,
  withPercent,
} from "../draw.js";

const agentStack = () =>
  figure(
    "От владельца до сервисов",
    "Агент сам решает, за что платить, но только в границах, которые задал владелец.",
    cards(
      [
        card("person", C.green, "Владелец", "даёт цель и деньги"),
        card("shield", C.gold, "Правила", "лимиты и список адресов"),
        card("robot", C.violet, "Агент", "выбирает действия"),
        card("wallet", C.blue, "Кошелёк", "сверяет платёж с правилами"),
        card("globe", C.dim, "Сервисы", "данные, расчёты, обмен"),
      ],
      "→",
    ),
    callout("Агента можно уговорить нарушить лимит из его задания. Кошелёк уговорить нельзя."),
  );

const aaFlow = () =>
  figure(
    "Абстракция счёта",
    "Умный счёт сам решает, какую операцию считать разрешённой (ERC-4337).",
    cards(
      [
        card("robot", C.violet, "Операция", "подписана ключом с лимитом"),
        card("layers", C.blue, "Сборщик", "объединяет операции в транзакцию"),
        card("code", C.blue, "EntryPoint", "общий контракт; газ может оплатить спонсор"),
        card("shield", C.green, "Умный счёт", "проверяет правила и исполняет"),
      ],
      "→",
    ),
    callout(
      "EIP-7702 позволяет обычному адресу подключить такой код. Подключённый код получает полную власть над счётом.",
    ),
  );

const PAYMENT = [
  {
    from: 0,
    to: 1,
    text: "запрос данных",
    headline: "Агент обращается к платному сервису, без регистрации и подписки.",
  },
  {
    from: 1,
    to: 0,
    text: "402: цена и адрес",
    headline: "Сервис отвечает кодом 402 «Нужна оплата» и называет условия.",
  },
  {
    from: 0,
    to: 1,
    text: "запрос с подписью платежа",
    headline: "Агент сверяет цену с лимитами и повторяет запрос с подписанным платежом.",
  },
  { from: 1, to: 2, text: "проверка и перевод", headline: "Сервис проверяет подпись и проводит платёж в сети." },
  { from: 1, to: 0, text: "200: данные и квитанция", headline: "Оплата прошла: агент получает ответ." },
];

function payFlow({ step = 0 } = {}) {
  const parties = cards([
    card("robot", C.violet, "Агент"),
    card("globe", C.blue, "Сервис"),
    card("block", C.green, "Блокчейн"),
  ]);
  return figure(
    "Оплата запроса через код 402",
    PAYMENT[step].headline,
    stack([parties, sequence(parties.centres, PAYMENT, step)], 0),
  );
}

function feeCompare() {
  const payment = 0.01;
  const rows = [
    { label: "карта: 2,9 % + $0,30", fee: 0.029 * payment + 0.3, color: C.red },
    { label: "стейблкоин на втором уровне", fee: 0.001, color: C.gold },
    { label: "он же, 100 платежей одним пакетом", fee: 0.001 / 100, color: C.green },
  ].map(({ fee, ...row }) => ({
    ...row,
    size: Math.max(4, (330 * (Math.log10(fee) + 6)) / 6),
    value: `$${fee < 0.1 ? short(fee, 5) : fmt(fee, 2)} (${withPercent(short((100 * fee) / payment, 1))})`,
  }));
  return figure(
    "Цена платежа в один цент",
    "Сколько стоит провести платёж в один цент. В скобках — доля от самого платежа.",
    bars(rows, 150),
    note("Тарифы взяты для примера, шкала логарифмическая."),
  );
}

function limitsChart({ attackRate = 0.1, perTx = 2, daily = 10, allowlist = true, seed = 1 } = {}) {
  const { free, limited, total } = agentBudget({ attackRate, perTx, daily, allowlist, seed });
  const series = [
    { pts: byIndex(free.path), color: C.red, label: "без лимитов" },
    { pts: byIndex(limited.path), color: C.green, label: "с лимитами" },
  ];
  return figure(
    "Баланс агента с лимитами и без них",
    `Поддельных счетов за месяц: ${free.attacks}. Украдено без лимитов: ${dollars(free.stolen)}, с лимитами: ${dollars(limited.stolen)}.`,
    chart(series, {
      ymin: 0,
      yfmt: dollars,
      ylab: "баланс агента",
      xticks: ticksAt([0, 5, 10, 15, 20, 25, 30]),
      xlab: "дни",
    }),
    note(`Цена защиты: лимиты отклонили честных платежей ${limited.refused} из ${total}.`),
  );
}

function auctionChart({ n = 5, seed = 3 } = {}) {
  const costs = solverCosts(n, seed);
  const { step, price, winner } = dutchAuction({ costs });
  /** @param {import("../draw/plot.js").Scales} scales @param {number} cost @param {number} i */
  const limit = ({ X, Y }, cost, i) =>
    line(
      X(0),
      Y(1 - cost),
      X(100),
      Y(1 - cost),
      i === winner ? { color: C.green, width: 1.6 } : { color: C.violet, opacity: 0.45 },
    );
  return figure(
    "Голландский аукцион исполнителей",
    `Исполнителей: ${n}. Сделка прошла по ${pct(price ?? NaN, 2)} рыночной цены.`,
    chart([{ pts: sampled(0, 100, 2, (at) => 1.01 - (0.04 * at) / 100), label: "цена предложения" }], {
      yfmt: pct,
      xticks: ticksAt([0, 20, 40, 60, 80, 100]),
      xlab: "шаги аукциона",
      keys: [
        { label: "предел победителя", color: C.green },
        ...(n > 1 ? [{ label: "пределы соперников", color: C.violet }] : []),
      ],
      layer: (scales) => costs.map((cost, i) => limit(scales, cost, i)),
      marks: step === null ? [] : [{ x: step, y: price, legend: "сделка" }],
    }),
  );
}

function auctionVsAmm() {
  const crowds = [1, 2, 3, 5, 10, 20];
  const stats = crowds.map((n) => auctionStats(n));
  const pts = byIndex(stats.map(({ avg }) => avg ?? NaN));
  const { direct } = stats[0];
  return figure(
    "Аукцион против прямого обмена в пуле",
    "Средняя цена продажи за 200 аукционов: выгоду даёт не сам аукцион, а конкуренция.",
    chart([{ pts, label: "аукцион, доля рыночной цены" }], {
      xmin: -0.4,
      xmax: crowds.length - 0.6,
      yticks: [0.97, 0.98, 0.99, 1],
      ymin: 0.967,
      ymax: 1.003,
      yfmt: pct,
      xticks: crowds.map((n, i) => [i, String(n)]),
      xlab: "число исполнителей",
      hlines: [{ y: direct, color: C.gold, label: `прямой обмен в пуле: ${pct(direct, 1)}` }],
      marks: pts.map(([x, y]) => ({
        x,
        y,
        color: y > direct ? C.green : C.red,
        label: pct(y, 2),
        ...(x ? { anchor: "middle", dx: 0, dy: -11 } : { dx: 12, dy: 4 }),
      })),
    }),
  );
}

const responsibility = () =>
  figure(
    "Кто несёт убытки агента",
    "Агент ошибся и потерял деньги. Сам он не отвечает ни за что.",
    table(
      [2, 4],
      ["Участник", "Чего от него ждать"],
      [
        ["Автор модели", { text: "условия использования обычно исключают возмещение", color: C.dim }],
        ["Разработчик агента", { text: "отвечает в пределах договора, если договор есть", color: C.gold }],
        ["Сервис-получатель", { text: "может вернуть деньги, но мошенник не вернёт", color: C.gold }],
        ["Блокчейн", { text: "подпись верна, перевод не отменяется", color: C.dim }],
        ["Владелец", { text: "обычно убыток остаётся у него", color: C.red }],
      ],
    ),
    note("Общая картина, а не юридическая консультация: правила зависят от страны и договора."),
  );

export default { agentStack, aaFlow, payFlow, feeCompare, limitsChart, auctionChart, auctionVsAmm, responsibility };
