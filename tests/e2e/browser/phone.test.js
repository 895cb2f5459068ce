// The page on a phone: nothing stands over the lesson, Settings and a new task are in reach, and values keep their units.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { MODULES } from "../../../web/course/index.js";
import { PHONE, startBrowser } from "../../support/browser.js";
import { check, openTools } from "../../support/work-page.js";

let browser;
before(async () => (browser = await startBrowser()));
after(() => browser.close());

/** The lesson's texts that the language selector covers, measured line by line. */
const coveredByLanguage = (page) =>
  page.evaluate(() => {
    const select = document.getElementById("langSel");
    if (!select.getClientRects().length) return [];
    const s = select.getBoundingClientRect();
    const overlaps = (r) => r.right > s.left && r.left < s.right && r.bottom > s.top && r.top < s.bottom;
    const found = [];
    const walker = document.createTreeWalker(document.getElementById("learnArea"), NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      const range = document.createRange();
      range.selectNodeContents(walker.currentNode);
      if ([...range.getClientRects()].some(overlaps)) found.push(walker.currentNode.data.trim().slice(0, 50));
    }
    return found;
  });

/** Opens the menu of the phone's bar and picks an item of it. */
async function fromMore(page, item) {
  await page.click("#moreBtn");
  await page.click(`#moreMenu [data-more=${item}]`);
}

test("in a lesson the language selector covers nothing, yet is at hand, and Settings are reached", async () => {
  const page = await browser.open({ viewport: PHONE, storage: { "quarvel.mode": "learn" } });
  await page.waitForSelector(".lessons");
  await page.evaluate((lesson) => {
    window.quarvelLesson(lesson);
    return window.initCourse();
  }, MODULES[1].lessons[0].id);
  await page.waitForSelector("#learnArea h2");
  for (const top of [0, 150, 400]) {
    await page.evaluate((top) => scrollTo(0, top), top);
    assert.deepEqual(await coveredByLanguage(page), [], `scrolled to ${top}`);
  }
  await page.click("#moreBtn");
  assert.equal(await page.isVisible("#langSel"), true, "the menu holds the language");
  await page.click("#moreMenu [data-more=settings]");
  assert.equal(await page.isVisible("#tab-settings"), true);
  assert.equal(await page.getAttribute("body", "data-mode"), "work");
  await page.context().close();
});

test("the first screen's «Новая задача» is on the phone's bar, and Settings are reached from a task", async () => {
  const page = await browser.open({ viewport: PHONE });
  await page.waitForSelector("body[data-ready]");
  const choose = page.getByText("Что хотите сделать?");
  assert.match(await page.textContent("main"), /кнопкой «Новая задача»/);
  await page.locator(".scn-tile").first().click();
  await choose.waitFor({ state: "hidden" });
  await fromMore(page, "new");
  await choose.waitFor();
  await fromMore(page, "settings");
  assert.equal(await page.isVisible("#tab-settings"), true);
  await page.context().close();
});

test("no percent sign stands on a line of its own", async () => {
  for (const lang of ["ru", "en"]) {
    const page = await openTools(browser, { viewport: PHONE, storage: { "quarvel.lang": lang } });
    await check(page);
    // Each number before a percent sign and the sign itself, measured as text: both on the same line.
    const apart = await page.evaluate(() => {
      const found = [];
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      while (walker.nextNode()) {
        const node = /** @type {Text} */ (walker.currentNode);
        if (!node.parentElement?.getClientRects().length) continue;
        for (const match of node.data.matchAll(/\d(\s*)%/g)) {
          const box = (from, to) => {
            const range = document.createRange();
            range.setStart(node, from);
            range.setEnd(node, to);
            return range.getClientRects()[0];
          };
          const [digit, sign] = [
            box(match.index, match.index + 1),
            box(match.index + match[0].length - 1, match.index + match[0].length),
          ];
          if (digit && sign && Math.abs(digit.top - sign.top) > digit.height / 2) found.push(node.data.slice(0, 80));
        }
      }
      return found;
    });
    assert.deepEqual(apart, [], lang);
    await page.context().close();
  }
});
