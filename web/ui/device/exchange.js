// The exchange file that carries the user's records to another device, and the room that candles take on this one.

import { failureText, isDesktop } from "../../desktop.js";
import { api, hasWorker } from "../api.js";
import { $, field, fill, saveFile } from "../dom.js";
import { fixed, isoMinute } from "../format.js";
import { loadJournal } from "../journal/records.js";
import { sentences } from "../markup.js";
import { loadSessions } from "../paper/sessions.js";
import { T } from "../translate.js";

const megabytes = (bytes, digits) => fixed(bytes / 1e6, digits);

/** @param {{usage: number | null, quota: number | null}} use */
export function storageText({ usage, quota }) {
  if (usage == null) return "";
  return quota
    ? `Занято на устройстве: ${megabytes(usage, 1)} МБ из доступных ${megabytes(quota, 0)} МБ. Свечи скачаются заново при следующей проверке.`
    : `Занято на устройстве: ${megabytes(usage, 1)} МБ. Свечи скачаются заново при следующей проверке.`;
}

export function importText({
  journalAdded,
  sessionsAdded,
  rulesAdded = 0,
  sessionsSkipped,
  attempts,
  plankBefore,
  plank,
}) {
  const skipped = sessionsSkipped?.length ? ` (не поместились: ${sessionsSkipped.join(", ")})` : "";
  return `Добавлено записей журнала: ${journalAdded}, бумажных сессий: ${sessionsAdded}, наборов правил: ${rulesAdded}${skipped}. Уникальных попыток теперь ${attempts}, планка ${fixed(plankBefore, 2)} → ${fixed(plank, 2)}.`;
}

/** The layer refuses any other file with the same words. */
const NOT_AN_EXCHANGE_FILE = "Это не файл обмена «Мирел Васк»";

/** What an exchange file holds; a text that is not even JSON is no exchange file. @param {string} text */
export function readExchangeFile(text) {
  try {
    return JSON.parse(text) ?? {};
  } catch {
    throw new Error(NOT_AN_EXCHANGE_FILE);
  }
}

function say(style, content) {
  $("syncStatus").className = style;
  fill($("syncStatus"), content);
}

async function showStatus() {
  if (hasWorker()) fill($("storageInfo"), storageText(await api("device/storage")));
  const { lastImport, lastExport } = await api("api/sync/status");
  const when = (time) => (time ? isoMinute(time) : "ни разу");
  say(
    "help",
    sentences(
      `Последняя загрузка файла: ${when(lastImport)} · последняя выгрузка: ${when(lastExport)}.`,
      hasWorker() && !lastImport ? "Планка здесь посчитана без попыток на других устройствах." : "",
    ),
  );
}

/** The lines only inform, so a failure leaves them as they are. */
export const syncStatus = () => showStatus().catch(() => {});

async function exportFile() {
  const file = await api("api/sync/export");
  const place = isDesktop ? "desktop" : hasWorker() ? "device" : "pc";
  saveFile(`quarvel-${place}-${file.at.slice(0, 10)}.json`, JSON.stringify(file), "application/json");
  await syncStatus();
}

async function importFile() {
  const input = field("syncIn");
  const reading = input.files?.[0]?.text();
  if (!reading) return;
  const text = await reading.finally(() => Object.assign(input, { value: "" })); // the same file may be chosen again
  say("good", importText(await api("api/sync/import", readExchangeFile(text))));
  await Promise.all([loadJournal(), loadSessions()]);
}

async function clearCandles() {
  if (!confirm(T("Удалить скачанные свечи с этого устройства? Журнал и сессии останутся."))) return;
  await api("device/clear", {});
  await syncStatus();
}

export function initExchange() {
  const report = (failure) => say("err", failureText(failure));
  $("syncBox").addEventListener("toggle", () => $("syncBox").hasAttribute("open") && syncStatus());
  $("syncOut").onclick = () => exportFile().catch(report);
  $("syncIn").onchange = () => importFile().catch((failure) => say("err", `Не получилось: ${failureText(failure)}`));
  $("clearCandles").onclick = () => clearCandles().catch(report);
}
