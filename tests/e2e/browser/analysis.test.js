// The full analysis as a beginner reads it on a phone: whole dates, shares that say what they count, and a Monte Carlo
// histogram whose rare results can be seen beside the common ones.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { PHONE, startBrowser } from "../../support/browser.js";
import { check, openTools, press } from "../../support/work-page.js";

let browser;
before(async () => (browser = await startBrowser()));
after(() => browser.close());

/** Runs in the page: the dates inside `selector` that a line break cuts. */
function brokenDates(selector) {
  const broken = [];
  for (const root of document.querySelectorAll(selector)) {
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (const found of node.textContent.matchAll(/\d{4}-\d\d-\d\d/g)) {
        const range = document.createRange();
        range.setStart(node, found.index);
        range.setEnd(node, found.index + found[0].length);
        if (range.getClientRects().length > 1) broken.push(found[0]);
      }
    }
  }
  return broken;
}

test("on a phone the analysis keeps its dates whole and names the set behind each share", async () => {
  const page = await openTools(browser, { viewport: PHONE });
  await check(page, { symbol: "BTCUSDT", tf: "1D" });
  await press(page, "#deep");
  await page.locator("#analysis:not([hidden])").waitFor();
  await page.evaluate(() =>
    document.querySelectorAll("#analysis details").forEach((box) => {
      box.open = true;
    }),
  );

  const dates = await page.locator("#analysis details table").first().textContent();
  assert.match(dates, /\d{4}-\d\d-\d\d/);
  assert.deepEqual(await page.evaluate(brokenDates, "#analysis details table"), []);

  const text = await page.textContent("#deepBody");
  assert.match(text, /Из всех \d+ вариантов, считая ваши значения, удержание монеты обгоняют \d+\s%/);
  assert.match(
    text,
    /среди соседних вариантов, не считая ваших значений, (его тоже обгоняют|тоже отстают от него) \d+\s%/,
  );
  await page.context().close();
});

test("the histogram of random entries shows its rare results and says what its axes are", async () => {
  const page = await openTools(browser);
  const counts = [400, 60, 9, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1];
  const heights = await page.evaluate(async (counts) => {
    const { luckBox } = await import("/ui/analysis/luck.js");
    const monteCarlo = {
      verdict: "luck",
      verdictText: "Так же получилось бы у случайных входов",
      random: { histogram: { lo: -0.99, hi: 316.33, counts, markBin: 0 }, text: "Случайные входы…", pValue: 0.5 },
      permutation: { actual: -0.5, median: -0.5, p5: -0.6, worst: -0.7, text: "" },
      bootstrap: { text: "" },
      notes: [],
    };
    const box = document.body.appendChild(luckBox(monteCarlo));
    box.open = true;
    return [...box.querySelectorAll(".mchist > div")].map((bar) => bar.getBoundingClientRect().height);
  }, counts);
  const tallest = Math.max(...heights);
  for (const [bin, count] of counts.entries()) {
    if (count > 0) assert.ok(heights[bin] >= tallest / 10, `a bin of ${count} stands ${heights[bin]} px of ${tallest}`);
    else assert.equal(heights[bin], 0);
  }
  const note = await page.textContent("#mcBox .mcnote");
  assert.match(
    note,
    /^По горизонтали — итог случайного варианта, 20 равных столбиков по 1587\s% от -99\s% до 31633\s%/,
  );
  assert.match(note, /логарифмической шкале/);
  assert.deepEqual(await page.locator("#mcBox .mccount").allTextContents(), ["400", "60", "9", "2", "1"]);
  await page.context().close();
});
