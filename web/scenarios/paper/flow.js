// Scenario E: a paper session, from a check in the journal or from the outcome of another scenario.

import { failureText } from "../../desktop.js";
import { button, h, labelled, row, table } from "../../ui/dom.js";
import { exchangeName, fixed, mn } from "../../ui/format.js";
import { exchangeOf } from "../../ui/journal/entries.js";
import { strategyTitle } from "../../ui/meta.js";
import { openStage } from "../../ui/navigation.js";
import { fetchSessions } from "../../ui/paper/sessions.js";
import { T } from "../../ui/translate.js";
import { loading, prose, sentenceWithName } from "../../ui/widgets.js";
import { short } from "../logic/catalog.js";
import { chipsE } from "../logic/chips.js";
import { paperChoices, paperVerdict, sessionCapital, sessionReq } from "../logic/paper.js";
import { openA, openE } from "../open.js";
import { borrow } from "../shared/borrow.js";
import { applyReq, borrowBotBox, keyOf, settingsCard } from "../shared/form.js";
import { actions, card, help, prompt, statusCell, versus, warning } from "../shared/parts.js";
import { keyedRequest } from "../shared/request.js";
import { memoryOf, save, strategies, work } from "../shared/state.js";
import { mainButton, nextButton } from "../shared/step.js";
import { change, finish, go, isOnScreen, live, refresh } from "../shared/view.js";

const NAME_LENGTH = 60;
/** @type {Record<string, string>} */
const STATUS_WORDS = { passed: "прошла", below: "не прошла", lost: "не обогнала" };

/** The origins whose outcome their own scenario showed, and that no attempt key of the form stands for. */
const SHOWN_ELSEWHERE = new Map([
  ["C", "из проверки бота"],
  ["D", "из сравнения «Снизить риск»"],
]);

/** @param {import("../logic/catalog.js").ActiveScenario} a @param {import("../logic/paper.js").PaperChoice} choice */
function choiceRow(a, { entry, key, status }) {
  const title = strategyTitle(entry.strategy);
  const on = key === a.entry?.key;
  const picked = { entry: structuredClone(entry), ideaTitle: title, from: "journal", created: null, name: undefined };
  const label = [title, ` · ${short(entry.symbol)} ${entry.tf} · ${exchangeOf(entry)}`];
  return row(
    [
      h("button", { type: "button", class: "rowlink", "aria-pressed": String(on) }, label),
      versus(mn(fixed(entry.tExcess, 2)), fixed(work.plank(), 2)),
      statusCell(status, STATUS_WORDS[status]),
    ],
    { class: on ? "opens on" : "opens", onclick: () => change(picked) },
  );
}

/** Whether the sessions are still being listed, which is done again on each visit to the first step. @param {import("../logic/catalog.js").ActiveScenario} a */
function listingSessions(a) {
  memoryOf(a).listing ??= keyedRequest(fetchSessions);
  const { answer, error } = memoryOf(a).listing({});
  return !answer && !error;
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function whatFoot(a) {
  if (listingSessions(a)) return { note: "Проверяю свободные места для наблюдения…", main: nextButton(a, false) };
  return { note: a.entry && `Выбрано: ${a.ideaTitle} · ${short(a.entry.symbol)}`, main: nextButton(a, a.entry) };
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function whatStep(a) {
  const journal = work.journal();
  if (!journal) return { ask: "Что наблюдать?", body: loading("Читаю журнал…"), foot: () => whatFoot(a) };
  const choices = paperChoices(journal, work.plank(), strategies());
  const list = [
    help(
      "Выберите проверку из журнала. Наблюдать стоит то, что прошло [[Планка значимости|планку]]: остальное, скорее всего, шум.",
    ),
    h(
      "div",
      { class: "scn-choices" },
      table(
        ["Проверка", "t / планка", ""],
        choices.map((choice) => choiceRow(a, choice)),
      ),
    ),
  ];
  const none = prompt(
    "Сначала проверьте идею — наблюдать имеет смысл то, что прошло проверку.",
    "Проверить идею",
    () => openA(),
    "plain",
  );
  return {
    ask: "Что наблюдать?",
    body: choices.length > 0 ? list : none,
    foot: () => whatFoot(a),
  };
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const requestOf = (a) => sessionReq(a.entry, work.currentReq(), sessionCapital(a.capital));

/** A long title gives way to the coin. @param {import("../logic/catalog.js").ActiveScenario} a */
function defaultName({ ideaTitle, entry }) {
  const coin = ` · ${short(entry.symbol)}`;
  return T(ideaTitle || entry.strategy).slice(0, NAME_LENGTH - coin.length) + coin;
}

/**
 * Notes how the creation stands: `creating`, or the `doubt` or `error` that stopped it.
 * @param {import("../logic/catalog.js").ActiveScenario} a @param {{creating?: boolean, doubt?: string, error?: string}} creation
 */
function report(a, creation) {
  memoryOf(a).creation = creation;
  refresh();
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
async function create(a) {
  report(a, { creating: true });
  try {
    const { name } = await work.api("api/paper/create", { ...requestOf(a), name: a.name?.trim() || defaultName(a) });
    Object.assign(a, { created: { name }, step: 3 });
    save();
    report(a, {});
    if (isOnScreen(a)) go(3);
  } catch (failure) {
    return report(a, { error: failureText(failure) });
  }
  await fetchSessions().catch(() => null); // the paper stage reports a list that cannot be loaded
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
async function createOrDoubt(a) {
  let journal;
  try {
    journal = await work.wholeJournal();
  } catch (failure) {
    return report(a, { error: failureText(failure) });
  }
  const facts = { ...a.entry, key: keyOf(requestOf(a)), journal, plank: work.plank() };
  const { ok, reason } = paperVerdict(facts);
  if (ok || SHOWN_ELSEWHERE.has(a.from)) return create(a);
  report(a, { doubt: reason });
  document.getElementById("scnDoubt")?.scrollIntoView({ block: "center" });
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function creationNotice(a) {
  const { doubt, error } = memoryOf(a).creation ?? {};
  if (!doubt) return h("p", { class: "err", role: "alert" }, error);
  return h(
    "div",
    { id: "scnDoubt", class: "box measured", role: "alert" },
    warning(doubt),
    prose("Бумажная сессия не превратит идею в проверенную: она только покажет, как правило ведёт себя вживую."),
    h(
      "div",
      { class: "inline" },
      button("Всё равно начать", () => create(a)),
      button("Отмена", () => report(a, {}), "sec"),
    ),
  );
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function originTag(a) {
  /** @param {string} text */
  const tag = (text, cls = "b-ok") => h("span", { class: `badge ${cls}` }, text);
  if (SHOWN_ELSEWHERE.has(a.from)) return tag(/** @type {string} */ (SHOWN_ELSEWHERE.get(a.from)));
  if (keyOf(requestOf(a)) !== a.entry.key) return tag("изменено — эта настройка не проверялась", "b-no");
  return tag(a.from === "B" ? "из проверки ваших правил" : "как в проверке");
}

/** @param {import("../../ui/journal/records.js").Attempt} entry */
function ruleFields({ strategy, dca, ladder }) {
  switch (strategy) {
    case "dca":
      return prose(`Покупка раз в ${dca.every} дней, ${dca.buys} покупок на весь капитал`);
    case "ladder":
      return prose(`Продавать ${ladder.part} % после роста на ${ladder.step} %`);
    case "grid":
    case "carry":
      return borrowBotBox(strategy);
    default:
      return [borrow(strategy === "custom" ? "builder" : "params"), borrow("advBox")];
  }
}

/** Puts the entry into the form: once, so that the user's edits stay, or again when the form has gone on to another idea. @param {import("../logic/catalog.js").ActiveScenario} a */
function applyEntry(a) {
  const memory = memoryOf(a.entry);
  if (memory.formIdea === work.currentReq().strategy) return memory.exchangeOk;
  Object.assign(memory, applyReq(a.entry), { formIdea: work.currentReq().strategy });
  a.condOpen ||= !memory.exchangeOk;
  return memory.exchangeOk;
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function capitalStep(a) {
  const exchangeOk = applyEntry(a);
  memoryOf(a).listing = null;
  /** @param {string} member @param {Record<string, unknown>} attrs */
  const input = (member, attrs) =>
    h("input", {
      ...attrs,
      oninput: (/** @type {{target: HTMLInputElement}} */ { target }) => change({ [member]: target.value }, refresh),
    });
  work.onBuilder(refresh);
  return {
    body: [
      help("Правило будет торговать без денег на новых [[Японская свеча|свечах]] с этими условиями."),
      warning(
        !exchangeOk &&
          "Биржа этой проверки здесь недоступна: Binance не отдаёт данные браузеру. Наблюдайте в настольной программе или выберите другую биржу в условиях ниже.",
      ),
      card(
        h(
          "div",
          { class: "row" },
          labelled("Название", input("name", { maxlength: NAME_LENGTH, value: a.name ?? defaultName(a) })),
          labelled(
            "Условный капитал, $",
            input("capital", { type: "number", min: 10, value: sessionCapital(a.capital) }),
          ),
        ),
      ),
      settingsCard(a, { tag: () => originTag(a), extra: () => ruleFields(a.entry) }),
      help(
        "Наблюдение не поднимает [[Планка значимости|планку]] и не добавляет попыток: это не проверка, а взгляд на правило вживую.",
      ),
      live(() => creationNotice(a)),
    ],
    foot: () => ({ main: mainButton("Начать наблюдение", () => createOrDoubt(a), !memoryOf(a).creation?.creating) }),
  };
}

/** @param {string} name */
function openSession(name) {
  openStage("paper");
  work.sessionStarted("pOk", name);
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const doneStep = ({ created }) => ({
  body: card(
    h(
      "p",
      { class: "verdict good" },
      sentenceWithName((name) => `Сессия «${name}» начата`, created.name),
    ),
    prose(
      work.isDesktop
        ? "В настольной программе сессия пересчитывается раз в час, пока программа запущена: окно можно закрыть — она останется значком у часов."
        : "Сессия пересчитывается при каждом открытии программы: скачиваются новые [[Японская свеча|свечи]], и правило делает по ним свои сделки.",
    ),
    help(
      "Месяц наблюдения ничего не доказывает: за месяц и случайное правило часто выглядит хорошо. Наблюдение показывает, как правило ведёт себя на [[Японская свеча|свечах]], которых не было в проверке.",
    ),
    actions(
      button("Открыть сессию", () => openSession(created.name)),
      button("Наблюдать ещё одну", () => openE(), "sec"),
      button("На экран «Продолжить»", finish, "sec"),
    ),
  ),
});

/** Until the entry is in the form, the chips show its own exchange and fee. @type {import("../logic/chips.js").ChipsOf} */
function chips(shown) {
  const { entry, step } = shown;
  const own = step === 1 && entry && { exchangeName: exchangeName(entry.exchange), fee: entry.feePct };
  return chipsE({ ...shown, symbol: entry?.symbol, tf: entry?.tf, ...own });
}

/** @type {import("../shared/step.js").Flow} */
export const paperFlow = { chips, steps: { what: whatStep, capital: capitalStep, done: doneStep } };
