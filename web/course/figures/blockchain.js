import { buildChain, checkChain, sealed } from "../../sim/block.js";
import { times } from "../../sim/maths.js";
import {
  C,
  callout,
  card,
  cards,
  chart,
  figure,
  fmt,
  note,
  pct,
  sampled,
  table,
  ticksAt,
  tree,
  withRisk,
  withVerdict,
} from "../draw.js";

const ZEROS = 2;
const TRANSFERS = ["Алиса → Боб: 2", "Боб → Вера: 1", "Вера → Глеб: 0,5"];
const FORGED = ["Алиса → Боб: 200", "Боб → Вера: 200", "Вера → Глеб: 200"];
const BLOCK_STATES = {
  ok: { text: "в порядке", color: C.green },
  hash: { text: "хеш не сходится", color: C.red },
  link: { text: "ссылка на старый хеш", color: C.gold },
};

/** @type {import("../../sim/block.js").Block[] | undefined} */
let minedChain;

/** @param {number | null} tamper @param {boolean} fix */
function chainHeadline(tamper, fix) {
  if (tamper === null) return "Каждый блок хранит хеш предыдущего: так блоки сцепляются в цепочку.";
  return fix
    ? "Подделанный блок добыт заново, но следующий блок помнит его прежний хеш."
    : "Сумму в блоке подменили: записанный хеш больше не подходит к данным.";
}

/** @param {{tamper?: number | null, fix?: boolean}} args */
function chainBlocks({ tamper = null, fix = false } = {}) {
  minedChain ??= buildChain(TRANSFERS, ZEROS);
  const chain = minedChain.map((block, i) => {
    if (i !== tamper) return block;
    const forged = { ...block, data: FORGED[i] };
    return fix ? sealed(forged, ZEROS) : forged;
  });
  const blocks = checkChain(chain, ZEROS).map((status, i) => {
    const { prev, data, nonce, hash } = chain[i];
    const lines = [`пред. хеш: ${prev.slice(0, 10)}`, data, `nonce: ${nonce}`, `хеш: ${hash?.slice(0, 10)}`];
    return { ...card("block", BLOCK_STATES[status].color, `Блок ${i + 1}`, ...lines), verdict: BLOCK_STATES[status] };
  });
  return figure(
    "Цепочка из трёх блоков",
    chainHeadline(tamper, fix),
    cards(blocks, "→"),
    note("Показаны первые 10 знаков хеша. Правило этой учебной сети: хеш начинается с двух нулей."),
  );
}

const consensus = () =>
  figure(
    "Proof-of-Work и Proof-of-Stake",
    "Два способа выбрать автора блока. Оба делают обман дороже честной работы.",
    table(
      [2, 3, 3],
      ["", "Proof-of-Work", "Proof-of-Stake"],
      [
        ["Кто пишет блок", "майнер, первым подобравший хеш", "валидатор, выбранный по жребию"],
        ["Что вложено", "оборудование и электричество", "монеты в залоге"],
        ["Цена обмана", "работа пропадает впустую", "часть залога сгорает"],
        ["Пример", "Bitcoin", "Ethereum"],
      ],
    ),
  );

const HALVING_BLOCKS = 210000;

/** Bitcoins issued before a block height. @param {number} height */
export function btcSupplyAt(height) {
  let supply = 0;
  for (let reward = 50, left = height; left > 0 && reward >= 1e-8; reward /= 2, left -= HALVING_BLOCKS) {
    supply += reward * Math.min(left, HALVING_BLOCKS);
  }
  return supply;
}

function btcSupply({ now = 960000 } = {}) {
  const millionsAt = (/** @type {number} */ height) => btcSupplyAt(height) / 1e6;
  return figure(
    "График выпуска биткоина",
    `К блоку ${fmt(now)} выпущено ${fmt(millionsAt(now), 2)} млн монет — ${pct(millionsAt(now) / 21, 1)} от предела.`,
    chart([{ pts: sampled(0, 10 * HALVING_BLOCKS, 101, millionsAt), fillTo: 0, label: "выпущено, млн BTC" }], {
      yticks: [0, 7, 14, 21],
      xticks: ticksAt(
        times(11, (i) => i * HALVING_BLOCKS),
        (height) => fmt(height / 1000),
      ),
      xlab: "номер блока, тысяч; каждое деление — халвинг",
      hlines: [{ y: 21, color: C.red, label: "предел: 21 млн" }],
      marks: [{ x: now, y: millionsAt(now), label: "сейчас", dy: 18 }],
    }),
  );
}

const contractFlow = () =>
  figure(
    "Транзакция проходит через смарт-контракт",
    "Смарт-контракт — программа в блокчейне: все узлы исполняют её одинаково.",
    tree(
      cards([card("person", C.blue, "Транзакция", "подписанная просьба вызвать функцию и монеты к ней")]),
      cards([card("code", C.violet, "Смарт-контракт", "проверяет условия, записанные в коде")]),
      cards([
        card(undefined, C.green, "Условия выполнены", "новое состояние: балансы и записи изменились"),
        card(undefined, C.red, "Условия не выполнены", "всё отменяется, но комиссия списана"),
      ]),
    ),
  );

const stableTypes = () =>
  figure(
    "Три вида стейблкоинов",
    "Все три обещают один доллар, но держится обещание на разном.",
    cards([
      withRisk(
        card("bank", C.blue, "Под фиатный резерв", "у эмитента лежат доллары и облигации"),
        "риск: эмитент, банк, заморозка",
      ),
      withRisk(
        card("lock", C.violet, "Под залог монет", "в контракте заперто монет больше, чем выпущено"),
        "риск: обвал залога, ошибка в коде",
      ),
      withRisk(
        card("swap", C.gold, "Алгоритмический", "резерва нет: только обмен на собственный токен"),
        "риск: уйдёт доверие — уйдёт и цена",
      ),
    ]),
  );

const ROLLUP_HEADLINES = [
  "Восемь переводов: в основной сети каждый платил бы за место в блоке отдельно.",
  "Переводы уходят во второй уровень и исполняются там.",
  "Второй уровень сжимает восемь переводов в один пакет.",
  "В основную сеть попадает одна запись, и её цена делится на восьмерых.",
];

function rollup({ step = 0 } = {}) {
  /** @param {import("../draw/cards.js").Card} item @param {number} at */
  const reached = (item, at) =>
    cards([{ ...item, icon: undefined, faded: step < at, color: step === at ? C.gold : C.blue }]);
  return figure(
    "Роллап собирает переводы в одну запись",
    ROLLUP_HEADLINES[step],
    tree(
      cards(times(8, (i) => card("swap", step === 0 ? C.gold : C.blue, String(i + 1)))),
      reached({ title: "Второй уровень исполняет переводы" }, 1),
      reached({ title: "Один сжатый пакет" }, 2),
      reached({ title: "Основная сеть хранит одну запись" }, 3),
    ),
  );
}

const gasFee = () =>
  figure(
    "Из чего складывается комиссия сети",
    "Комиссия зависит от сложности действия и загрузки сети, а не от суммы перевода.",
    cards(
      [
        withVerdict(card("chip", C.blue, "Газ", "сколько работы нужно сети"), "перевод ETH: 21 000"),
        withVerdict(card("chart", C.violet, "Цена газа", "базовая ставка и чаевые"), "например, 12 гвеев"),
        withVerdict(card("coins", C.gold, "Комиссия", "платится монетой сети"), "0,000252 ETH"),
      ],
      ["×", "="],
    ),
    callout("Гвей — миллиардная доля ETH. Комиссию берут и за транзакцию, которая не удалась."),
  );

export default { chainBlocks, consensus, btcSupply, contractFlow, stableTypes, rollup, gasFee };
