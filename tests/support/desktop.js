// The real executable on a desktop of its own: an X server, a window manager, a session bus and throw-away folders.
//
//   const app = await startDesktop({ env: standIn.env });
//   after(() => app.close());
//   await app.waitFor(() => window.quarvelMeta);
//   await app.click("#run");
import { execFile, spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import net from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { setTimeout as pause } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { IDENTITY } from "../../config/app.js";
import { Inspector } from "./inspector.js";
import { listen } from "./standin.js";

/** The program as the tests build it: it lets them in through the web view's inspector. */
export const EXECUTABLE = fileURLToPath(new URL("../../build/mirel-vask-test", import.meta.url));
/** The program as it ships, which has no such door. */
export const SHIPPED_EXECUTABLE = fileURLToPath(new URL("../../build/mirel-vask", import.meta.url));

const SCREEN = "1400x1000";
const PATIENCE_MS = 30_000;

/** A bus that starts no services, so that a test meets only the ones it provides. */
const busConfig = (socket) => `<busconfig><type>session</type><listen>unix:path=${socket}</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>`;

/** Some containers forbid the namespaces that the web view's sandbox is made of. */
const sandboxWorks = () => spawnSync("bwrap", "--unshare-all --ro-bind / / --proc /proc true".split(" ")).status === 0;

/**
 * Asks `probe` until it answers something truthy, and answers that. A throw counts as "not yet".
 * @template T
 * @param {() => T | Promise<T>} probe
 * @returns {Promise<T>}
 */
export async function until(probe, what = String(probe)) {
  const deadline = Date.now() + PATIENCE_MS;
  const overdue = pause(PATIENCE_MS, null, { ref: false });
  let cause;
  do {
    try {
      const value = await Promise.race([probe(), overdue]);
      if (value) return value;
    } catch (failure) {
      cause = failure;
    }
    await pause(25);
  } while (Date.now() < deadline);
  throw new Error(`Gave up waiting for ${what}`, { cause });
}

async function freePort() {
  const server = net.createServer();
  const port = await listen(server);
  await once(server.close(), "close");
  return port;
}

const firstLine = async (child) => (await once(createInterface(child.stdout), "line"))[0];

/** A test that is stopped from outside must not leave its desktop behind. */
const running = new Set();
process.on("SIGTERM", () => process.exit(1));
process.on("exit", () => {
  for (const child of running) child.kill();
});

export class Desktop {
  home = mkdtempSync(join(tmpdir(), "mv-"));
  appDir = join(this.home, "data", IDENTITY.identifier);
  dataDir = join(this.appDir, "data");
  mediaDir = join(this.appDir, "media");
  configDir = join(this.home, "config");
  runtimeDir = join(this.home, "run");
  /** The whole environment of a process on this desktop; give it to an assistant client as it is. */
  env = {};
  /** What the processes started here have written to their standard error. */
  log = "";
  /** The program's process when `launch` started it. @type {import("node:child_process").ChildProcess} */
  program;

  #children = [];
  #inspector;

  constructor(executable) {
    this.executable = executable;
  }

  async open(env) {
    mkdirSync(this.runtimeDir, { mode: 0o700 });
    this.env = {
      PATH: process.env.PATH,
      LANG: "C.UTF-8",
      HOME: this.home,
      XDG_DATA_HOME: join(this.home, "data"),
      XDG_CONFIG_HOME: this.configDir,
      XDG_CACHE_HOME: join(this.home, "cache"),
      XDG_RUNTIME_DIR: this.runtimeDir,
      NO_AT_BRIDGE: "1",
      GSETTINGS_BACKEND: "memory",
      // There is no graphics card, and emulating one is the slowest thing that the program would do.
      WEBKIT_DISABLE_COMPOSITING_MODE: "1",
      WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${await freePort()}`,
      // Nothing leaves the machine unless `env` names a stand-in.
      https_proxy: "http://127.0.0.1:1",
      ...(!sandboxWorks() && { WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS: "1" }),
      ...env,
    };
    const config = join(this.home, "bus.conf");
    writeFileSync(config, busConfig(join(this.runtimeDir, "bus")));
    const [display, bus] = await Promise.all([
      firstLine(
        this.spawn("Xvfb", ["-displayfd", "1", "-screen", "0", `${SCREEN}x24`, "-nolisten", "tcp", "-noreset"]),
      ),
      firstLine(this.spawn("dbus-daemon", [`--config-file=${config}`, "--print-address"])),
    ]);
    Object.assign(this.env, { DISPLAY: `:${display}`, DBUS_SESSION_BUS_ADDRESS: bus });
    await firstLine(this.spawn("openbox", ["--sm-disable", "--startup", "echo ready"]));
    return this;
  }

  /** Starts a process on this desktop; `close` ends it. */
  spawn(command, args = [], env = this.env) {
    const child = spawn(command, args, { env });
    child.stderr.on("data", (text) => (this.log += text));
    this.#children.push(child);
    running.add(child.on("exit", () => running.delete(child)));
    return child;
  }

  /** Runs a command on this desktop to its end and answers its output. */
  async run(command, ...args) {
    return (await promisify(execFile)(command, args, { env: this.env })).stdout.trim();
  }

  /** Starts the program and waits for its page to load. */
  async launch(args = []) {
    this.program = this.spawn(this.executable, args);
    await this.attach();
  }

  /** Joins the page of a program that the relay or an update has started. */
  async attach() {
    this.#inspector?.close();
    const connect = () => Inspector.connect(this.env.WEBKIT_INSPECTOR_HTTP_SERVER);
    this.#inspector = await until(connect, "the program").catch((cause) => {
      throw new Error(`The program did not start:\n${this.log}`, { cause });
    });
    await this.waitFor(() => window.__MIREL_VASK__ && document.readyState === "complete");
  }

  /** The process id of this desktop's running program, whoever started it; null when none runs. */
  async pid() {
    const bus = "org.freedesktop.DBus";
    const ask = ["--print-reply=literal", `--dest=${bus}`, "/", `${bus}.GetConnectionUnixProcessID`];
    const answer = await this.run("dbus-send", ...ask, `string:${IDENTITY.identifier}`).catch(() => null);
    return answer && Number(answer.split(" ").at(-1));
  }

  /** Ends the program as the end of the user's session does. */
  async quit() {
    this.#inspector?.close();
    const pid = await this.pid();
    if (pid) process.kill(pid);
    await until(async () => !(await this.pid()), "the program to end");
    if (pid === this.program?.pid) await this.exitCode();
  }

  async restart(args) {
    await this.quit();
    await this.launch(args);
  }

  /** Waits for the process that `launch` started to end. */
  async exitCode() {
    await until(() => this.program.exitCode !== null || this.program.signalCode !== null, "the program's exit");
    return this.program.exitCode;
  }

  /** Calls a function in the page, as if on a click of the user's. Arguments and result travel as JSON. */
  evaluate(pageFunction, ...args) {
    return this.#inspector.evaluate(`(${pageFunction})(...${JSON.stringify(args)})`);
  }

  /** Waits until a function of the page answers something truthy, and answers that. */
  waitFor(pageFunction, ...args) {
    return until(() => this.evaluate(pageFunction, ...args), String(pageFunction));
  }

  /** Calls a native command from the page; a rejection becomes an `Error` with its text. */
  invoke(command, args = {}) {
    return this.evaluate((...call) => window.__MIREL_VASK__.invoke(...call), command, args);
  }

  /** Leaves the interface for a bare document of the same origin, so that only the test talks to the shell. */
  async openBlankPage() {
    await this.evaluate(() => setTimeout(() => location.assign("/version.json")));
    await this.waitFor(() => location.pathname === "/version.json" && document.readyState === "complete");
  }

  /** Clicks an element once it is visible. It returns before the click's handlers run, so they may open a dialog. */
  click(selector) {
    return this.waitFor((wanted) => {
      const element = document.querySelector(wanted);
      return element?.getClientRects().length && !element.disabled && setTimeout(() => element.click());
    }, selector);
  }

  /** The errors that the page has logged or left uncaught since it was joined. */
  get errors() {
    return this.#inspector.errors;
  }

  /** The ids of the program's windows and dialogs that are on the screen. */
  async windows() {
    const found = await this.run("xdotool", "search", "--onlyvisible", "--class", IDENTITY.identifier).catch(() => "");
    return found.split("\n").filter(Boolean);
  }

  /** Presses keys, in xdotool's notation, in the focused window. */
  press(...keys) {
    return this.run("xdotool", "key", ...keys);
  }

  /**
   * Waits for a confirmation, a prompt or a file dialog, and answers it.
   * @param {{text?: string, accept?: boolean}} [answer] `text` replaces the prompt's text or the file's path
   */
  async answerDialog({ text, accept = true } = {}) {
    const dialog = await until(async () => {
      const [active, shown] = [await this.run("xdotool", "getactivewindow"), await this.windows()];
      return shown.length > 1 && active === String(Math.max(...shown.map(Number))) && active;
    }, "a dialog");
    if (text !== undefined) await this.#fillDialog(text);
    // A file dialog ignores the key while it is still looking at what was typed.
    await until(async () => {
      if (!(await this.windows()).includes(dialog)) return true;
      await this.run("xdotool", "key", accept ? "Return" : "Escape", "sleep", "0.2");
    }, "the dialog to close");
  }

  /** Pastes, since typing races with a file dialog's completion. The slash calls up that dialog's path field. */
  async #fillDialog(text) {
    const selection = (name) => this.run("xclip", "-out", "-selection", name);
    this.spawn("xclip", ["-quiet", "-selection", "clipboard"]).stdin.end(text);
    await until(async () => (await selection("clipboard")) === text, "the clipboard");
    await until(async () => {
      await this.run("xdotool", "key", "slash", "ctrl+a", "ctrl+v", "sleep", "0.1", "key", "ctrl+a");
      return (await selection("primary")) === text;
    }, "the dialog to take the text");
  }

  /** Saves a PNG picture of the whole screen. */
  screenshot(file) {
    const grab = ["-f", "x11grab", "-draw_mouse", "0", "-video_size", SCREEN, "-i", this.env.DISPLAY];
    return this.run("ffmpeg", "-v", "error", "-y", ...grab, "-frames:v", "1", file);
  }

  async close() {
    await this.quit();
    for (const child of this.#children.toReversed()) {
      if (child.kill()) await once(child, "exit");
      for (const stream of child.stdio) stream.destroy();
    }
    rmSync(this.home, { recursive: true, force: true, maxRetries: 10 });
  }
}

/**
 * A desktop on which the program does not run yet. It has no tray, so closing the window quits. Close it when done.
 * @param {{env?: Record<string, string>, executable?: string}} [options]
 */
export const openDesktop = ({ env, executable = EXECUTABLE } = {}) => new Desktop(executable).open(env);

/**
 * A desktop with the program running and its page loaded. Close it when done.
 * @param {Parameters<typeof openDesktop>[0] & {args?: string[]}} [options]
 */
export async function startDesktop({ args, ...options } = {}) {
  const desktop = await openDesktop(options);
  await desktop.launch(args).catch(async (failure) => {
    await desktop.close();
    throw failure;
  });
  return desktop;
}
