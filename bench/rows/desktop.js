import { cpSync, existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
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
 * From starting the program to its window on the screen with the first task answering a click, on a new desktop and
 * data folder, which holds `files`. The page is watched from its load on, so the wait for it to be ready counts no
 * polling.
 */
async function startUp(files) {
  const desktop = await openDesktop();
  try {
    mkdirSync(desktop.dataDir, { recursive: true });
    for (const [name, text] of Object.entries(files)) writeFileSync(join(desktop.dataDir, name), text);
    const started = Date.now();
    await desktop.launch();
    const answeredAt = await desktop.evaluate(openFirstTask, PATIENCE_MS);
    if (!(await desktop.windows()).length) throw new Error("the window is not on the screen");
    return answeredAt - started;
  } finally {
    await desktop.close();
  }
}

/**
 * The median start of each data folder of `folders`, started in turn round after round, so that a change of the
 * machine's load reaches them alike; which one starts first changes from round to round.
 * @param {Record<string, Record<string, string>>} folders
 */
async function startUps(folders, rounds) {
  const names = Object.keys(folders);
  const times = Object.fromEntries(names.map((name) => [name, []]));
  for (let round = 0; round < rounds; round++) {
    for (const name of round % 2 ? names.toReversed() : names) times[name].push(await startUp(folders[name]));
  }
  return Object.fromEntries(names.map((name) => [name, median(times[name])]));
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

/** In the page: the first default scan, and the median of `runs` more, with the number of the scan's helpers. */
async function timeScans(request, runs) {
  const [{ api }, { helpersFor }] = await Promise.all([import("/ui/api.js"), import("/scan-helpers.js")]);
  const once = async () => {
    const start = performance.now();
    const { combos } = await api("api/scan", request);
    if (combos !== 912) throw new Error(`the scan has ${combos} combinations`);
    return performance.now() - start;
  };
  const first = await once();
  const times = [];
  for (let run = 0; run < runs; run++) times.push(await once());
  return { first, warm: times.sort((a, b) => a - b)[runs >> 1], helpers: helpersFor(navigator.hardwareConcurrency) };
}

/**
 * The body of a worker of the page that times U, the loop of bench/kernels/ that Node's rows are measured in, in
 * this page's engine. Its first message brings the kernels; it answers it once their compiled code has settled, and
 * every later message with the time of one run.
 */
function unitWorker() {
  let kernels;
  self.addEventListener("message", async ({ data }) => {
    if (data.script) {
      const { default: load } = await import(data.script);
      kernels = await load({ wasmBinary: data.wasmBinary });
      kernels.ccall("kernel_prepare", null, ["string"], ["unit"]);
      // The engine begins the loop in its interpreter and moves it up two tiers of compiled code within the first
      // three runs; a second of runs leaves it in the top tier.
      const warming = performance.now();
      for (let run = 0; run < 5 || performance.now() - warming < 1000; run++) kernels._kernel_run();
      return self.postMessage(0);
    }
    const start = performance.now();
    kernels._kernel_run();
    self.postMessage(performance.now() - start);
  });
}

/** In the page: starts the worker of U with the kernels that `unitIn` has brought, and leaves `benchUnit` to run it. */
async function startUnitWorker(body, script) {
  const url = (text) => URL.createObjectURL(new Blob([text], { type: "text/javascript" }));
  const wasmBinary = Uint8Array.from(atob(window.benchKernels), (char) => char.charCodeAt(0));
  const worker = new Worker(url(`(${body})()`), { type: "module" });
  const answer = () =>
    new Promise((resolve, reject) => {
      worker.onmessage = ({ data }) => resolve(data);
      worker.onerror = (event) => reject(new Error(`the worker of U failed: ${event.message}`));
    });
  const started = answer();
  worker.postMessage({ script: url(script), wasmBinary });
  await started;
  window.benchUnit = () => {
    const time = answer();
    worker.postMessage({});
    return time;
  };
}

/** In the page: the time of one check from the request to the answer in the page. */
async function checkOnce(request) {
  const { api } = await import("/ui/api.js");
  const start = performance.now();
  const answer = await api("api/test", request);
  if (answer.chart.candles.t.length < request.maxBars - 1) throw new Error(`the answer has ${answer.bars} candles`);
  return performance.now() - start;
}

const kernelFile = (extension) => new URL(`../../build/wasm/kernels.${extension}`, import.meta.url);

/**
 * Gives the page a worker that times U, in the same kind of thread as the layer's. The inspector loses the page over
 * a message as large as the kernels' module, which therefore goes in parts.
 */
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
  await app.evaluate(startUnitWorker, String(unitWorker), readFileSync(kernelFile("js"), "utf8"));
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
 * Rounds of a run of U and of a check in each of two programs side by side, the empty journal's and the large one's,
 * in turn; each row is the median of its rounds. A change of the machine's load in the middle of them reaches all
 * three rows alike, and which program checks first changes from round to round.
 *
 * U is timed in a worker of the page, as the layer's checks run in one. This web view runs the same loop of U, in
 * its top tier, at two speeds: on a developer's machine of 15 cores most runs took 80-120 ms and some, in spells,
 * 31-36 ms, in a worker as in the page's main thread, with the worker's thread on a core the whole time, while Node's
 * runs of it on that same core in between took 31-37 ms. A check moved only between 20 and 35 ms. The ratio of their
 * medians held at 0.28-0.44 over fifteen runs of the bench at load averages of 2 to 25; the rounds in which both ran
 * at their faster speed gave about 0.6. The engine's top tier decides each candle's position in U with a conditional
 * jump on the candle's direction, which follows the random walk: how well the processor foretells that jump is the
 * likely cause of the two speeds, which that machine had no counters to confirm.
 */
const ROUNDS = 60;

async function inRounds(empty, large) {
  const times = { unit: [], empty: [], large: [] };
  for (let round = 0; round < ROUNDS; round++) {
    times.unit.push(await empty.evaluate(() => window.benchUnit()));
    for (const which of round % 2 ? ["large", "empty"] : ["empty", "large"]) {
      times[which].push(await { empty, large }[which].evaluate(checkOnce, CHECK));
    }
  }
  return times;
}

/**
 * Checks as a user waits for them in the real program, against the stand-in exchanges. `journalFiles` receives the
 * files of a large journal as the program leaves them after its first start with it: the journal and its index.
 */
async function* checksInTheProgram(journalFiles) {
  const standIn = await startStandIn();
  const env = standIn.env;
  const app = await startDesktop({ env });
  let large;
  try {
    await app.waitFor(() => "ready" in document.body.dataset);
    const coldOnes = [];
    for (const symbol of ["SOLUSDT", "ETHUSDT", "XRPUSDT"])
      coldOnes.push(await app.evaluate(timeChecks, { ...CHECK, symbol }, 1, 0));
    const restarted = [];
    for (let run = 0; run < 3; run++) {
      await app.restart();
      await app.waitFor(() => "ready" in document.body.dataset);
      restarted.push(await app.evaluate(timeChecks, CHECK, 1, 0));
    }

    // The large journal's program has the same candles at hand as the other: only the journals differ. The other
    // is stopped while this one starts for the first time, which it does alone.
    await app.quit();
    large = await openDesktop({ env });
    cpSync(join(app.dataDir, "cache"), join(large.dataDir, "cache"), { recursive: true });
    writeFileSync(join(large.dataDir, "journal.json"), journalOf(firstAttempt(app.dataDir), JOURNAL_ENTRIES));
    // The first start with a journal of an earlier version counts it whole once and writes its index; every later
    // start reads the index, and that is the start a user with a large journal waits for.
    const first = Date.now();
    await large.launch();
    await large.waitFor(() => "ready" in document.body.dataset);
    const firstStart = Date.now() - first;
    const upgradeMemory = peakMemoryMb(large.program.pid);
    journalFiles(
      Object.fromEntries(
        ["journal.json", "journal-keys.txt"].map((name) => [name, readFileSync(join(large.dataDir, name), "utf8")]),
      ),
    );
    await large.restart();
    await large.waitFor(() => "ready" in document.body.dataset);
    await app.launch();
    await app.waitFor(() => "ready" in document.body.dataset);

    // Both programs now run, each after a start that found its journal; they warm up alike, and their peaks are
    // read before the kernels of U add to the empty one's.
    for (const program of [app, large]) await program.evaluate(timeChecks, CHECK, 1, 2);
    const memory = { empty: peakMemoryMb(app.program.pid), large: peakMemoryMb(large.program.pid) };
    await unitIn(app);
    const times = await inRounds(app, large);
    const unit = median(times.unit);
    const check = median(times.empty);

    yield { name: "U in the program's web view", ms: unit, targetU: null };
    yield { name: "a check on 20,000 candles in the program", ms: check, targetMs: 0.5 * unit };
    yield { name: "the first check of a coin, downloading its candles", ms: median(coldOnes), targetU: null };
    yield { name: "the first check after a restart", ms: median(restarted), targetU: null };
    yield {
      name: "the first start with 55,000 journal entries and no index of them yet",
      ms: firstStart,
      targetU: null,
    };
    yield {
      name: "a check in the program with 55,000 journal entries",
      ms: median(times.large),
      targetMs: 1.2 * check,
    };
    yield { name: "peak memory of the program and its web view, empty journal", mb: memory.empty, targetMb: null };
    yield { name: "the same with 55,000 journal entries", mb: memory.large, targetMb: memory.empty + 100 };
    yield { name: "the same at the first start with them, with no index yet", mb: upgradeMemory, targetMb: null };
    // Last, as a scan's helpers hold memory of their own for a while.
    const scans = await app.evaluate(timeScans, { maxBars: 20_000 }, 3);
    yield { name: "the first default scan in the program, downloading its candles", ms: scans.first, targetU: null };
    yield { name: `the default scan in the program (${scans.helpers} helpers)`, ms: scans.warm, targetU: null };
  } finally {
    await large?.close();
    await app.close();
    standIn.close();
  }
}

export default async function* rows() {
  let files = {};
  const checks = [];
  for await (const row of checksInTheProgram((made) => (files = made))) checks.push(row);
  const starts = await startUps({ empty: {}, large: files }, 5);
  yield {
    name: "from start to a window whose first task opens on a click",
    ms: starts.empty,
    targetU: START_TARGET_U,
  };
  yield* checks;
  yield {
    name: "from start to a first task, 55,000 journal entries",
    ms: starts.large,
    targetMs: 1.3 * starts.empty,
  };
  const app = await startDesktop({ args: ["--tray"] });
  try {
    yield { name: "a ping through relay, socket and page", ms: await ping(app), targetU: 0.1 };
    yield { name: "write and read a 7 MB record through the shell", ms: await journalRoundTrip(app), targetU: null };
  } finally {
    await app.close();
  }
}
