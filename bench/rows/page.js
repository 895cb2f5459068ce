import { startBrowser } from "../../tests/support/browser.js";
import { check, openTools } from "../../tests/support/work-page.js";
import { median } from "../measure.js";

/** In the page: the times from an answer's arrival until the frame that shows it has been painted. */
async function showResult(runs) {
  const { runOne, renderResult, currentReq } = window.quarvelWork;
  const answer = await runOne(currentReq());
  if (answer.bars < 19_999) throw new Error(`the answer has ${answer.bars} candles`);
  const times = [];
  for (let run = 0; run < runs; run++) {
    const { port1, port2 } = new MessageChannel();
    port1.postMessage(answer);
    const message = await new Promise((arrived) => (port2.onmessage = arrived));
    await new Promise(requestAnimationFrame);
    const start = performance.now();
    renderResult(message.data); // a message is unpacked on this first access
    await new Promise((painted) => setTimeout(painted));
    for (const canvas of document.querySelectorAll("#result canvas")) canvas.getContext("2d").getImageData(0, 0, 1, 1);
    times.push(performance.now() - start);
  }
  return times;
}

/** In the page: from each move of the pointer on, the time to its frame's last pixel, without the wait for the frame. */
function watchFrames(canvas) {
  window.frameTimes = [];
  let start = 0;
  canvas.addEventListener("pointermove", () => requestAnimationFrame(() => (start = performance.now())), true);
  canvas.addEventListener("pointermove", () =>
    requestAnimationFrame(() => {
      canvas.getContext("2d").getImageData(0, 0, 1, 1);
      window.frameTimes.push(performance.now() - start);
    }),
  );
}

async function dragZoomedOut(page) {
  const chart = page.locator("#testCandles canvas");
  // 32 steps out from 200 candles leave about 17,500 in view, and room to drag.
  for (let step = 0; step < 32; step++) await chart.press("-");
  await chart.hover({ position: { x: 100, y: 100 } });
  const { x, y } = await chart.boundingBox();
  await page.mouse.down();
  await chart.evaluate(watchFrames);
  await page.mouse.move(x + 190, y + 100, { steps: 45 });
  return page.evaluate(() => window.frameTimes);
}

/** In the page: the default scan, drawn once. */
async function scanOnce() {
  const { api } = await import("/ui/api.js");
  const { renderScan } = await import("/ui/scan/results.js");
  const { scanReqFor } = await import("/ui/scan/scan.js");
  const ticked = (id) => [...document.querySelectorAll(`#${id} input:checked`)].map((box) => box.value);
  window.scanAnswer = await api(
    "api/scan",
    scanReqFor({ ideas: ticked("scIdeas"), symbols: ticked("scSyms"), tfs: ticked("scTfs") }),
  );
  renderScan(window.scanAnswer);
  if (document.querySelectorAll("#scTable tr").length < 500)
    throw new Error("the scan's table has fewer than 500 rows");
}

/** In the page: the time to draw the scan's table of 500 rows again, translation and all, until it is laid out. */
async function drawScanTable() {
  const { renderScan } = await import("/ui/scan/results.js");
  await new Promise(requestAnimationFrame);
  const start = performance.now();
  renderScan(window.scanAnswer);
  await new Promise((painted) => setTimeout(painted));
  document.body.getBoundingClientRect();
  return performance.now() - start;
}

/** The median times of the languages, each page drawn in turn so that a slower spell of the machine falls on all. */
async function scanTablesIn(browser, langs, rounds = 9) {
  const pages = [];
  for (const lang of langs) {
    const page = await openTools(browser, { storage: { "quarvel.lang": lang } });
    await page.evaluate(scanOnce);
    pages.push(page);
  }
  const times = langs.map(() => []);
  for (let round = 0; round < rounds; round++) {
    for (const [i, page] of pages.entries()) times[i].push(await page.evaluate(drawScanTable));
  }
  for (const page of pages) await page.context().close();
  return times.map(median);
}

export default async function* rows() {
  const browser = await startBrowser();
  try {
    const page = await openTools(browser);
    await check(page, { tf: "1h", maxBars: 20_000 });
    yield { name: "show a result of 20,000 candles", ms: median(await page.evaluate(showResult, 9)), targetU: 2 };
    yield { name: "a chart frame while dragging, zoomed out", ms: median(await dragZoomedOut(page)), targetU: 0.3 };
    const [russian, ...translated] = await scanTablesIn(browser, ["ru", "en", "zh"]);
    yield { name: "draw a scan's table of 500 rows, in Russian", ms: russian, targetU: null };
    // A translated page may be a quarter slower than the Russian one, whose texts need no lookup.
    for (const [i, name] of ["English", "Chinese"].entries()) {
      const ms = translated[i];
      yield { name: `the same in ${name} (${(ms / russian).toFixed(2)} times as long)`, ms, targetMs: 1.25 * russian };
    }
  } finally {
    await browser.close();
  }
}
