// The check form and the general settings: what follows from each choice, and the ways other views make one.

import { calculatesInTab } from "../api.js";
import { renderBuilder, replaceCustom } from "../builder/builder.js";
import { $, all, field, fill, h, labelled, options } from "../dom.js";
import { emit, on } from "../events.js";
import { capitalized, exchangeName, withPercent } from "../format.js";
import { ideaHeading, sourceLine } from "../idea-text.js";
import { sentences } from "../markup.js";
import { ideaOf, meta } from "../meta.js";
import { openStage } from "../navigation.js";
import { calc } from "../optional.js";
import { folded, paramInput, prose } from "../widgets.js";
import { applySettings } from "./field-ids.js";
import {
  advancedSummary,
  carrySummary,
  gridNote,
  gridSummary,
  isBtcPair,
  leverageNote,
  settingsNote,
} from "./notes.js";
import { carryReq, currentReq, generalSettings, gridReq } from "./request.js";
import { fillSymbols, loadBtcPairs, offerSymbol, offers, onSymbol } from "./symbols.js";

const CUSTOM_INTRO =
  "Своя стратегия: соберите правила из нескольких индикаторов. Покупка происходит, когда выполняются условия входа; продажа — по условиям выхода, [[Стоп-лосс|стопу]], цели, скользящему [[Стоп-лосс|стопу]] или по времени. Если ничего из выхода не задано, позиция держится, пока истинны условия входа.";
const BTC_PAIR_WARNING =
  "Эта идея работает только на паре к BTC: выберите в списке «Монета или пара» настоящую пару к BTC (например, SOLBTC) или синтетику (например, SOLUSDT/BTCUSDT — для длинной истории). Результат удобнее смотреть в валюте отчёта BTC.";
const WEIGHTS_WARNING =
  "Доля монеты задаётся параметром идеи ниже; общая настройка «[[Доля капитала в позиции|Доля капитала в позиции]]» для этой идеи отключена. [[Плечо|Плечо]] должно быть 1x.";

/** Sets a field as the user would, so that all that depends on it follows. @type {(id: string, value: unknown) => void} */
export function setField(id, value) {
  const input = field(id);
  if (input.type === "checkbox") input.checked = Boolean(value);
  else input.value = String(value);
  input.dispatchEvent(new Event("change", { bubbles: true }));
}

/** Selects a value if the select offers it. @type {(id: string, value: unknown) => void} */
export function choose(id, value) {
  if (offers(id, value)) setField(id, value);
}

/** @param {string} key */
export const setIdea = (key) => choose("strategy", key);

/** @param {string} tf */
export const setTf = (tf) => choose("tf", tf);

/** @param {string} symbol */
export function setSymbol(symbol) {
  offerSymbol(symbol);
  choose("symbol", symbol);
}

/** Opens the form with this idea selected. @param {string} key */
export function checkIdea(key) {
  setIdea(key);
  openStage("test", "one");
}

/** Puts a copy of these rules into the builder and selects it. @param {object | null | undefined} spec */
export function setCustom(spec) {
  replaceCustom(spec);
  setIdea("custom");
}

/** The share of the capital in a position, as the summaries name it. */
export const positionShare = () =>
  field("positionPct").disabled ? "по идее" : withPercent(field("positionPct").value, " ");

/** The general settings in one line. */
export function settingsLine() {
  const { exchange, feePct, slipPct, maxBars, benchmark, reportCcy } = generalSettings();
  return `${exchangeName(exchange)} · комиссия ${feePct} % · проскальзывание ${slipPct} % · ${maxBars} свечей · эталон: ${meta.benchmarks[benchmark] ?? benchmark} · отчёт в ${reportCcy}`;
}

/** @param {import("../meta.js").Idea} idea */
function showIdea(idea) {
  fill(
    $("stratInfo"),
    ideaHeading(idea),
    prose(idea.plain),
    folded("Что показало исследование проекта", prose(idea.verdict.text), sourceLine(idea)),
    prose(idea.needsBtcPair && BTC_PAIR_WARNING, "plain warn"),
    prose(idea.weights && WEIGHTS_WARNING, "plain warn"),
  );
  fill(
    $("params"),
    idea.params.map((def) => labelled(def.label, paramInput(def, { value: def.def, "data-key": def.key }))),
  );
  if (!idea.needsBtcPair) return;
  if (!isBtcPair(field("symbol").value)) choose("symbol", "SOLUSDT/BTCUSDT");
  choose("reportCcy", "BTC");
}

/** Carry needs a USDT pair; the longest history of four-hour candles covers about the whole life of its futures. */
function suitCarry() {
  if (isBtcPair(field("symbol").value)) choose("symbol", "BTCUSDT");
  choose("tf", "4h");
  if (generalSettings().maxBars === meta.defaultBars) setField("maxBars", meta.maxBars);
}

function showBuilder() {
  fill($("stratInfo"), prose(CUSTOM_INTRO));
  renderBuilder();
}

function onStrategy() {
  const key = field("strategy").value;
  const idea = ideaOf(key);
  const isBot = key === "grid" || key === "carry";
  for (const id of ["stratInfo", "params", "error"]) fill($(id));
  $("builder").hidden = key !== "custom";
  $("gridBox").hidden = key !== "grid";
  $("carryBox").hidden = key !== "carry";
  $("advBox").hidden = isBot;
  $("toBuilder").hidden = !idea || idea.weights;
  field("positionPct").disabled = isBot || Boolean(idea?.weights);
  if (idea) showIdea(idea);
  else if (key === "carry") suitCarry();
  else if (key === "custom") showBuilder();
}

function gridInfo() {
  const grid = gridReq();
  for (const label of all($("gridBox"), "[data-g]")) label.hidden = label.dataset.g !== grid.mode;
  for (const label of all($("gridBox"), "[data-perp]")) label.hidden = grid.market !== "perp";
  fill($("gridInfo"), sentences(...gridNote(grid, generalSettings().feePct, calc.now())));
  fill($("gAdvSum"), gridSummary(grid));
}

function showNotes() {
  const req = currentReq();
  gridInfo();
  fill($("levInfo"), sentences(...leverageNote(req, calc.now())));
  fill($("settingsSum"), settingsNote(req, meta.benchmarks[req.benchmark] ?? req.benchmark));
  fill($("sideSum"), `${exchangeName(req.exchange)} · ${withPercent(String(req.feePct), " ")} · ${req.reportCcy}`);
  fill($("cAdvSum"), carrySummary(carryReq()));
  fill($("advSum"), advancedSummary(req, positionShare()));
}

function openInBuilder() {
  const idea = ideaOf(field("strategy").value);
  if (!idea) return;
  setCustom(idea.spec);
  const notice = `Правила стратегии «${idea.title}» (со значениями по умолчанию) открыты в конструкторе: можно добавлять индикаторы и менять условия.`;
  fill($("error"), h("span", { class: "warn" }, notice));
}

/** Binance does not let a browser read its data. @param {string} key */
function exchangeOption(key) {
  const disabled = key === "binance" && calculatesInTab();
  return h("option", { value: key, disabled }, disabled ? "Binance (только с компьютера)" : exchangeName(key));
}

function fillChoices() {
  const ideas = (/** @type {(idea: import("../meta.js").Idea) => boolean} */ keep) =>
    options(meta.strategies.filter(keep).map((idea) => [idea.key, `${idea.verdict.status}  ${idea.title}`]));
  const own = options([
    ["custom", "Своя стратегия (конструктор из нескольких индикаторов)"],
    ["grid", "Сетка (грид-бот: спот или фьючерс с плечом)"],
    ["carry", "Carry: спот + шорт бессрочного фьючерса (Bybit)"],
  ]);
  fill(
    $("strategy"),
    h(
      "optgroup",
      { label: "Стратегии из исследований проекта" },
      ideas((idea) => idea.group === "project"),
    ),
    h(
      "optgroup",
      { label: "Классические примеры" },
      ideas((idea) => idea.group !== "project"),
    ),
    h("optgroup", { label: "Своя" }, own),
  );
  fill($("exchange"), meta.exchanges.map(exchangeOption));
  fill($("benchmark"), options(Object.entries(meta.benchmarks).map(([key, label]) => [key, capitalized(label)])));
  applySettings(meta.settings);
  fillSymbols();
}

export function initForm() {
  fillChoices();
  $("strategy").addEventListener("change", onStrategy);
  $("symbol").addEventListener("change", onSymbol);
  $("exchange").addEventListener("change", () => {
    fillSymbols();
    emit("exchange");
  });
  for (const input of all(document, ":is(#onePane, #settingsBox) :is(input, select)[id]")) {
    input.addEventListener("input", showNotes);
    input.addEventListener("change", () => {
      showNotes();
      emit("form", input.id);
    });
  }
  $("toBuilder").addEventListener("click", openInBuilder);
  on("coinList", fillSymbols);
  onStrategy();
  showNotes();
  // The notes' figures come from the page's own instance of the layer, which may arrive later.
  calc.load().then(showNotes);
  loadBtcPairs();
}
