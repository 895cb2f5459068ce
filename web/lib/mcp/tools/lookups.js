// The tools that only read.
import { APP_URL, num } from "../format.js";
import { catalogText } from "./catalog.js";
import { ideaKeys, listOf, RO, RO_NET, serviceSymbol, sharedProperties, TEXT } from "./requests.js";

/** @typedef {import("../tools.js").ToolContext} ToolContext */
/** @typedef {import("../tools.js").Tool} Tool */

const GLOSSARY_HITS = 20;
const JOURNAL_TAIL = 50;

const linesOrNothing = (lines, tr) => lines.join("\n") || tr("Ничего не найдено.");

/** A term is found by its Russian key or by its name in the user's language. @param {ToolContext} context */
function glossaryText({ meta, tr }, term) {
  const query = String(term ?? "").toLowerCase();
  const hits = meta.glossary.filter(([key]) => [key, tr(key)].some((name) => name.toLowerCase().includes(query)));
  return linesOrNothing(
    hits.slice(0, GLOSSARY_HITS).map(([key, meaning]) => `${tr(key)}: ${tr(meaning)}`),
    tr,
  );
}

function journalText(journal, tr) {
  const line = ({ time, symbol, tf, strategy, params, tExcess, strategyTotal, holdTotal, repeatOf, wf }) =>
    JSON.stringify({
      time,
      symbol,
      tf,
      strategy,
      params,
      tExcess,
      strategyTotal,
      holdTotal,
      repeat: repeatOf != null,
      wf: Boolean(wf),
    });
  return [tr(`Записей в журнале: ${journal.length}.`), ...journal.slice(-JOURNAL_TAIL).map(line)].join("\n");
}

/** @type {(context: ToolContext) => Tool[]} */
const programTools = (context) => {
  const { api, meta, tr } = context;
  async function plankText() {
    const plan = await api("api/scan/plan", { ideas: ideaKeys(meta).slice(0, 1), symbols: ["BTCUSDT"], tfs: ["1D"] });
    return tr(`Уникальных попыток: ${plan.attemptsNow}; планка значимости ${num(plan.plankNow)}.`);
  }
  return [
    {
      name: "catalog",
      title: "Каталог идей",
      description:
        "Каталог идей с параметрами по умолчанию, список монет и бирж, операции и индикаторы для своей стратегии",
      annotations: RO,
      run: () => catalogText(context),
    },
    {
      name: "glossary",
      title: "Словарь терминов",
      description: "Словарь терминов программы и курса",
      annotations: RO,
      properties: { term: TEXT },
      run: ({ term }) => glossaryText(context, term),
    },
    {
      name: "journal",
      title: "Журнал попыток",
      description: "Журнал попыток: все проверки пользователя (последние 50)",
      annotations: RO,
      run: async () => journalText(await api("api/journal"), tr),
    },
    {
      name: "plank",
      title: "Планка значимости",
      description: "Текущая планка значимости и число уникальных попыток",
      annotations: RO,
      run: plankText,
    },
  ];
};

/** @type {(context: ToolContext) => Tool[]} */
const dataTools = ({ api, meta, tr }) => {
  const { exchange } = sharedProperties(meta);
  const about = (args, symbols) => ({
    exchange: args.exchange || meta.exchanges[0],
    symbols: Array.isArray(symbols) && symbols.length ? symbols.map(serviceSymbol) : meta.symbols,
  });
  /** Market answers carry the program's own labels and messages, which are translated like any other text. */
  async function marketJson(route, request) {
    const { chart: _chart, series: _series, ...answer } = await api(route, request);
    return JSON.stringify(answer, (_key, value) => (typeof value === "string" ? tr(value) : value));
  }
  return [
    {
      name: "coins",
      title: "Факты о монетах",
      description: "Факты о монетах: оборот, история, волатильность",
      annotations: RO_NET,
      properties: { exchange },
      run: (args) => marketJson("api/coins", about(args)),
    },
    {
      name: "market_state",
      title: "Состояние рынка",
      description: "Состояние рынка по монетам: тренд, волатильность",
      annotations: RO_NET,
      properties: { exchange, symbols: listOf(TEXT) },
      run: (args) => marketJson("api/state", about(args, args.symbols)),
    },
    {
      name: "rates",
      title: "Ставки фандинга",
      description: "Ставки фандинга бессрочных фьючерсов",
      annotations: RO_NET,
      run: () => marketJson("api/rates", {}),
    },
    {
      name: "paper_list",
      title: "Бумажные сессии",
      description: "Бумажные сессии пользователя",
      annotations: RO,
      run: async () => JSON.stringify(await api("api/paper")),
    },
  ];
};

/** @type {(context: ToolContext) => Tool[]} */
const courseTools = ({ course, tr, lang }) => [
  {
    name: "course_search",
    title: "Поиск по курсу",
    description: "Поиск по урокам курса на языке пользователя",
    annotations: RO,
    properties: { query: TEXT },
    required: ["query"],
    async run({ query }) {
      const hits = await course.search(String(query ?? ""), lang);
      return linesOrNothing(
        hits.map((hit) => `${hit.lesson} — ${hit.title}: ${hit.snippet}`),
        tr,
      );
    },
  },
  {
    name: "course_lesson",
    title: "Урок курса",
    description: "Текст урока курса по номеру, например m03-2",
    annotations: RO,
    properties: { id: { ...TEXT, pattern: "^m\\d{2}-\\d{1,2}$" } },
    required: ["id"],
    async run(args) {
      if (typeof args.id !== "string" || !args.id.trim()) throw new Error("Не указан номер урока (id), например m03-2");
      const { id, title, text } = await course.lesson(args.id, lang);
      return [title, text, `${APP_URL}?lesson=${id}&lang=${lang}`].join("\n\n");
    },
  },
];

/** @type {(context: ToolContext) => Tool[]} */
export const lookupTools = (context) => [programTools, dataTools, courseTools].flatMap((family) => family(context));
