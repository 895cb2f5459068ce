import { rng, times } from "../../sim/maths.js";
import {
  box,
  C,
  callout,
  card,
  cards,
  figure,
  grid,
  INNER,
  LEFT,
  loopBack,
  note,
  panel,
  rect,
  tag,
  txt,
  withRisk,
  withVerdict,
} from "../draw.js";

const custody = () =>
  figure(
    "Хранение на бирже и самостоятельное хранение",
    "Монетами распоряжается тот, у кого ключи.",
    cards([
      withRisk(
        card(
          "bank",
          C.gold,
          "Ключи у биржи",
          "у вас — запись на счёте и обещание вернуть",
          "забытый пароль восстановит поддержка",
        ),
        "риск: взлом, банкротство, заморозка счёта",
      ),
      withRisk(
        card(
          "key",
          C.blue,
          "Ключи у вас",
          "переводы подписываете только вы",
          "потерянную сид-фразу не восстановит никто",
        ),
        "риск: своя ошибка, кража фразы, обман",
      ),
    ]),
  );

const keyDerivation = () =>
  figure(
    "От сид-фразы к адресам",
    "Из одной фразы вычисляются все ключи и адреса кошелька.",
    loopBack(
      cards(
        [
          withVerdict(card("document", C.red, "Сид-фраза", "12 или 24 слова"), "секрет"),
          withVerdict(card("key", C.red, "Приватные ключи", "ставят подпись"), "секрет"),
          withVerdict(card("check", C.green, "Публичные ключи", "проверяют подпись"), "не секрет"),
          withVerdict(card("wallet", C.green, "Адреса", "принимают переводы"), "не секрет"),
        ],
        "→",
      ),
      "× обратного пути нет: по адресу ключ не вычислить",
      C.red,
    ),
  );

const APPROVAL_STEPS = [
  {
    headline: "Вы хотите обменять 100 USDT, и сайт просит разрешение на токен.",
    balance: "5 000",
    link: { back: "просит подпись" },
    state: "разрешения нет",
    color: C.blue,
  },
  {
    headline: "Вы подписываете разрешение без лимита. Деньги пока на месте.",
    balance: "5 000",
    link: { to: "разрешение" },
    state: "может взять: сколько угодно",
    color: C.gold,
  },
  {
    headline: "Обмен прошёл, списано 100 USDT. Разрешение продолжает действовать.",
    balance: "4 900",
    link: { to: "100 USDT" },
    state: "может взять: сколько угодно",
    color: C.gold,
  },
  {
    headline: "Контракт взломан: остаток уходит без новой подписи.",
    balance: "0",
    link: { to: "4 900 USDT" },
    state: "в руках злоумышленника",
    color: C.red,
  },
];

function approval({ step = 0 } = {}) {
  const { headline, balance, link, state, color } = APPROVAL_STEPS[step];
  const robbed = step === 3;
  return figure(
    "Разрешение без лимита и его последствия",
    headline,
    cards(
      [
        withVerdict(card("wallet", robbed ? C.red : C.green, "Ваш кошелёк", "баланс"), `${balance} USDT`),
        withVerdict(card(robbed ? "alert" : "code", color, "Контракт", "доступ к вашим USDT"), state),
      ],
      link,
    ),
    callout("Защита: разрешать только нужную сумму и отзывать старые разрешения.", C.green),
  );
}

const scams = () =>
  figure(
    "Шесть схем обмана",
    "Схемы разные, приёмы общие: спешка, лёгкие деньги и просьба что-то подписать.",
    grid(
      [
        card("globe", C.red, "Фишинг", "копия сайта просит сид-фразу или подпись"),
        card("chat", C.red, "Ложная поддержка", "пишет первой и предлагает «спасти» деньги"),
        card("gift", C.red, "Раздача", "«пришлите монету — вернём две»"),
        card("drop", C.red, "Rug pull", "авторы токена забирают деньги из пула"),
        card("chart", C.red, "Памп и дамп", "цену разгоняют, чтобы продать вам"),
        card("layers", C.red, "Пирамида", "«доход» платят из денег новичков"),
      ],
      3,
    ),
  );

/** The digits stand in cells of their own, so the two addresses line up in any font. @param {string} title @param {string} address @param {string} color */
function addressRow(title, address, color) {
  const [x, cell] = [LEFT + 14, 12.9];
  const isEnd = (/** @type {number} */ i) => i < 6 || i >= 38;
  /** @param {number} from @param {number} length */
  const highlight = (from, length) =>
    rect(x + from * cell, 29, length * cell, 22, { fill: C.gold, opacity: 0.22, radius: 3 });
  const digits = [...address].map((digit, i) =>
    txt(x + (i + 0.5) * cell, 45, digit, {
      size: 14,
      anchor: "middle",
      color: isEnd(i) ? C.text : color,
      weight: isEnd(i) ? 500 : 400,
    }),
  );
  return panel(
    62,
    box(LEFT, 0, INNER, 62, color),
    txt(x, 20, title, { color, weight: 500 }),
    [highlight(0, 6), highlight(38, 4)],
    tag("g", { style: "font-family:var(--mono)" }, digits),
  );
}

function addressPoison({ seed = 11 } = {}) {
  const random = rng(seed);
  const hex = (/** @type {number} */ length) => times(length, () => Math.floor(random() * 16).toString(16)).join("");
  const [head, tail] = [hex(4), hex(4)];
  return figure(
    "Настоящий и поддельный адрес",
    `В истории кошелька оба адреса выглядят одинаково: 0x${head}…${tail}`,
    addressRow("Настоящий адрес", `0x${head}${hex(32)}${tail}`, C.green),
    addressRow("Адрес мошенника", `0x${head}${hex(32)}${tail}`, C.red),
    note("Начало и конец совпадают, середина другая. Сверяйте адрес целиком и не копируйте его из истории."),
  );
}

export default { custody, keyDerivation, approval, scams, addressPoison };
