import assert from "node:assert/strict";
import { test } from "node:test";
import { setImmediate as settled } from "node:timers/promises";
import { isDesktop, serveWorker, startDesktop } from "../../web/desktop.js";

/** Starts the glue over a shell that records its calls and answers them from `answers`. */
function startGlue({ answers = {}, ...options }) {
  const calls = [];
  const listeners = new Map();
  const call = async (command, args) => {
    calls.push({ command, ...args });
    return answers[command]?.() ?? null;
  };
  startDesktop({ call, on: (event, handler) => listeners.set(event, handler), ...options });
  return { tick: listeners.get("paper-tick"), callsOf: (name) => calls.filter(({ command }) => command === name) };
}

test("outside the program the module loads and says so", () => assert.equal(isDesktop, false));

test("the worker reaches its own commands only, and hears of failures as text", async () => {
  const posted = [];
  let deliver;
  const worker = { addEventListener: (_, listener) => (deliver = listener), postMessage: (m) => posted.push(m) };
  serveWorker(worker, (cmd, args) => (cmd === "net_get" ? Promise.reject("no route") : Promise.resolve([cmd, args])));
  const requests = [null, { id: 1, data: 1 }, { bridge: 0, cmd: "store_snapshot" }, { bridge: 1, cmd: "net_get" }];
  for (const data of [...requests, { bridge: 2, cmd: "media_fetch" }]) await deliver({ data });
  assert.deepEqual(posted, [
    { bridge: 0, data: ["store_snapshot", {}] },
    { bridge: 1, error: "no route" },
    { bridge: 2, error: "Команда media_fetch не разрешена рабочему потоку" },
  ]);
});

test("ticks do not overlap, and each recalculation ends in the tooltip", async () => {
  const pending = [];
  const updates = [];
  const { tick, callsOf } = startGlue({
    api: () => new Promise((resolve, reject) => pending.push({ resolve, reject })),
    onPaper: (update) => updates.push(update),
  });
  const first = tick();
  await tick();
  assert.equal(pending.length, 1);
  const entries = [{ kind: "session" }, { kind: "session", error: "x" }, { kind: "portfolio" }];
  pending[0].resolve({ entries, failed: 1 });
  await first;
  const second = tick();
  pending[1].reject(new Error("Нет связи"));
  await second;

  const [summary, failure] = callsOf("tray_tooltip").map(({ text }) => text);
  assert.match(summary, /^Мирел Васк · сессий пересчитано: 1, \d\d:\d\d.* · ошибок: 1$/);
  assert.equal(failure, "Мирел Васк · Нет связи");
  assert.equal(updates.length, 1);
});

test("title and tray labels wait for the dictionary, even one that fails", async (t) => {
  let giveUp;
  globalThis.QuarvelI18n = { ready: new Promise((_, reject) => (giveUp = reject)) };
  t.after(() => delete globalThis.QuarvelI18n);
  const { callsOf } = startGlue({ tr: (text) => `<${text}>` });
  await settled();
  assert.deepEqual(callsOf("tray_labels"), []);
  giveUp(new Error("no dictionary"));
  await settled();
  assert.equal(callsOf("window_set_title")[0].title, "<Мирел Васк>");
  assert.equal(callsOf("tray_labels")[0].quit, "<Выход|tray>");
});

test("the banner offers a release and lets the user try again", async (t) => {
  const page = { desktopUpdate: { hidden: true }, desktopUpdateTitle: {}, desktopUpdateNotes: {}, desktopUpdateGo: {} };
  globalThis.document = { getElementById: (id) => page[id] };
  t.after(() => delete globalThis.document);
  const answers = { update_check: () => ({ version: "0.6.0", notes: null }) };
  startGlue({ answers });
  await settled();
  assert.equal(page.desktopUpdate.hidden, false);
  assert.equal(page.desktopUpdateTitle.textContent, "Вышла новая версия 0.6.0");

  for (const [install, note] of [
    [() => Promise.reject("bad signature"), "bad signature"],
    [() => null, "Обновление больше не доступно"],
  ]) {
    answers.update_install = install;
    const pressed = page.desktopUpdateGo.onclick();
    assert.equal(page.desktopUpdateGo.disabled, true);
    await pressed;
    assert.equal(page.desktopUpdateNotes.textContent, note);
    assert.equal(page.desktopUpdateGo.disabled, false);
  }
});
