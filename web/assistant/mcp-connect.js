// The settings box that registers the program with an assistant on this computer.
import { ADDRESSES } from "../config.js";
import { cursorLink, mergeClaudeConfig, snippet, vscodeLink } from "../lib/mcp/connect.js";
import { messageLine } from "../ui/device/message.js";
import { button, fill, h } from "../ui/dom.js";
import { clockTime } from "../ui/format.js";

/**
 * @typedef {object} ConnectOptions
 * @property {boolean} desktop
 * @property {import("../desktop.js").Invoke} invoke
 * @property {() => import("./mcp-local.js").LocalState | undefined} state
 * @property {(text: string) => Promise<void>} copy
 */

const STATUS_EVERY_MS = 5000;

const title = () => h("h3", null, "Подключить к ассистенту");
const help = (...content) => h("p", { class: "help" }, content);
const snippetBlock = (exe) => h("pre", { class: "snippet notr", tabindex: 0 }, snippet(exe));

/** @param {import("./mcp-local.js").LocalState} [state] */
export function statusText({ sessions, lastCall } = { sessions: 0, lastCall: null }) {
  const when = lastCall ? clockTime(lastCall) : "ещё не было";
  return `Подключено ассистентов сейчас: ${sessions}. Последний вызов: ${when}.`;
}

/** The action of the "Claude Desktop" button: asks first, then adds the entry. */
function claudeSetup(exe, invoke, message) {
  // A second write would copy the new file over the backup of the user's own.
  let writing = false;

  async function write() {
    const merged = mergeClaudeConfig(await invoke("claude_config_read"), exe);
    if (!merged.ok) throw new Error("Файл настроек Claude Desktop повреждён: вставьте фрагмент вручную.");
    await invoke("claude_config_write", { text: merged.text });
    message.show("good", "Готово. Перезапустите Claude Desktop.");
  }

  async function add(choices) {
    if (writing) return;
    writing = true;
    for (const choice of choices) choice.disabled = true;
    await write().catch(message.fail);
    writing = false;
  }

  return () => {
    if (writing) return;
    const choices = [button("Добавить", () => add(choices)), button("Отмена", message.clear, "sec")];
    const question =
      "Добавить эту запись в настройки Claude Desktop? Остальные настройки не меняются, прежний файл сохранится рядом с расширением .bak.";
    message.show(
      "help",
      h("div", { class: "box" }, h("p", null, question), snippetBlock(exe), h("p", { class: "inline" }, choices)),
    );
  };
}

/** @type {(box: HTMLElement, options: ConnectOptions) => Promise<(() => void) | undefined>} The result stops the box. */
export async function renderConnect(box, { desktop, invoke, state, copy }) {
  if (!desktop) {
    const link = h("a", { href: ADDRESSES.downloadPage, target: "_blank", rel: "noopener" }, "Скачать программу");
    fill(box, title(), help("Ассистенты на компьютере подключаются к настольной программе.", " ", link));
    return;
  }
  const exe = await invoke("mcp_exe_path");
  const message = messageLine();
  const status = help(statusText(state()));
  const opener = (url) => () => invoke("open_install_link", { url }).then(message.clear, message.fail);
  const clients = [
    button("Claude Desktop", claudeSetup(exe, invoke, message)),
    button("VS Code", opener(vscodeLink(exe)), "sec"),
    button("Cursor", opener(cursorLink(exe)), "sec"),
  ];
  fill(
    box,
    title(),
    h("p", { class: "inline" }, clients),
    message.element,
    help("Для других ассистентов добавьте в их настройки MCP:"),
    snippetBlock(exe),
    h(
      "p",
      null,
      button("Скопировать", () => copy(snippet(exe)).catch(message.fail), "sec small"),
    ),
    status,
    h(
      "p",
      { class: "small-note" },
      "Результаты инструментов, включая выдержки из журнала и бумажных сессий, получает выбранный вами ассистент и обрабатывает по своим правилам.",
    ),
  );
  const timer = setInterval(() => box.offsetParent && fill(status, statusText(state())), STATUS_EVERY_MS);
  return () => clearInterval(timer);
}
