// The page's only door to the native shell. Outside the desktop program `isDesktop` is false and nothing else here
// may be called with its default arguments.

import { clockTime } from "./ui/format.js";

/**
 * The script object that the shell installs before any page script runs (`src/page-bridge.js`).
 * @typedef {object} Shell
 * @property {(command: string, args: object) => Promise<any>} invoke
 * @property {(event: string, handler: (event: NativeEvent) => void) => () => void} listen
 * @property {(path: string) => string} assetUrl
 */

/** @typedef {{ event: string, payload: any }} NativeEvent */
/** @typedef {(command: string, args?: object) => Promise<any>} Invoke */
/** @typedef {(text: string) => string} Translate */
/** @typedef {{ entries: { kind: string, error?: string }[], failed: number }} PaperUpdate */

/** @type {Shell} */
const shell = /** @type {any} */ (globalThis).__MIREL_VASK__;

export const isDesktop = typeof shell?.invoke === "function";

/**
 * Calls a native command. A rejection is a plain text, not an `Error`: read it with `failureText`.
 * @type {Invoke}
 */
export const invoke = (command, args) => shell.invoke(command, args ?? {});

/**
 * Listens to a native event ("paper-tick", "mcp-in", "mcp-close", "mcp-remote-toggle") from now on.
 * @param {string} event
 * @param {(event: NativeEvent) => void} handler
 * @returns {() => void} stops listening
 */
export const listen = (event, handler) => shell.listen(event, handler);

/**
 * The address under which the page can load a file of the media folder.
 * @param {string} path the file's absolute path
 */
export const assetUrl = (path) => shell.assetUrl(path);

/** @param {string} title */
export const setWindowTitle = (title) => invoke("window_set_title", { title });

/** Starting the program in the tray when the user signs in. */
export const startAtLogin = {
  /** @returns {Promise<boolean>} */
  isEnabled: () => invoke("autostart_is_enabled"),
  enable: () => invoke("autostart_enable"),
  disable: () => invoke("autostart_disable"),
};

/**
 * The credential for the maker's services, or null when this device has none. Never log, show or store it.
 * @returns {Promise<string | null>}
 */
export const deviceToken = () => invoke("device_token");

/**
 * The text of a thrown error or of a native command's rejection.
 * @param {any} failure
 * @returns {string}
 */
export const failureText = (failure) => String(failure?.message || failure);

/** The native commands within the calculation worker's reach. */
export const ALLOWED = new Set([
  "store_snapshot",
  "store_set",
  "store_load",
  "store_save",
  "store_append",
  "store_clear_candles",
  "net_get",
  "device_token",
]);

/**
 * Answers the worker's bridge requests; its other messages belong to the page's own listener.
 * @param {Pick<Worker, "addEventListener" | "postMessage">} worker
 * @param {Invoke} call
 */
export function serveWorker(worker, call = invoke) {
  worker.addEventListener("message", async ({ data: request }) => {
    if (request?.bridge == null) return;
    const { bridge, cmd, args } = request;
    try {
      if (!ALLOWED.has(cmd)) throw new Error(`Команда ${cmd} не разрешена рабочему потоку`);
      worker.postMessage({ bridge, data: await call(cmd, args ?? {}) });
    } catch (failure) {
      worker.postMessage({ bridge, error: failureText(failure) });
    }
  });
}

const ignore = () => {};

/**
 * @param {Translate} tr
 * @param {Invoke} call
 */
async function translateShell(tr, call) {
  await Promise.resolve(/** @type {any} */ (globalThis).QuarvelI18n?.ready).catch(ignore);
  call("window_set_title", { title: tr("Мирел Васк") }).catch(ignore);
  call("tray_labels", {
    open: tr("Открыть"),
    paper: tr("Пересчитать бумажные сессии"),
    remote: tr("Удалённое подключение: вкл/выкл"),
    quit: tr("Выход"),
  }).catch(ignore);
}

/**
 * The tray's tooltip after a recalculation of the paper sessions.
 * @param {PaperUpdate} update
 * @param {Date} now
 * @param {Translate} tr
 */
export function paperSummary({ entries, failed }, now, tr) {
  const count = entries.filter((entry) => entry.kind === "session" && !entry.error).length;
  const time = clockTime(now, { seconds: false });
  const parts = [tr("Мирел Васк"), `${tr("сессий пересчитано")}: ${count}, ${time}`];
  if (failed) parts.push(`${tr("ошибок")}: ${failed}`);
  return parts.join(" · ");
}

/**
 * The handler of "paper-tick". A tick that comes while a recalculation runs is dropped.
 * @param {Required<Pick<DesktopOptions, "api" | "tr" | "onPaper" | "call">>} options
 */
function paperTickHandler({ api, tr, onPaper, call }) {
  let busy = false;
  return async () => {
    if (busy) return;
    busy = true;
    try {
      const update = await api("device/paper-update", {});
      await call("tray_tooltip", { text: paperSummary(update, new Date(), tr) });
      await onPaper(update);
    } catch (failure) {
      await call("tray_tooltip", { text: `${tr("Мирел Васк")} · ${tr(failureText(failure))}` }).catch(ignore);
    } finally {
      busy = false;
    }
  };
}

/**
 * Shows the banner when the feed offers a newer release. A failed check stays silent: the next start checks again.
 * @param {Translate} tr
 * @param {Invoke} call
 */
async function offerUpdate(tr, call) {
  const release = await call("update_check").catch(ignore);
  if (!release) return;
  const [banner, title, notes, button] = /** @type {[HTMLElement, HTMLElement, HTMLElement, HTMLButtonElement]} */ (
    ["", "Title", "Notes", "Go"].map((part) => document.getElementById(`desktopUpdate${part}`))
  );
  title.textContent = `${tr("Вышла новая версия")} ${release.version}`;
  notes.textContent = release.notes ?? "";
  banner.hidden = false;
  button.onclick = async () => {
    button.disabled = true;
    button.textContent = tr("Скачивается…");
    // A successful installation never answers: the program restarts.
    notes.textContent = await call("update_install").then(() => tr("Обновление больше не доступно"), failureText);
    button.disabled = false;
    button.textContent = tr("Установить и перезапустить");
  };
}

/**
 * @typedef {object} DesktopOptions
 * @property {(route: string, body?: object) => Promise<any>} api the page's call of the calculation layer
 * @property {Translate} [tr]
 * @property {(update: PaperUpdate) => unknown} [onPaper] called after each successful recalculation
 * @property {Invoke} [call]
 * @property {typeof listen} [on]
 */

/**
 * Wires the started page to the window's title, the tray and the updater.
 * @param {DesktopOptions} options
 */
export function startDesktop({ api, tr = (text) => text, onPaper = ignore, call = invoke, on = listen }) {
  translateShell(tr, call);
  on("paper-tick", paperTickHandler({ api, tr, onPaper, call }));
  offerUpdate(tr, call);
}
