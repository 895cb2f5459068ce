import {
  bars,
  byIndex,
  C,
  card,
  cards,
  dateAt,
  dayIndex,
  dollars,
  figure,
  note,
  pct,
  short,
  shownDate,
  table,
  tree,
  withVerdict,
} from "../draw.js";
import { history, historyChart, sourceNote, stretch } from "./prices.js";

const valueAccrual = () =>
  figure(
    "Куда уходит выручка протокола",
    "Протокол может зарабатывать, а его токен — не получать ничего.",
    tree(
      cards([card(undefined, C.blue, "Комиссии пользователей")]),
      cards([
        withVerdict(card("drop", C.dim, "Поставщикам", "плата за капитал"), "токену: ничего", C.red),
        withVerdict(card("bank", C.gold, "В казну", "тратят по голосованию"), "токену: возможно"),
        withVerdict(card("flame", C.green, "На выкуп", "токенов становится меньше"), "токену: косвенно"),
        withVerdict(card("coins", C.green, "Держателям", "доля выручки"), "токену: напрямую"),
      ]),
    ),
  );

const ISSUANCE = [
  { label: "монета с халвингами", percent: 0.8 },
  { label: "сеть со сжиганием", percent: 0.5 },
  { label: "сеть со стейкингом", percent: 5 },
  { label: "токен в год разблокировок", percent: 40 },
  { label: "токен наград за фарминг", percent: 150 },
];

function dilution() {
  const rows = ISSUANCE.map(({ label, percent }) => ({
    label,
    size: Math.min(260, 120 * Math.log10(1 + percent)),
    value: `+${short(percent)} % в год`,
    color: percent <= 3 ? C.green : percent <= 20 ? C.gold : C.red,
  }));
  return figure(
    "Годовой выпуск новых токенов",
    "Чтобы цена хотя бы стояла на месте, спрос должен расти так же быстро, как выпуск.",
    bars(rows, 180),
    note("Условные примеры. Шкала логарифмическая: на деле разница ещё больше."),
  );
}

function priceVsNetwork() {
  const btc = history("btc");
  const days = stretch(btc, dayIndex(btc.t0, "2021-01-01"), dayIndex(btc.t0, "2023-12-31") + 1);
  const { t0, c } = days;
  const top = c.indexOf(Math.max(...c));
  const bottom = c.indexOf(Math.min(...c.slice(top)), top);
  /** @param {number} day @param {string} color */
  const markAt = (day, color) => ({
    x: day,
    y: c[day],
    color,
    legend: `${shownDate(dateAt(t0, day))}: ${dollars(c[day])}`,
  });
  return figure(
    "Цена BTC в 2021–2023 годах",
    `Ряд цен BTC за 2021–2023 годы: от максимума до минимума цена упала на ${pct(1 - c[bottom] / c[top])}.`,
    historyChart(days, [{ pts: byIndex(c), width: 1.5, fillTo: 0, label: "BTC" }], {
      ymin: 0,
      yfmt: dollars,
      marks: [markAt(top, C.green), markAt(bottom, C.red)],
    }),
    sourceNote(),
  );
}

const onchainPitfalls = () =>
  figure(
    "Ончейн-метрики и их ловушки",
    "Записи в блокчейне точны. Ошибаются в том, что они значат.",
    table(
      [2, 4],
      ["Метрика", "Как она обманывает"],
      [
        ["Активные адреса", "один человек может завести тысячи адресов"],
        ["Число транзакций", "в дешёвой сети их создают боты"],
        ["Объём торгов", "его рисуют сделками с самим собой"],
        ["TVL", "растёт вместе с ценой, а один вклад считается дважды"],
        ["Приток на биржи", "биржа могла переложить монеты между своими адресами"],
        ["Крупные держатели", "за большим адресом часто стоят клиенты биржи или моста"],
      ],
    ),
  );

export default { valueAccrual, dilution, priceVsNetwork, onchainPitfalls };
