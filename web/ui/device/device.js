// What concerns this device as a whole: where its records live, how they travel, and who may call it.

import { invoke, isDesktop, listen } from "../../desktop.js";
import { hasWorker } from "../api.js";
import { $, fill, h, verbatim } from "../dom.js";
import { loadJournal } from "../journal/records.js";
import { tn } from "../markup.js";
import { meta } from "../meta.js";
import { isShown, onStage } from "../navigation.js";
import { deviceBoxes, NOT_LOADED } from "../optional.js";
import { loadSessions } from "../paper/sessions.js";
import { remoteOn, setRemote, startLocalAssistants } from "./assistants.js";
import { initExchange } from "./exchange.js";
import { startMedia } from "./media-box.js";

const DESKTOP_NOTE =
  "Настольная программа: расчёты идут на этом компьютере, данные лежат файлами в папке программы. Работают все биржи, включая Binance. Пока программа запущена (окно можно закрыть — она останется значком у часов), бумажные сессии пересчитываются раз в час.";
const BROWSER_NOTE =
  "Расчёты идут на этом устройстве: [[Японская свеча|свечи]] скачиваются с биржи сюда же. Binance отсюда недоступен (он не отдаёт данные браузеру) — Bybit и OKX работают. Бумажные сессии пересчитываются при открытии.";

const ignore = () => {};

async function showDataDir() {
  fill($("dataDir"), "Папка данных:", " ", verbatim(await invoke("data_dir")));
  $("dataDir").hidden = false;
}

function deviceMode() {
  navigator.storage?.persist?.().catch(ignore);
  fill($("deviceNote"), tn(isDesktop ? DESKTOP_NOTE : BROWSER_NOTE));
  $("deviceNote").hidden = false;
  $("storageBox").hidden = false;
  if (!isDesktop) return;
  showDataDir().catch(ignore);
  startMedia().catch(ignore);
}

/** @param {CustomEvent<import("../../answers.js").CloudState | null>} event */
function onCloudPass({ detail: state }) {
  if (!state?.changed) return;
  if (isShown("journal")) loadJournal();
  if (isShown("paper")) loadSessions();
}

/**
 * Draws one of the boxes of stage settings; without their module the first box says that they are missing.
 * @param {"renderMcpBox" | "renderCloudBox" | "renderRemoteBox"} name
 */
const boxDrawing = (name) => async () => {
  const boxes = await deviceBoxes.load();
  if (boxes) return boxes[name]();
  fill($("mcpBox"), h("p", { class: "err" }, NOT_LOADED));
};
const renderRemoteBox = boxDrawing("renderRemoteBox");

function toggleRemote() {
  setRemote(!remoteOn());
  renderRemoteBox();
}

/** Needs the meta payload. */
export function initDevice() {
  $("staleServer").hidden = meta.codeChanged === false;
  if (hasWorker()) deviceMode();
  initExchange();
  window.addEventListener("quarvel-cloud", /** @type {any} */ (onCloudPass));
  for (const name of /** @type {const} */ (["renderMcpBox", "renderCloudBox", "renderRemoteBox"])) {
    onStage("settings", boxDrawing(name));
  }

  if (remoteOn()) setRemote(true);
  if (!isDesktop) return;
  startLocalAssistants();
  listen("mcp-remote-toggle", toggleRemote);
}
