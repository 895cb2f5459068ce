// The candle chart in the browser: what a pointer or a finger learns about any candle, and where the chart opens.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { DESKTOP, PHONE, startBrowser } from "../../support/browser.js";

let browser;
before(async () => (browser = await startBrowser()));
after(() => browser.close());

const START = Date.UTC(2024, 0, 1) / 1000;
const CANDLES = 600;
// Every candle alike, so that the price scale is known: the low 99 and the high 102, padded by 6 %.
const [LO, HI] = [99 - 0.18, 102 + 0.18];
const PLOT_WIDTH = 600;
// One trade, long before the last 200 candles.
const [ENTRY, EXIT] = [100, 120];

/** Mounts a chart of 600 hourly candles and one early trade at the top left of the page, 600 px of plot wide. */
async function mountChart(options) {
  const page = await browser.open(options);
  await page.waitForSelector("body[data-ready]");
  await page.evaluate(
    async ({ start, candles, entry, exit, width }) => {
      const { showCandles } = await import("/ui/charts/candles.js");
      const t = Array.from({ length: candles }, (_, i) => start + i * 3600);
      const chart = {
        candles: { t, o: t.map(() => 100), h: t.map(() => 102), l: t.map(() => 99), c: t.map(() => 101) },
        markers: [
          { t: t[entry], px: 100, kind: "entry", dir: "buy" },
          { t: t[exit], px: 101, kind: "exit", dir: "sell", ret: 0.01 },
        ],
      };
      const box = Object.assign(document.createElement("div"), { className: "candlebox", id: "probe" });
      box.style.cssText = `position: fixed; inset: 0 auto auto 0; z-index: 99; width: ${width + 64}px`;
      document.body.append(box);
      showCandles(box, chart);
    },
    { start: START, candles: CANDLES, entry: ENTRY, exit: EXIT, width: PLOT_WIDTH },
  );
  return page;
}

/** Where a candle of the first view is drawn, at this price, as page coordinates. */
async function spot(page, index, price, firstIndex) {
  const box = await page.locator("#probe canvas").boundingBox();
  const step = PLOT_WIDTH / 200;
  return { x: box.x + (index - firstIndex + 0.5) * step, y: box.y + 8 + (1 - (price - LO) / (HI - LO)) * 284 };
}

const tip = (page) => page.locator("#probe .candletip");

test("hovering a candle without a trade gives its time and prices, and the first view holds the trade", async () => {
  const page = await mountChart({ viewport: DESKTOP });
  // The trade ends at candle 120, so the view of 200 candles that ends past it is the first one.
  const quiet = await spot(page, 50, 100.5, 0);
  await page.mouse.move(quiet.x, quiet.y);
  assert.equal(
    await tip(page).textContent(),
    "3 янв. 2024 г., 02:00 UTC · открытие\u00a0100 · максимум\u00a0102 · минимум\u00a099 · закрытие\u00a0101",
  );
  const exit = await spot(page, EXIT, 101, 0);
  await page.mouse.move(exit.x, exit.y);
  assert.match(await tip(page).textContent(), /^2024-01-06 00:00 · выход · 101 · 1\.0\u00a0%$/);
  assert.match(await page.textContent("#probe .candlehelp"), /колесо — масштаб/);
  await page.mouse.move(exit.x, 400);
  assert.equal(await tip(page).isHidden(), true, "below the plot no candle is named");
  await page.context().close();
});

test("on a touch screen a tap names the candle, in the reader's language, and the help speaks of fingers", async () => {
  const page = await mountChart({ viewport: PHONE, hasTouch: true, isMobile: true, storage: { "quarvel.lang": "en" } });
  const box = await page.locator("#probe canvas").boundingBox();
  // The phone's chart is wider than the screen here; its candles are as wide as the element makes them.
  const width = await page.evaluate(() => document.querySelector("#probe").clientWidth);
  const step = (width - 64) / 200;
  await page.touchscreen.tap(box.x + 80.5 * step, box.y + 150);
  assert.equal(
    await tip(page).textContent(),
    "Jan 4, 2024, 8:00 AM UTC · open\u00a0100 · high\u00a0102 · low\u00a099 · close\u00a0101",
  );
  const help = await page.textContent("#probe .candlehelp");
  assert.doesNotMatch(help, /wheel|hover/);
  assert.match(help, /two fingers.*sideways.*tap/);
  await page.context().close();
});
