// The full analysis as a beginner reads it on a phone: whole dates, shares that say what they count, and a Monte Carlo
// histogram whose bins are equal steps of the final capital, so that a heavy tail of big winners keeps its shape.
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

test("the histogram of random entries stands on equal steps of the final capital and says so", async () => {
  const page = await openTools(browser);
  const counts = [1, 0, 3, 8, 20, 45, 80, 120, 150, 160, 140, 110, 70, 45, 25, 12, 6, 3, 1, 1];
  // From −99 % to 31633 %: the final capital grows 1.68 times from each bin's start to the next.
  const edges = counts.map((_, edge) => 0.01 * 31733 ** (edge / counts.length) - 1).concat(316.33);
  const { heights, titles } = await page.evaluate(
    async ({ counts, edges }) => {
      const { luckBox } = await import("/ui/analysis/luck.js");
      const monteCarlo = {
        verdict: "luck",
        verdictText: "Так же получилось бы у случайных входов",
        random: {
          histogram: { lo: edges[0], hi: edges[20], counts, markBin: 9, edges },
          text: "Случайные входы…",
          pValue: 0.5,
        },
        permutation: { actual: -0.5, median: -0.5, p5: -0.6, worst: -0.7, text: "" },
        bootstrap: { text: "" },
        notes: [],
      };
      const box = document.body.appendChild(luckBox(monteCarlo));
      box.open = true;
      const bars = [...box.querySelectorAll(".mchist > div")];
      return {
        heights: bars.map((bar) => bar.getBoundingClientRect().height),
        titles: bars.map((bar) => bar.title),
      };
    },
    { counts, edges },
  );
  const tallest = Math.max(...heights);
  for (const [bin, count] of counts.entries()) {
    if (count > 0) assert.ok(heights[bin] >= 1, `a bin of ${count} shows`);
    if (count > 10) assert.ok(Math.abs(heights[bin] - (tallest * count) / 160) <= 1, `a bin of ${count}`);
    else if (count === 0) assert.equal(heights[bin], 0);
  }
  assert.deepEqual(
    [titles[0], titles[9], titles[19]].map((title) => title.replaceAll("\u00a0", " ")),
    ["-99 % … -98 %: 1", "6 % … 78 %: 160 (итог идеи)", "18799 % … 31633 %: 1"],
  );
  assert.match(await page.textContent("#mcBox .mcscale"), /^Ось логарифмическая по итоговому капиталу/);
  assert.equal(
    (await page.textContent("#mcBox .mcnote")).replaceAll("\u00a0", " "),
    "По горизонтали — итог случайного варианта, 20 столбиков от -99 % до 31633 %. Итоговый капитал у каждого следующего столбика в 1.68 раза больше, чем у предыдущего. По вертикали — число вариантов в столбике (подписано над ним).",
  );
  await page.context().close();
});
