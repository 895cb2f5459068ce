import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { EXECUTABLE, openDesktop, startDesktop } from "../../tests/support/desktop.js";
import { startStandIn } from "../../tests/support/standin.js";
import { measure, median } from "../measure.js";

/** A write and a read of a record as large as a full journal, from the page to the disk and back. */
async function journalRoundTrip(app) {
  await app.evaluate(() => {
    const entry = { name: "Пересечение средних", params: { fast: 20, slow: 100 }, total: 0.123456789 };
    window.journal = JSON.stringify(Array(55_000).fill(entry), null, 1);
  });
  const roundTrip = async () => {
    await window.__MIREL_VASK__.invoke("store_set", { key: "large.json", text: window.journal });
    await window.__MIREL_VASK__.invoke("store_load", { key: "large.json" });
  };
  return measure(() => app.evaluate(roundTrip));
}

async function ping(app) {
  const relay = app.spawn(EXECUTABLE, ["--mcp"]);
  const answers = createInterface(relay.stdout)[Symbol.asyncIterator]();
  const ask = async (method, params) => {
    relay.stdin.write(`${JSON.stringify({ jsonrpc: "2.0", id: 1, method, params })}\n`);
    const { value } = await answers.next();
    if (!JSON.parse(value).result) throw new Error(`${method} failed: ${value}`);
  };
  await ask("initialize", { protocolVersion: "2025-06-18", capabilities: {}, clientInfo: { name: "bench" } });
  return measure(() => ask("ping"), { runs: 500, warmUps: 100 });
}

const PATIENCE_MS = 60_000;

/**
 * In the page: waits until it is ready for work, clicks the first task of the home screen as a user would (after
 * "new task" on the screen that welcomes back a user with a journal), and
 * answers the time at which the frame with that task's first step has been painted.
 */
async function openFirstTask(patienceMs) {
  const isReady = () => "ready" in document.body.dataset;
  await new Promise((resolve, reject) => {
    if (isReady()) return resolve(null);
    const watch = new MutationObserver(() => isReady() && resolve(watch.disconnect()));
    watch.observe(document.body, { attributeFilter: ["data-ready"] });
    setTimeout(() => reject(new Error("the page never became ready")), patienceMs);
  });
  let task = document.querySelector("#scenario .task");
  if (!task?.getClientRects().length) {
    // A user with a journal is welcomed back, and picks a new task first.
    document.querySelector("#scenario button")?.click();
    task = document.querySelector("#scenario .task");
  }
  if (!task?.getClientRects().length) throw new Error("the home screen shows no task");
  task.click();
  await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted)));
  if (!document.querySelector("#scenario .scn-steps [aria-current=step]")) throw new Error("the task did not open");
  return performance.timeOrigin + performance.now();
}

/**
 * From starting the program to its window on the screen with the first task answering a click, each time on a new
 * desktop and data folder, which holds `files` when given. The page is watched from its load on, so the wait for it
 * to be ready counts no polling.
 */
async function startUp(runs, files = {}) {
  const times = [];
  for (let run = 0; run < runs; run++) {
    const desktop = await openDesktop();
    try {
      mkdirSync(desktop.dataDir, { recursive: true });
      for (const [name, text] of Object.entries(files)) writeFileSync(join(desktop.dataDir, name), text);
      const started = Date.now();
      await desktop.launch();
      const answeredAt = await desktop.evaluate(openFirstTask, PATIENCE_MS);
      if (!(await desktop.windows()).length) throw new Error("the window is not on the screen");
      times.push(answeredAt - started);
    } finally {
      await desktop.close();
    }
  }
  return median(times);
}

/**
 * 1.5 times the median of fifteen runs of this row on a developer's machine of 15 cores, some while it was quiet and
 * some while other work kept it busier than its cores: 26.4 U in all, 22-26 U quiet (720-790 ms), 34-40 U busy.
 */
const START_TARGET_U = 40;

/** The check of the Node rows, as the page asks for it. */
const CHECK = { symbol: "SOLUSDT", tf: "1h", strategy: "sma_cross", maxBars: 20_000 };

/**
 * In the page: the median time of `runs` checks from the request to the answer in the page, after `warmUps` of them
 * and as many more as fit in half a second (none when `warmUps` is 0).
 */
async function timeChecks(request, runs, warmUps) {
  const { api } = await import("/ui/api.js");
  const once = async () => {
    const start = performance.now();
    const answer = await api("api/test", request);
    if (answer.chart.candles.t.length < request.maxBars - 1) throw new Error(`the answer has ${answer.bars} candles`);
    return performance.now() - start;
  };
  const warming = performance.now();
  for (let run = 0; run < warmUps || (warmUps > 0 && performance.now() - warming < 500); run++) await once();
  const times = [];
  for (let run = 0; run < runs; run++) times.push(await once());
  return times.sort((a, b) => a - b)[runs >> 1];
}

/** In the page: U, the loop of bench/kernels/ that Node's rows are measured in, timed in this page's engine. */
async function unitInPage(script) {
  const { default: load } = await import(URL.createObjectURL(new Blob([script], { type: "text/javascript" })));
  const wasmBinary = Uint8Array.from(atob(window.benchKernels), (char) => char.charCodeAt(0));
  const kernels = await load({ wasmBinary });
  kernels.ccall("kernel_prepare", null, ["string"], ["unit"]);
  const warming = performance.now();
  for (let run = 0; run < 5 || performance.now() - warming < 500; run++) kernels._kernel_run();
  const times = [];
  for (let run = 0; run < 15; run++) {
    const start = performance.now();
    kernels._kernel_run();
    times.push(performance.now() - start);
  }
  return times.sort((a, b) => a - b)[7];
}

const kernelFile = (extension) => new URL(`../../build/wasm/kernels.${extension}`, import.meta.url);

/** The inspector loses the page over a message as large as the kernels' module, which therefore goes in parts. */
async function unitIn(app) {
  const wasm = readFileSync(kernelFile("wasm")).toString("base64");
  await app.evaluate(() => (window.benchKernels = ""));
  for (let at = 0; at < wasm.length; at += 100_000) {
    await app.evaluate(
      (part) => {
        window.benchKernels += part;
      },
      wasm.slice(at, at + 100_000),
    );
  }
  return app.evaluate(unitInPage, readFileSync(kernelFile("js"), "utf8"));
}

/** The peak resident size of the program and of every process below it (its web view's), added up, in MB. */
function peakMemoryMb(pid) {
  const parents = new Map();
  for (const name of readdirSync("/proc").filter((entry) => /^\d+$/.test(entry))) {
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
    } catch {} // it ended meanwhile
  }
  const family = new Set([pid]);
  for (let grown = true; grown; ) {
    grown = false;
    for (const [child, parent] of parents) if (family.has(parent) && !family.has(child)) grown = family.add(child);
  }
  let kb = 0;
  for (const member of family) {
    try {
      kb += Number(readFileSync(`/proc/${member}/status`, "utf8").match(/^VmHWM:\s+(\d+)/m)?.[1] ?? 0);
    } catch {}
  }
  return kb / 1024;
}

/** A journal of `count` attempts of distinct settings, made from one real entry, as the program writes it. */
function journalOf(entry, count) {
  const from = Date.parse(entry.time) - count * 1000;
  const attempts = Array.from({ length: count }, (_, i) => ({
    ...entry,
    time: new Date(from + i * 1000).toISOString(),
    params: { fast: 2 + (i % 398), slow: 400 + Math.floor(i / 398) },
  }));
  return JSON.stringify(attempts, null, 1);
}

const JOURNAL_ENTRIES = 55_000;

/** The oldest attempt of a data folder: in the journal, or in its log until the log is folded into it. */
function firstAttempt(dataDir) {
  const whole = join(dataDir, "journal.json");
  if (existsSync(whole)) {
    const [entry] = JSON.parse(readFileSync(whole, "utf8"));
    if (entry) return entry;
  }
  return JSON.parse(readFileSync(join(dataDir, "journal-log.jsonl"), "utf8").split("\n")[0]);
}

/**
 * Checks as a user waits for them in the real program, against the stand-in exchanges. `journalFiles` receives the
 * files of a large journal as the program leaves them after its first start with it: the journal and its index.
 */
async function* checksInTheProgram(journalFiles) {
  const standIn = await startStandIn();
  const env = standIn.env;
  const app = await startDesktop({ env });
  let journal;
  const empty = {};
  try {
    await app.waitFor(() => "ready" in document.body.dataset);
    const unit = await unitIn(app);
    yield { name: "U in the program's web view", ms: unit, targetU: null };
    const cold = await app.evaluate(timeChecks, CHECK, 1, 0);
    empty.check = await app.evaluate(timeChecks, CHECK, 7, 2);
    yield { name: "a check on 20,000 candles in the program", ms: empty.check, targetMs: 0.5 * unit };
    empty.memory = peakMemoryMb(app.program.pid);
    const coldOnes = [cold];
    for (const symbol of ["ETHUSDT", "XRPUSDT"])
      coldOnes.push(await app.evaluate(timeChecks, { ...CHECK, symbol }, 1, 0));
    yield { name: "the first check of a coin, downloading its candles", ms: median(coldOnes), targetU: null };
    const restarted = [];
    for (let run = 0; run < 3; run++) {
      await app.restart();
      await app.waitFor(() => "ready" in document.body.dataset);
      restarted.push(await app.evaluate(timeChecks, CHECK, 1, 0));
    }
    yield { name: "the first check after a restart", ms: median(restarted), targetU: null };
    journal = firstAttempt(app.dataDir);
  } finally {
    await app.close();
  }

  const large = await openDesktop({ env });
  try {
    mkdirSync(large.dataDir, { recursive: true });
    writeFileSync(join(large.dataDir, "journal.json"), journalOf(journal, JOURNAL_ENTRIES));
    // The first start with a journal of an earlier version counts it whole once and writes its index; every later
    // start reads the index, and that is the start a user with a large journal waits for.
    const first = Date.now();
    await large.launch();
    await large.waitFor(() => "ready" in document.body.dataset);
    yield {
      name: "the first start with 55,000 journal entries and no index of them yet",
      ms: Date.now() - first,
      targetU: null,
    };
    const upgradeMemory = peakMemoryMb(large.program.pid);
    journalFiles(
      Object.fromEntries(
        ["journal.json", "journal-keys.txt"].map((name) => [name, readFileSync(join(large.dataDir, name), "utf8")]),
      ),
    );
    await large.restart();
    await large.waitFor(() => "ready" in document.body.dataset);
    await large.evaluate(timeChecks, CHECK, 1, 0);
    const check = await large.evaluate(timeChecks, CHECK, 7, 2);
    yield { name: "a check in the program with 55,000 journal entries", ms: check, targetMs: 1.2 * empty.check };
    const memory = peakMemoryMb(large.program.pid);
    yield { name: "peak memory of the program and its web view, empty journal", mb: empty.memory, targetMb: null };
    yield { name: "the same with 55,000 journal entries", mb: memory, targetMb: empty.memory + 100 };
    yield { name: "the same at the first start with them, with no index yet", mb: upgradeMemory, targetMb: null };
  } finally {
    await large.close();
    standIn.close();
  }
}

export default async function* rows() {
  const startEmpty = await startUp(5);
  yield {
    name: "from start to a window whose first task opens on a click",
    ms: startEmpty,
    targetU: START_TARGET_U,
  };
  let files = {};
  for await (const row of checksInTheProgram((made) => (files = made))) yield row;
  yield {
    name: "from start to a first task, 55,000 journal entries",
    ms: await startUp(3, files),
    targetMs: 1.3 * startEmpty,
  };
  const app = await startDesktop({ args: ["--tray"] });
  try {
    yield { name: "a ping through relay, socket and page", ms: await ping(app), targetU: 0.1 };
    yield { name: "write and read a 7 MB record through the shell", ms: await journalRoundTrip(app), targetU: null };
  } finally {
    await app.close();
  }
}
