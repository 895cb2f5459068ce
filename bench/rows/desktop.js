import { createInterface } from "node:readline";
import { EXECUTABLE, openDesktop, startDesktop } from "../../tests/support/desktop.js";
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

const PATIENCE_MS = 30_000;

/**
 * In the page: waits until it is ready for work, clicks the first task of the home screen as a user would, and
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
  const task = document.querySelector("#scenario .task");
  if (!task?.getClientRects().length) throw new Error("the home screen shows no task");
  task.click();
  await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted)));
  if (!document.querySelector("#scenario .scn-steps [aria-current=step]")) throw new Error("the task did not open");
  return performance.timeOrigin + performance.now();
}

/**
 * From starting the program to its window on the screen with the first task answering a click, each time on a new
 * desktop and data folder. The page is watched from its load on, so the wait for it to be ready counts no polling.
 */
async function startUp(runs) {
  const times = [];
  for (let run = 0; run < runs; run++) {
    const desktop = await openDesktop();
    try {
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

export default async function* rows() {
  yield {
    name: "from start to a window whose first task opens on a click",
    ms: await startUp(5),
    targetU: START_TARGET_U,
  };
  const app = await startDesktop({ args: ["--tray"] });
  try {
    yield { name: "a ping through relay, socket and page", ms: await ping(app), targetU: 0.1 };
    yield { name: "write and read a 7 MB record through the shell", ms: await journalRoundTrip(app), targetU: null };
  } finally {
    await app.close();
  }
}
