// Starting, hiding and ending the program, with and without a tray.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import net from "node:net";
import { join } from "node:path";
import { test } from "node:test";
import { EXECUTABLE, openDesktop, SHIPPED_EXECUTABLE, startDesktop, until } from "../../support/desktop.js";
import { startKeyring, startTray } from "../../support/desktop-services.js";

const shown = (app) => until(async () => (await app.windows()).length === 1, "the window");
const hidden = (app) => until(async () => (await app.windows()).length === 0, "the window to hide");

async function closeWindow(app) {
  await app.waitFor(() => document.hasFocus());
  await app.press("alt+F4");
}

test("without a display the launch fails with its message and code 101", () => {
  const { status, stderr } = spawnSync(EXECUTABLE, ["--MCP", "--mcp=1"], { env: {}, encoding: "utf8" });
  assert.equal(status, 101);
  assert.match(stderr, /^не удалось запустить «Мирел Васк»: /m);
});

test("a record written by the worker and local storage outlive the program; without a tray, closing quits", async (t) => {
  const app = await startDesktop();
  t.after(() => app.close());
  const progressThroughWorker = (body) =>
    app.evaluate(async (given) => {
      const worker = new Worker("worker.js?desktop=1", { type: "module" });
      (await import("./desktop.js")).serveWorker(worker);
      const { unpack } = await import("./answer.js");
      worker.postMessage({ id: 1, method: given ? "POST" : "GET", url: "api/progress", body: given });
      // The layer's answer comes packed, as the page reads it.
      const answered = ({ data }) => (data.packed ? { ...data, data: unpack(data.packed) } : data);
      return new Promise((resolve) =>
        worker.addEventListener("message", (event) => event.data.id && resolve(answered(event))),
      );
    }, body);

  const saved = await progressThroughWorker({
    lessons: { "m01-1": { done: true, doneAt: "2026-01-01T00:00:00.000Z" } },
  });
  assert.match(readFileSync(join(app.dataDir, "progress.json"), "utf8"), /m01-1/, JSON.stringify(saved));
  await app.evaluate(() => localStorage.setItem("kept", "да"));
  await closeWindow(app);
  assert.equal(await app.exitCode(), 0);

  await app.launch();
  assert.match(JSON.stringify(await progressThroughWorker()), /m01-1/);
  assert.equal(await app.evaluate(() => localStorage.getItem("kept")), "да");
});

test("a second start raises the first, unless it is a start in the tray", async (t) => {
  const app = await startDesktop({ args: ["--unknown", "--tray"] });
  t.after(() => app.close());
  await app.run(EXECUTABLE, "--tray");
  await app.invoke("data_dir");
  assert.deepEqual(await app.windows(), []);

  await app.run(EXECUTABLE);
  await shown(app);
  await app.run("xdotool", "windowminimize", ...(await app.windows()));
  await hidden(app);
  await app.run(EXECUTABLE, "--TRAY");
  await shown(app);
  await app.waitFor(() => document.hasFocus());

  const outsideSession = { ...app.env, DBUS_SESSION_BUS_ADDRESS: "unix:path=/nonexistent" };
  assert.equal(spawnSync(EXECUTABLE, { env: outsideSession, timeout: 30_000 }).status, 101);
  assert.equal(await app.pid(), app.program.pid);
});

test("the tray opens the window, sends its events to the hidden page, and quits", async (t) => {
  const app = await openDesktop();
  t.after(() => app.close());
  await app.launch(["--tray"]);
  // At sign-in the panel may well come up after the program.
  const tray = await startTray(app);
  t.after(() => tray.close());
  assert.equal(await tray.tooltip(), "Мирел Васк");
  const [width, height, pixels] = (await tray.property("IconPixmap"))[0];
  assert.equal(pixels.length, width * height * 4);

  await app.openBlankPage();
  const labels = { open: "Open", paper: "Paper", remote: "Remote", quit: "Quit" };
  await app.invoke("tray_labels", labels);
  await assert.rejects(app.invoke("tray_labels", { open: "1", paper: "2", remote: "3" }), /`quit`.*missing/);
  assert.deepEqual(await tray.labels(), Object.values(labels));
  await app.invoke("tray_tooltip", { text: "сессий: 3" });
  assert.equal(await tray.tooltip(), "сессий: 3");

  for (const open of [() => tray.leftClick(), () => tray.choose(0)]) {
    await open();
    await shown(app);
    await closeWindow(app);
    await hidden(app);
  }

  await app.evaluate(() => {
    window.heard = [];
    for (const name of ["paper-tick", "mcp-remote-toggle"]) window.__MIREL_VASK__.listen(name, (e) => heard.push(e));
  });
  await tray.choose(1);
  await tray.choose(2);
  assert.deepEqual(await app.waitFor(() => heard.length === 2 && heard), [
    { event: "paper-tick", payload: "menu" },
    { event: "mcp-remote-toggle", payload: "menu" },
  ]);

  // The program may be gone before it answers the click.
  await tray.choose(3).catch(() => {});
  assert.equal(await app.exitCode(), 0);
});

/** The text of a file under /proc, or "" when its thread or process ended meanwhile. */
const procText = (path) => {
  try {
    return readFileSync(path, "utf8");
  } catch (error) {
    if (error.code === "ENOENT" || error.code === "ESRCH") return "";
    throw error;
  }
};
const tasksOf = (pid) => {
  try {
    return readdirSync(`/proc/${pid}/task`);
  } catch (error) {
    if (error.code === "ENOENT") return [];
    throw error;
  }
};
const childrenOf = (pid) =>
  tasksOf(pid).flatMap((task) => procText(`/proc/${pid}/task/${task}/children`).match(/\d+/g) ?? []);
const descendantsOf = (pid) => childrenOf(pid).flatMap((child) => [child, ...descendantsOf(child)]);
const isPage = (pid) => procText(`/proc/${pid}/comm`).startsWith("WebKitWebProces");

test("a page whose process dies is loaded again", async (t) => {
  const app = await startDesktop({ args: ["--tray"] });
  t.after(() => app.close());
  const pageProcess = () => descendantsOf(app.program.pid).find(isPage);

  const first = pageProcess();
  process.kill(Number(first), "SIGKILL");
  await until(() => (pageProcess() ?? first) !== first, "a new page process");
  await app.attach();
  assert.equal(await app.invoke("data_dir"), app.dataDir);
});

test("the device token comes from the variable, else from the keyring, else there is none", async (t) => {
  const app = await startDesktop({ args: ["--tray"] });
  t.after(() => app.close());
  assert.equal(await app.invoke("device_token"), null);

  const keyring = await startKeyring(app, { application: "com.mirelvask.app", name: "device-token" }, "from-keyring\n");
  t.after(() => keyring.close());
  await app.restart(["--tray"]);
  assert.equal(await app.invoke("device_token"), "from-keyring");

  app.env.MIREL_VASK_DEVICE_TOKEN = "from-variable";
  await app.restart(["--tray"]);
  assert.equal(await app.invoke("device_token"), "from-variable");
  assert.doesNotMatch(app.log, /from-(keyring|variable)/);
});

test("the shipped program opens no inspector and keeps the test variables from its web processes", async (t) => {
  const app = await openDesktop({ executable: SHIPPED_EXECUTABLE, env: { MIREL_VASK_DEVICE_TOKEN: "from-variable" } });
  t.after(() => app.close());
  app.program = app.spawn(app.executable, ["--tray"]);
  // The web view's inspector server, when it starts at all, starts before its first page process.
  await until(() => descendantsOf(app.program.pid).some(isPage), "a page process");
  for (const pid of descendantsOf(app.program.pid)) {
    const environment = procText(`/proc/${pid}/environ`).split("\0");
    const doors = environment.filter((entry) => /^(WEBKIT_INSPECTOR|MIREL_VASK_)/.test(entry));
    assert.deepEqual(doors, [], pid);
  }
  const [host, port] = app.env.WEBKIT_INSPECTOR_HTTP_SERVER.split(":");
  const outcome = await new Promise((resolve) => {
    const socket = net.connect(Number(port), host);
    socket.on("error", ({ code }) => resolve(code));
    socket.on("connect", () => {
      socket.destroy();
      resolve("connected");
    });
  });
  assert.equal(outcome, "ECONNREFUSED");
});
