// The settings box of cloud sync. The sync itself runs in the calculation layer.

import { button, fill, h } from "../dom.js";
import { isoMinute, joined } from "../format.js";
import { messageLine } from "./message.js";

/** @typedef {{connected?: boolean, email?: string | null, lastRun?: string | null, lastError?: string | null}} CloudState */

export const CLOUD_TEXT = new Map([
  ["offline", "Нет связи, повторим позже"],
  ["revoked", "Доступ к Google Drive отозван — подключите заново"],
  ["not_connected", "Облако не подключено"],
  ["quota", "На Google Drive нет места"],
  ["format", "Обновите программу: на Google Drive данные более новой версии"],
  ["cloud_off", "Облако временно недоступно"],
  [
    "no_token",
    "У этого устройства нет ключа доступа к сервисам программы, поэтому облако недоступно. Записи можно перенести файлом: «Журнал» → «Обмен с другим устройством».",
  ],
  ["error", "Не получилось синхронизировать"],
]);

/** Codes that describe a situation rather than a fault. */
const CALM_CODES = ["offline", "no_token"];
const POLL_EVERY_MS = 3000;
const POLL_FOR_MS = 600_000;

const cloudText = (/** @type {string} */ code) => String(CLOUD_TEXT.get(code) ?? CLOUD_TEXT.get("error"));
const styleOf = (/** @type {string | null | undefined} */ code) =>
  !code || CALM_CODES.includes(code) ? "help" : "err";

/** @type {(state: CloudState, tr: (text: string) => string) => string} */
export function cloudLine({ connected, email, lastRun, lastError }, tr) {
  if (!connected) return tr(cloudText(lastError || "not_connected"));
  return joined(
    " · ",
    tr(`Подключено: ${email}`),
    lastRun && tr(`последняя синхронизация ${isoMinute(lastRun)}`),
    lastError && tr(cloudText(lastError)),
  );
}

/**
 * @typedef {object} CloudOptions
 * @property {boolean} device the calculation layer runs in this window
 * @property {boolean} desktop
 * @property {(route: string, body?: object) => Promise<any>} api
 * @property {import("../../desktop.js").Invoke} invoke
 * @property {(text: string) => string} tr
 * @property {string} lang
 */

class CloudBox {
  #options;
  #stateLine = h("p", { class: "help" });
  #buttons = h("p", { class: "inline" });
  #message = messageLine();
  /** @type {CloudState} */
  #state = {};
  #busy = false;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  #pollTimer;
  #stopped = false;

  /** @param {HTMLElement} box @param {CloudOptions} options */
  constructor(box, options) {
    this.#options = options;
    box.append(this.#stateLine, this.#buttons, this.#message.element);
    this.#work(async () => this.take(await options.api("api/cloud/status")));
  }

  /** @param {CloudState} state */
  take(state) {
    this.#state = state;
    this.#stateLine.className = styleOf(state.lastError);
    fill(this.#stateLine, cloudLine(state, this.#options.tr));
    this.#drawButtons();
  }

  stop() {
    this.#stopped = true;
    clearTimeout(this.#pollTimer);
  }

  #drawButtons() {
    /** @type {(label: string, run: () => Promise<void>, style?: string) => HTMLElement} */
    const action = (label, run, style) =>
      Object.assign(
        button(label, () => this.#work(run), style),
        { disabled: this.#busy },
      );
    fill(
      this.#buttons,
      this.#state.connected
        ? [
            action("Синхронизировать сейчас", () => this.#run()),
            action("Отключить облако", () => this.#disconnect(), "sec"),
          ]
        : action("Подключить Google Drive", () => this.#connect()),
    );
  }

  /** @param {() => Promise<void>} action */
  async #work(action) {
    this.#busy = true;
    this.#drawButtons();
    await action().catch(this.#message.fail);
    this.#busy = false;
    this.#drawButtons();
  }

  async #run() {
    this.#message.show("help", "Синхронизация…");
    this.take(await this.#options.api("api/cloud/run", {}));
    this.#message.clear();
  }

  async #disconnect() {
    const { api, tr } = this.#options;
    if (!confirm(tr("Отключить облако? Данные на этом устройстве и файлы на Google Drive останутся."))) return;
    const state = await api("api/cloud/disconnect", {});
    this.take(state);
    if (state.code) this.#message.show("err", cloudText(state.code));
    else this.#message.show("help", "Облако отключено.");
  }

  async #connect() {
    const { api, desktop, invoke, lang } = this.#options;
    // A browser lets a tab open only during the click, before the address is known.
    const tab = desktop ? null : window.open("", "_blank");
    const { url, code } = await api("api/cloud/connect", { lang }).catch((failure) => {
      tab?.close();
      throw failure;
    });
    if (!url?.startsWith("https://")) {
      tab?.close();
      return this.#message.show(code === "no_token" ? "help" : "err", cloudText(code));
    }
    clearTimeout(this.#pollTimer);
    this.#poll(Date.now() + POLL_FOR_MS);
    this.#message.show(
      "help",
      "Войдите в Google в открывшемся окне и разрешите доступ — программа заметит подключение сама.",
    );
    if (desktop) await invoke("open_install_link", { url });
    else if (tab) Object.assign(tab, { opener: null, location: url });
    else
      this.#message.show(
        "help",
        "Браузер не дал открыть вкладку. Откройте ссылку:",
        " ",
        h("a", { href: url, target: "_blank", rel: "noopener" }, "Вход в Google"),
      );
  }

  /** Waits for the sign-in, which happens outside the program. */
  /** @param {number} until */
  #poll(until) {
    const timer = setTimeout(async () => {
      const state = await this.#options.api("api/cloud/check", {}).catch(() => null);
      if (this.#stopped || timer !== this.#pollTimer) return;
      if (state?.connected) {
        this.take(state);
        this.#message.show("good", "Готово: Google Drive подключён. Первая синхронизация уже идёт.");
      } else if (Date.now() < until) {
        this.#poll(until);
      } else {
        this.#message.show("err", "Вход в Google не завершён. Нажмите «Подключить Google Drive» ещё раз.");
      }
    }, POLL_EVERY_MS);
    this.#pollTimer = timer;
  }
}

/** @type {(box: HTMLElement, options: CloudOptions) => (() => void) | undefined} The result stops the box. */
export function renderCloud(box, options) {
  const help = options.device
    ? "Журнал попыток, прогресс курса и бумажные сессии сами расходятся между программой и сайтом через скрытую папку программы на вашем Google Drive. Свечи не копируются."
    : "Облако работает в настольной программе и на сайте, а с локальным сервером недоступно.";
  fill(box, h("h3", null, "Облако"), h("p", { class: "help" }, help));
  if (!options.device) return;

  const view = new CloudBox(box, options);
  const onNews = (/** @type {CustomEvent<CloudState>} */ event) => view.take(event.detail);
  window.addEventListener("quarvel-cloud", /** @type {EventListener} */ (onNews));
  return () => {
    view.stop();
    window.removeEventListener("quarvel-cloud", /** @type {EventListener} */ (onNews));
  };
}
