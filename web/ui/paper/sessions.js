// The list of paper sessions: a card for each, recalculated from fresh candles.

import { failureText } from "../../desktop.js";
import { api, hasWorker, newestOnly } from "../api.js";
import { $, button, field, fill, h, runAction, saveFile, verbatim } from "../dom.js";
import { emit } from "../events.js";
import { isShown, onStage } from "../navigation.js";
import { T } from "../translate.js";
import { nothing, prose, sentenceWithName } from "../widgets.js";
import { statusView } from "./status.js";
import { sessionFacts } from "./texts.js";

const AUTO_REFRESH_MS = 60_000;
const FLASH_MS = 2500;

/** @type {any[]} The live sessions that fit within the limit, as last loaded. */
export let sessions = [];

/** @type {Map<string, () => Promise<void>>} How to recalculate each card on screen. */
let refreshers = new Map();

/** @type {Promise<unknown>} Settles when every card of the last list has been recalculated. */
let sessionLoads = Promise.resolve();

/** @param {string} label @param {string} cls @param {HTMLElement} errorLine @param {() => Promise<unknown>} action */
function actionButton(label, cls, errorLine, action) {
  const control = button(label, () => runAction(control, { errorLine }, action), `small ${cls}`);
  return control;
}

/** @param {string} id */
async function saveTrades(id) {
  const { file, csv } = await api("api/paper/csv", { id });
  saveFile(file, csv, "text/csv;charset=utf-8");
}

/** A local server hands the file out itself. */
const tradesControl = (/** @type {string} */ id, /** @type {HTMLElement} */ errorLine) =>
  hasWorker()
    ? actionButton("Сделки в CSV", "sec", errorLine, () => saveTrades(id))
    : h(
        "a",
        { class: "button small sec", href: `api/paper/csv?id=${encodeURIComponent(id)}`, download: true },
        "Сделки в CSV",
      );

/** @param {string} id */
async function deleteSession(id) {
  if (!confirm(T("Удалить сессию?"))) return;
  await api("api/paper/delete", { id });
  await loadSessions();
}

/** @param {import("../../answers.js").PaperListed} session */
function sessionCard(session) {
  const { id, name, over } = session;
  const errorLine = h("p", { class: "err", role: "alert" });
  const body = h(
    "div",
    { class: "dense" },
    !over && prose("Нажмите «Обновить», чтобы скачать свежие [[Японская свеча|свечи]] и пересчитать состояние."),
  );
  const recalculate = async () => {
    const view = await api("api/paper/status", { id }).then(statusView, (failure) =>
      h("p", { class: "err" }, failureText(failure)),
    );
    fill(body, view);
  };
  const refresh = button("Обновить", () => runAction(refresh, { errorLine }, recalculate), "small sec");
  if (!over) refreshers.set(id, () => runAction(refresh, { errorLine }, recalculate));

  const facts = over ? ["не помещается в лимит сессий: удалите одну из них"] : sessionFacts(session);
  const head = h(
    "div",
    { class: "session-head" },
    h(
      "div",
      null,
      h("b", null, verbatim(name)),
      h(
        "div",
        { class: "tag" },
        facts.map((fact, i) => (i ? [" · ", fact] : fact)),
      ),
    ),
    h(
      "div",
      { class: "inline" },
      !over && [refresh, tradesControl(id, errorLine)],
      actionButton("Удалить", "danger", errorLine, () => deleteSession(id)),
    ),
  );
  return h("div", { class: "card" }, head, errorLine, body);
}

const refreshAll = () => Promise.all([...refreshers.values()].map((refresh) => refresh()));

/** Loads the list without drawing it, for those who only count the sessions; gives every record, fitting or not. */
export async function fetchSessions() {
  const listed = await api("api/paper");
  sessions = listed.filter((session) => !session.over);
  emit("sessions");
  return listed;
}

const begin = newestOnly();

/** Never rejects: a failure is shown above the cards, which stay. */
export async function loadSessions() {
  const isNewest = begin();
  try {
    const listed = await fetchSessions();
    if (!isNewest()) return;
    refreshers = new Map();
    fill($("sessionsError"));
    fill(
      $("sessions"),
      listed.length > 0 ? listed.map(sessionCard) : nothing("Сессий пока нет. Создайте первую выше."),
    );
    sessionLoads = refreshAll();
  } catch (failure) {
    fill($("sessionsError"), failureText(failure));
  }
}

/** Says in the element `okId` that the session has begun, and points at its card. @type {(okId: string, name: string) => Promise<void>} */
export async function sessionStarted(okId, name) {
  await loadSessions();
  fill(
    $(okId),
    sentenceWithName((shown) => `Сессия «${shown}» начата — её карточка ниже, в списке сессий.`, name),
  );
  const card = $("sessions").lastElementChild;
  const reveal = () => card?.scrollIntoView({ block: "center" });
  card?.classList.add("flash");
  setTimeout(() => card?.classList.remove("flash"), FLASH_MS);
  reveal();
  sessionLoads.then(reveal); // the cards above it have grown by then
}

export function initSessions() {
  let timer = 0;
  $("auto").addEventListener("change", () => {
    clearInterval(timer);
    if (field("auto").checked) timer = setInterval(() => isShown("paper") && refreshAll(), AUTO_REFRESH_MS);
  });
  $("refreshAll").addEventListener("click", refreshAll);
  onStage("paper", loadSessions);
}
