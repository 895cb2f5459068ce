// The scan's pane: what to run, how far that will raise the significance bar, and the run itself.

import { failureText } from "../../desktop.js";
import { api, newestOnly, UNKNOWN_ROUTE } from "../api.js";
import { scanWarning } from "../cautions.js";
import { $, all, field, fill, h, runAction } from "../dom.js";
import { on } from "../events.js";
import { generalSettings } from "../form/request.js";
import { exchangeName, fixed } from "../format.js";
import { loadJournal } from "../journal/records.js";
import { picked } from "../market/coin-list.js";
import { meta } from "../meta.js";
import { curStage, onStage } from "../navigation.js";
import { checkbox } from "../widgets.js";
import { renderScan, scanFilter } from "./results.js";

const STALE_SERVER =
  "Сервер запущен со старым кодом и не умеет сканировать. Закройте окно сервера, запустите start.bat снова и обновите страницу.";

/** What a plan that failed shows: a local server that predates the scan knows no route for it. @param {any} failure whatever was thrown */
export const planFailureText = (failure) => (failure?.code === UNKNOWN_ROUTE ? STALE_SERVER : failureText(failure));

const TFS = [
  ["1h", "1 час"],
  ["4h", "4 часа"],
  ["1D", "1 день"],
];

let running = false;

/** A scan of these choices under the general settings. @param {{ideas: string[], symbols: string[], tfs: string[]}} choices */
export const scanReqFor = ({ ideas, symbols, tfs }) => ({ ideas, symbols, tfs, ...generalSettings() });

const boxes = (/** @type {string} */ id) => all($(id), "input");
const ticked = (/** @type {string} */ id) =>
  boxes(id)
    .filter((box) => box.checked)
    .map((box) => box.value);
const scanReq = () => scanReqFor({ ideas: ticked("scIdeas"), symbols: ticked("scSyms"), tfs: ticked("scTfs") });

/** The idea's box in the scan's list, if it is listed. @param {string} key */
export const scanBoxOf = (key) => boxes("scIdeas").find((box) => box.value === key);

/** @param {string[]} keys */
export function tickOnlyIdeas(keys) {
  for (const box of boxes("scIdeas")) box.checked = keys.includes(box.value);
}

/** @param {import("../../answers.js").ScanPlan} plan @param {ReturnType<typeof scanReq>} req */
function planText({ combos, attemptsNow, plankNow, plankAfterMax }, req) {
  const warning = scanWarning(plankNow, plankAfterMax);
  return [
    `Комбинаций: ${combos}. Биржа ${exchangeName(req.exchange)}, комиссия ${req.feePct} %, проскальзывание ${req.slipPct} %, до ${req.maxBars} свечей истории, валюта отчёта ${req.reportCcy}. Сейчас в журнале ${attemptsNow} уникальных попыток, планка значимости ${fixed(plankNow, 2)}; после скана — до ${attemptsNow + combos} попыток и планка до ${fixed(plankAfterMax, 2)} (повторы уже проверенных настроек не считаются). Первый скан скачивает свечи и может идти несколько минут.`,
    warning && h("p", { class: "warn" }, "⚠ ", warning),
  ];
}

const beginPlan = newestOnly();

async function scanPlanUpdate() {
  if (curStage() !== "test" || $("scanPane").hidden) return;
  const isNewest = beginPlan();
  const req = scanReq();
  /** @type {(content: import("../dom.js").Child, canRun: boolean) => void} */
  const show = (content, canRun) => {
    if (!isNewest()) return;
    fill($("scPlan"), content);
    field("scRun").disabled = running || !canRun;
  };
  if ([req.ideas, req.symbols, req.tfs].some((chosen) => chosen.length === 0)) {
    return show("Выберите хотя бы одну идею, монету и свечу.", false);
  }
  try {
    show(planText(await api("api/scan/plan", req), req), true);
  } catch (failure) {
    show(h("span", { class: "err" }, planFailureText(failure)), false);
  }
}

async function runScan() {
  running = true;
  await runAction($("scRun"), { busy: "Сканирую… (не закрывайте страницу)", errorLine: $("scError") }, async () => {
    renderScan(await api("api/scan", scanReq()));
    $("scResult").scrollIntoView({ behavior: "smooth" });
    loadJournal();
  });
  running = false;
  scanPlanUpdate();
}

function syncScanCoins() {
  const picks = picked();
  fill(
    $("scSyms"),
    meta.symbols.map((symbol) => checkbox(symbol, { value: symbol, checked: picks.includes(symbol) })),
  );
  scanPlanUpdate();
}

/** @param {string} id */
function toggleAll(id) {
  const checked = boxes(id).some((box) => !box.checked);
  for (const box of boxes(id)) box.checked = checked;
  scanPlanUpdate();
}

export function initScan() {
  const ideas = meta.strategies.filter((idea) => !idea.needsBtcPair);
  fill(
    $("scIdeas"),
    ideas.map(({ key, verdict, title }) => checkbox([verdict.status, " ", title], { value: key, checked: true })),
  );
  fill(
    $("scTfs"),
    TFS.map(([value, text]) => checkbox(text, { value, checked: true })),
  );
  syncScanCoins();
  for (const id of ["scIdeas", "scSyms", "scTfs"]) $(id).addEventListener("change", scanPlanUpdate);
  for (const toggle of all($("scanPane"), "[data-toggle]"))
    toggle.addEventListener("click", () => toggleAll(toggle.dataset.toggle ?? ""));
  $("scRun").addEventListener("click", runScan);
  $("scFilters").addEventListener("input", scanFilter);
  onStage("test", scanPlanUpdate);
  on("form", scanPlanUpdate);
  on("coins", syncScanCoins);
}
