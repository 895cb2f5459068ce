// A walk through everything a person can open, in Russian and English, on a wide screen and on a phone: the nine
// stages, a check and its full analysis, the bots, a scan, a paper session and each guided task. No screen on the
// way shows a raw value, a doubled full stop, an exchange's lower-case id in a Russian sentence, or a box that leaves
// the screen sideways.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { after, before, test } from "node:test";
import { DESKTOP, PHONE, startBrowser } from "../../support/browser.js";
import { check, openTools, press, shown, visitStages } from "../../support/work-page.js";

/** Set WALK_SHOTS to a folder to keep a picture of each screen of the walk. */
const SHOTS = process.env.WALK_SHOTS;
if (SHOTS) mkdirSync(SHOTS, { recursive: true });

/**
 * Faults that are known and being mended elsewhere: each drops the findings that match it, and goes when its fault
 * is mended. `where` matches the screen's name, `what` the finding.
 * @type {{where: RegExp, what: RegExp}[]}
 */
const KNOWN = [];

/** Runs in the page: what is wrong with the text and the boxes now on screen. */
function faultsShown() {
  const faults = [];
  // biome-ignore lint/performance/useDomNodeTextContent: the walk reads the text as shown, lines and all
  const text = document.body.innerText;
  for (const line of text.split("\n")) {
    const raw = line.match(/\bundefined\b|\bNaN\b|\[object|\{"/);
    if (raw) faults.push(`raw value "${raw[0]}": ${line.trim().slice(0, 120)}`);
    // Two full stops that are neither an ellipsis nor a range of numbers.
    if (/(?<![.…\d])\.\.(?![.…\d])/.test(line)) faults.push(`doubled full stop: ${line.trim().slice(0, 120)}`);
    for (const sentence of line.split(/(?<=[.!?])\s+/)) {
      // An id inside an address or a file name (api.bybit.com, okx.json) is not a word of the sentence.
      const id = sentence.match(/(?<![\w./-])(bybit|binance|okx)(?![\w/-]|\.\w)/);
      if (id && /[А-яЁё]/.test(sentence)) faults.push(`exchange id "${id[1]}": ${sentence.trim().slice(0, 120)}`);
    }
  }
  const width = document.documentElement.clientWidth;
  /** An element inside a box that scrolls or clips sideways stays on screen however wide it is. */
  const contained = (element) => {
    for (let box = element.parentElement; box && box !== document.body; box = box.parentElement) {
      if (getComputedStyle(box).overflowX !== "visible") return true;
    }
    return false;
  };
  for (const element of document.body.querySelectorAll("*")) {
    const rect = element.getBoundingClientRect();
    if (rect.width < 2 || rect.height < 2 || rect.right <= width + 1) continue;
    if (getComputedStyle(element).visibility === "hidden" || contained(element)) continue;
    const name = `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ""}${
      typeof element.className === "string" && element.className ? `.${element.className.split(" ").join(".")}` : ""
    }`;
    faults.push(
      `off screen by ${Math.round(rect.right - width)} px: ${name} ${element.textContent.trim().slice(0, 50)}`,
    );
  }
  return faults;
}

let browser;
before(async () => (browser = await startBrowser()));
after(() => browser.close());

const settled = (page) => page.waitForFunction(() => !document.querySelector("[aria-busy=true]"));
const openAll = (page) =>
  page.evaluate(() => {
    for (const box of document.querySelectorAll("details")) box.open = true;
  });

for (const lang of ["ru", "en"]) {
  for (const [size, viewport] of Object.entries({ wide: DESKTOP, phone: PHONE })) {
    test(`${lang}, ${size}: no screen of the walk shows a raw value, a stray full stop or a box off screen`, async () => {
      const page = await openTools(browser, { viewport, storage: { "quarvel.lang": lang } });
      const found = [];
      const look = async (where) => {
        if (SHOTS) {
          // A very long page is kept as its first screens: Chromium takes minutes over the whole of it.
          const fullPage = await page.evaluate(() => document.documentElement.scrollHeight < 6000);
          await page.screenshot({ path: `${SHOTS}/${lang}-${size}-${where}.png`, fullPage });
        }
        const faults = (await page.evaluate(faultsShown)).map((fault) => `${where}: ${fault}`);
        found.push(...faults.filter((fault) => !KNOWN.some(({ where: w, what }) => w.test(where) && what.test(fault))));
        return [];
      };
      await visitStages(page, (stage) => look(stage));

      await check(page, { symbol: "BTCUSDT", tf: "1D", strategy: "sma_trend" });
      await look("check");
      await press(page, "#deep");
      await page.locator("#analysis:not([hidden])").waitFor();
      await openAll(page);
      await look("analysis");
      for (const strategy of ["grid", "carry"]) {
        await check(page, { strategy });
        await look(strategy);
      }

      await page.click("[data-m=scan]");
      // A few ideas on one candle keep the scan short; its screens are the same.
      await page.evaluate(() => {
        for (const [list, kept] of [
          ["scIdeas", 3],
          ["scTfs", 1],
        ]) {
          for (const [i, box] of [...document.querySelectorAll(`#${list} input[type=checkbox]`)].entries()) {
            if (box.checked !== i < kept) box.click();
          }
        }
      });
      await press(page, "#scRun");
      await shown(page, "#scSummary", /\d/);
      await openAll(page);
      await look("scan");
      await page.click("[data-m=one]");

      await check(page, { symbol: "ETHUSDT", tf: "1D", strategy: "donchian" });
      await page.click("[data-tab=paper]");
      await press(page, "#pCreate");
      // One coin is not a checked idea: the stage says so first, and starts when asked again.
      if (await page.isVisible("#pWarn")) await page.locator("#pWarn button").first().click();
      await page.locator("#pOk:not(:empty)").waitFor();
      await press(page, "#dCreate");
      await page.locator("#dOk:not(:empty)").waitFor();
      await settled(page);
      await openAll(page);
      await look("paper");

      for (const [n, id] of ["A", "B", "C", "D", "E", "F"].entries()) {
        await page.evaluate(() => document.querySelector("[data-scn=new]").click());
        await page.locator("#scenario .task").nth(n).click();
        await settled(page);
        // Each step as far as the main button leads, taking the first offer where a step asks for a choice.
        for (let step = 1; step <= 7; step++) {
          await look(`${id}${step}`);
          const next = page.locator(".scn-foot .main:visible");
          if (!(await next.count())) break;
          const offer = page.locator("#scenario .scn-tile:visible:not(:disabled)").first();
          if ((await next.isDisabled()) && (await offer.count())) await offer.click();
          if (await next.isDisabled()) break;
          await next.click();
          await settled(page);
        }
      }
      assert.deepEqual(found, []);
      await page.context().close();
    });
  }
}
