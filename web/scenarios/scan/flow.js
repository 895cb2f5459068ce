// Scenario F: many ideas, coins and candles at once. Here its set and its plan.

import { button, h, options } from "../../ui/dom.js";
import { fixed } from "../../ui/format.js";
import { strategyTitle } from "../../ui/meta.js";
import { language } from "../../ui/translate.js";
import { checkbox, prose } from "../../ui/widgets.js";
import { A_TF, scanIdeas, short } from "../logic/catalog.js";
import { chipsF } from "../logic/chips.js";
import { countCombos, F_MAX, presetF } from "../logic/scan.js";
import { openLastScan } from "../open.js";
import { settingsCard } from "../shared/form.js";
import { approachesOf, help, more, plain, prompt, richTile, tiles, warning } from "../shared/parts.js";
import { keyedRequest, shownOutcome } from "../shared/request.js";
import { memoryOf, state, strategies, work } from "../shared/state.js";
import { mainButton, nextButton } from "../shared/step.js";
import { change, live, redraw, refresh } from "../shared/view.js";
import { runScan, scanReq } from "./run.js";
import { decisionStep, tableStep } from "./table.js";

const NO_SCAN = { scanId: undefined, scannedAt: undefined, summary: undefined, cond: undefined, decided: undefined };

const ideaChoices = () => scanIdeas(strategies()).map((key) => [key, strategyTitle(key)]);
const coinChoices = (/** @type {string[]} */ symbols) => [...new Set(symbols)].map((symbol) => [symbol, short(symbol)]);

/** @type {Record<string, {title: string, text: string, choices: () => string[][]}>} */
const PRESETS = {
  idea: {
    title: "Одна идея на многих монетах",
    text: "Выбранная идея на всех монетах списка, [[Японская свеча|свеча]] 1 день.",
    choices: ideaChoices,
  },
  approach: {
    title: "Все идеи одного подхода",
    text: "Идеи подхода на BTC, ETH и SOL, [[Японская свеча|свеча]] 1 день.",
    choices: () => approachesOf(scanIdeas(strategies())),
  },
  coin: {
    title: "Все идеи на одной монете",
    text: "Все идеи на выбранной монете, [[Японская свеча|свеча]] 1 день.",
    choices: () => coinChoices(work.meta().symbols),
  },
  own: { title: "Свой набор", text: "Отметьте идеи, монеты и [[Японская свеча|свечи]] сами.", choices: () => [] },
};

const plan = keyedRequest(({ req }) => work.api("api/scan/plan", req));

/** @param {import("../logic/catalog.js").ActiveScenario} a @param {object} changes */
function changeSet(a, changes, update = redraw) {
  Object.assign(memoryOf(a), { error: null, table: null });
  change({ ...NO_SCAN, ...changes }, update);
}

/** @param {import("../logic/catalog.js").ActiveScenario} a @param {string} kind */
function presetTile(a, kind) {
  const { title, text } = PRESETS[kind];
  const choices = PRESETS[kind].choices();
  const value = choices.find(([key]) => key === a.pick[kind])?.[0] ?? choices[0]?.[0];
  const apply = (/** @type {string} */ picked) => {
    const pick = { ...a.pick, [kind]: picked };
    const set = presetF(kind, pick, { ...work.meta(), approachOf: work.approachOf });
    changeSet(a, { preset: kind, pick, ...set });
  };
  const select = h(
    "select",
    {
      "aria-label": title,
      value,
      onchange: (/** @type {{target: HTMLSelectElement}} */ { target }) => apply(target.value),
    },
    options(choices),
  );
  const on = a.preset === kind;
  return richTile({ title, on, act: () => on || apply(value) }, plain(text), choices.length > 0 && select);
}

/** @param {import("../logic/catalog.js").ActiveScenario} a @param {"ideas" | "coins" | "tfs"} member @param {string} legend @param {string[][]} choices */
function tickList(a, member, legend, choices) {
  const keys = choices.map(([key]) => key);
  /** @param {(key: string) => boolean} isTicked @param {() => void} [update] */
  const tick = (isTicked, update) => changeSet(a, { preset: "own", [member]: keys.filter(isTicked) }, update);
  const box = (/** @type {string[]} */ [key, label]) =>
    checkbox(label, {
      value: key,
      checked: a[member].includes(key),
      onchange: (/** @type {{target: HTMLInputElement}} */ { target }) =>
        tick((other) => (other === key ? target.checked : a[member].includes(other)), refresh),
    });
  const toggleAll = () => tick(() => a[member].length < keys.length);
  return h(
    "fieldset",
    null,
    h("legend", null, legend),
    h("div", { class: "chk" }, choices.map(box)),
    member !== "tfs" && button("все / ни одной", toggleAll, "sec small"),
  );
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const setEditor = (a) =>
  more(
    "Поправить набор",
    {
      open: a.preset === "own" || a.editOpen,
      ontoggle: (/** @type {{target: HTMLDetailsElement}} */ { target }) => Object.assign(a, { editOpen: target.open }),
    },
    h(
      "div",
      { class: "scan-choices" },
      tickList(a, "ideas", "Идеи", ideaChoices()),
      tickList(a, "coins", "Монеты", coinChoices([...work.meta().symbols, ...a.coins])),
      tickList(a, "tfs", "Свечи", [...A_TF]),
    ),
  );

/** @param {Record<string, any>} scan */
function lastScanCard({ scannedAt, summary }) {
  const when = new Date(scannedAt).toLocaleString(language(), { dateStyle: "short", timeStyle: "short" });
  return prompt(
    `Прошлый скан: ${when}, комбинаций: ${summary?.combos ?? "—"}.`,
    "Открыть таблицу",
    openLastScan,
    "plain",
  );
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function setFoot(a) {
  const n = countCombos(a, strategies());
  return {
    warnings: [
      n === 0 && a.preset && "Отметьте хотя бы одну идею, монету и [[Японская свеча|свечу]].",
      n > F_MAX && `Больше ${F_MAX} комбинаций за раз скан не считает — уберите часть отметок.`,
    ],
    note: `Комбинаций: ${n} (идей ${a.ideas.length} × монет ${a.coins.length} × свечей ${a.tfs.length})`,
    main: nextButton(a, n >= 1 && n <= F_MAX),
  };
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const whatStep = (a) => ({
  ask: "Что сканировать?",
  body: [
    help(
      "Каждая комбинация «идея × монета × [[Японская свеча|свеча]]» — отдельная попытка в журнале: чем больше набор, тем выше [[Планка значимости|планка]] и тем больше случайных «победителей».",
    ),
    state.lastF && state.lastF.scanId !== a.scanId && lastScanCard(state.lastF),
    live(() =>
      tiles(
        Object.keys(PRESETS).map((kind) => presetTile(a, kind)),
        "pairs",
      ),
    ),
    setEditor(a),
  ],
  foot: () => setFoot(a),
});

/** @param {import("../../answers.js").ScanPlan} plan */
const planView = ({ combos, attemptsNow, plankNow, plankAfterMax }) =>
  h(
    "div",
    { class: "box measured" },
    prose(
      `Комбинаций: ${combos}. Сейчас в журнале ${attemptsNow} уникальных попыток, [[Планка значимости|планка]] ${fixed(plankNow, 2)}. После скана — до ${attemptsNow + combos} попыток и [[Планка значимости|планка]] до ${fixed(plankAfterMax, 2)} (повторы уже проверенных настроек не считаются).`,
    ),
    warning(work.scanWarning(plankNow, plankAfterMax)),
  );

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function planStep(a) {
  const outcome = () => plan({ req: scanReq(a), records: work.recent().records });
  const label = `Запустить скан (комбинаций: ${countCombos(a, strategies())})`;
  return {
    ask: "Сколько попыток добавит скан",
    body: [
      live(() => shownOutcome(outcome(), "Считаю план…", planView)),
      settingsCard(a),
      help(
        "Параметры идей — по умолчанию из исследований. Первый скан скачивает [[Японская свеча|свечи]] и может идти несколько минут.",
      ),
    ],
    foot: () => ({ main: mainButton(label, () => runScan(a), Boolean(outcome().answer)) }),
  };
}

/** @type {import("../shared/step.js").Flow} */
export const scanFlow = {
  steps: { what: whatStep, plan: planStep, table: tableStep, decision: decisionStep },
  chips: (shown) => chipsF({ ...shown, ideaTitle: strategyTitle(shown.ideas[0]) }),
  underWay: (a) => Boolean(memoryOf(a).scanning || memoryOf(a).error),
  busy: (a) => Boolean(memoryOf(a).scanning),
};
