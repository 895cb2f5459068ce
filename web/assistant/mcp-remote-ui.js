// The settings box of the remote line: its switch and state, the address for assistants, and who is connected.
import { startAtLogin } from "../desktop.js";
import { messageLine } from "../ui/device/message.js";
import { button, fill, h, verbatim } from "../ui/dom.js";
import { DASH, isoMinute } from "../ui/format.js";
import { MCP_URL, NO_TOKEN } from "./mcp-line.js";

/**
 * @typedef {object} RemoteOptions
 * @property {boolean} desktop
 * @property {(text: string) => Promise<void>} copy
 * @property {() => Promise<string | null>} token
 * @property {() => {state(): import("./mcp-line.js").LineState} | null | undefined} line
 * @property {() => boolean} enabled
 * @property {(on: boolean) => Promise<void>} setEnabled
 */

const ADDRESS = `${MCP_URL}/mcp`;
const REQUEST_TIMEOUT_MS = 20_000;
const NO_CREDENTIAL = "У этого устройства нет ключа доступа к сервису удалённого подключения, поэтому оно недоступно.";

const help = (/** @type {string} */ text) => h("p", { class: "help" }, text);
/** @param {HTMLInputElement} checkbox @param {string} text */
const checkRow = (checkbox, text) => h("label", { class: "check" }, checkbox, text);

/** @type {(state: import("./mcp-line.js").LineState, now: number) => string} */
export function remoteLine(state, now) {
  switch (state.status) {
    case "connecting":
      return "Подключение…";
    case "online":
      return "На связи: ассистент может вызывать инструменты программы.";
    case "retry":
      return `Нет связи — повтор через ${Math.max(1, Math.round((state.at - now) / 1000))} с`;
    case "denied":
      return state.code === NO_TOKEN ? NO_CREDENTIAL : "Сервис не принял ключ доступа этого устройства.";
    default:
      return "Выключено";
  }
}

/** @param {import("./mcp-line.js").LineState} state */
function styleOf(state) {
  if (state.status === "denied" && state.code !== NO_TOKEN) return "err";
  return state.status === "online" ? "good" : "help";
}

/** @param {string} token @param {string} path @param {object} [body] */
async function askService(token, path, body) {
  const response = await fetch(MCP_URL + path, {
    method: body ? "POST" : "GET",
    headers: { Authorization: `Bearer ${token}`, ...(body && { "Content-Type": "application/json" }) },
    body: body && JSON.stringify(body),
    signal: AbortSignal.timeout(REQUEST_TIMEOUT_MS),
  });
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  return response;
}

/** @typedef {{id: string, client?: string, createdAt?: number | string, lastUsedAt?: number | string}} Grant An assistant's access, as the service lists it: times in whatever form a date takes */

/** @param {Grant} grant */
function grantText({ client, createdAt, lastUsedAt }) {
  const minute = (/** @type {number | string} */ time) => isoMinute(new Date(time).toJSON());
  const signedIn = createdAt ? minute(createdAt).slice(0, 10) : DASH;
  return h(
    "span",
    null,
    client ? verbatim(client) : "Ассистент",
    " · ",
    `вход ${signedIn}`,
    lastUsedAt ? [" · ", `последний вызов ${minute(lastUsedAt)}`] : null,
  );
}

/**
 * The list of assistants that may call this device; it loads itself.
 * @param {() => Promise<string | null>} getToken @param {ReturnType<typeof messageLine>} message
 */
function grantList(getToken, message) {
  const list = h("div");

  /** @param {string} token @param {Grant} grant */
  async function revoke(token, { id }) {
    await askService(token, "/line/grants/revoke", { id }).then(message.clear, () =>
      message.fail("Не удалось отключить ассистента."),
    );
    await load();
  }

  async function rows() {
    const token = await getToken();
    if (!token) return help(NO_CREDENTIAL);
    const { grants } = await (await askService(token, "/line/grants")).json();
    if (!grants.length) return help("Ассистенты пока не подключены.");
    return grants.map((/** @type {Grant} */ grant) =>
      h(
        "p",
        { class: "inline" },
        grantText(grant),
        button("Отключить", () => revoke(token, grant), "sec small"),
      ),
    );
  }

  const load = async () => fill(list, await rows().catch(() => help("Не удалось получить список ассистентов.")));
  load();
  return list;
}

/** @param {ReturnType<typeof messageLine>} message */
function startAtLoginRows(message) {
  const checkbox = h("input", { type: "checkbox", disabled: true });
  startAtLogin.isEnabled().then(
    (checked) => Object.assign(checkbox, { checked, disabled: false }),
    () => {},
  );
  checkbox.onchange = () =>
    (checkbox.checked ? startAtLogin.enable() : startAtLogin.disable()).catch((failure) => {
      checkbox.checked = !checkbox.checked;
      message.fail(failure);
    });
  return [
    checkRow(checkbox, "Запускать при входе в систему (значок у часов, без окна)"),
    help("Крестик прячет окно в значок у часов: подключение продолжает работать. Выйти — «Выход» в меню значка."),
  ];
}

/** @type {(box: HTMLElement, options: RemoteOptions) => () => void} The result stops the box. */
export function renderRemote(box, { desktop, copy, token, line, enabled, setEnabled }) {
  const message = messageLine();
  const status = h("p");
  const paint = () => {
    const state = line()?.state() ?? { status: "off" };
    status.className = styleOf(state);
    fill(status, remoteLine(state, Date.now()));
  };
  const toggle = h("input", {
    type: "checkbox",
    checked: enabled(),
    onchange: () => setEnabled(toggle.checked).then(paint),
  });
  const copyAddress = () => copy(ADDRESS).then(() => message.show("help", "Адрес скопирован."), message.fail);

  fill(
    box,
    h("h3", null, "Удалённое подключение"),
    checkRow(toggle, "Удалённое подключение: ассистент работает через эту программу"),
    status,
    h(
      "p",
      { class: "inline" },
      h("code", { class: "address notr" }, ADDRESS),
      button("Скопировать", copyAddress, "sec small"),
    ),
    help("Claude (сайт, телефон): Настройки → Коннекторы → Добавить свой коннектор → вставьте адрес."),
    help(
      "ChatGPT (сайт): Настройки → Приложения и коннекторы → Расширенные → Режим разработчика → Создать → вставьте адрес.",
    ),
    message.element,
    h("h4", null, "Подключённые ассистенты"),
    grantList(token, message),
    desktop
      ? startAtLoginRows(message)
      : help(
          "Работает, пока вкладка открыта. Чтобы ассистент работал с телефона, когда компьютер дома, включите автозапуск в настольной программе.",
        ),
  );
  paint();
  const timer = setInterval(paint, 1000);
  return () => clearInterval(timer);
}
