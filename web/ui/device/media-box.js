// The desktop program's box for keeping the course's videos on disk.

import { assetUrl, failureText, invoke } from "../../desktop.js";
import { openMediaCache } from "../../media-cache.js";
import { $, fill, h } from "../dom.js";
import { readText, removeText, writeText } from "../storage.js";

/** Set while the user wants every video kept, so that new and changed ones are fetched after an update. */
const KEEP_ALL_KEY = "quarvel.mediaOffline";

/** @param {import("../../media-cache.js").MediaCache} cache @param {string[]} rels */
export function mediaStatus(cache, rels) {
  const megabytes = (bytes) => Math.round(bytes / 1e6);
  const { n, haveN, total, have } = cache.progress(rels);
  if (cache.online) return `Скачано файлов роликов: ${haveN} из ${n} (${megabytes(have)} из ${megabytes(total)} МБ)`;
  const saved = rels.filter((rel) => cache.has([rel])).length;
  return saved
    ? `Нет связи с сайтом. Сохранено файлов роликов: ${saved}; проверить обновления сейчас нельзя.`
    : "Нет связи с сайтом: список роликов недоступен.";
}

/** Said when "download all" is asked for while the media site does not answer. */
const UNREACHABLE =
  "Скачать ролики сейчас нельзя: программа скачает их сама при следующем запуске, если сайт будет доступен.";

/**
 * Opens the media cache for the course reader and runs the box.
 * @param {import("../../media-cache.js").Shell} [shell] the shell's commands, which tests stand in for
 */
export async function startMedia(shell = { invoke, fileUrl: assetUrl }) {
  const cache = await openMediaCache(shell);
  window.quarvelMediaLocal = cache;
  const rels = (await window.quarvelMediaFiles?.()) ?? [];

  const status = h("p", { id: "mediaStatus", class: "plain" });
  const all = h(
    "button",
    { id: "mediaAll", class: "sec", onclick: keepAll },
    "Скачать все ролики для работы без интернета",
  );
  const stop = h("button", { id: "mediaStop", class: "sec", onclick: stopKeepingAll }, "Остановить");
  let busy = false;

  function show(...more) {
    fill(status, mediaStatus(cache, rels), more);
    all.hidden = busy;
    stop.hidden = !busy;
  }

  async function downloadAll() {
    if (busy || !cache.online) return;
    busy = true;
    show();
    const { failed, error } = await cache.fetchAll(rels, () => show());
    busy = false;
    show(failed > 0 && [" · ", "Не удалось скачать:", ` ${failed} (`, failureText(error), ")"]);
  }

  /** @type {Promise<boolean> | null} */
  let asking = null;
  /** Asks the site for its list of videos, once at a time. */
  const refresh = () => (asking ??= cache.refresh().finally(() => (asking = null)));

  /** Without the site's list there is nothing to download: the site is asked again, and the answer said. */
  async function keepAll() {
    writeText(KEEP_ALL_KEY, "1");
    if (!cache.online) {
      all.disabled = true;
      fill(status, "Проверяю связь с сайтом роликов…");
      await refresh();
      all.disabled = false;
      if (!cache.online) return show(" ", UNREACHABLE);
    }
    await downloadAll();
  }

  function stopKeepingAll() {
    removeText(KEEP_ALL_KEY);
    cache.stop();
  }

  const help = "Просмотренные ролики сохраняются в папке программы и потом открываются без интернета.";
  fill($("mediaBox"), h("h3", null, "Ролики курса"), h("p", { class: "help" }, help), status, all, stop);
  $("mediaBox").hidden = false;
  window.addEventListener("quarvel-media-saved", () => show());
  show();
  refresh().then(() => {
    show();
    if (readText(KEEP_ALL_KEY) === "1") downloadAll();
  });
  return cache;
}
