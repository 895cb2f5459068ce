// A walk through the program in each translated language: every stage, a check's result and every lesson show no
// Russian, apart from the language selector, write their numbers with the decimal point and their per cents as the
// language does, and the translation layer has met no text it could not translate.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { LANGUAGES } from "../../../scripts/i18n/lines.js";
import { MODULES } from "../../../web/course/index.js";
import { DESKTOP, PHONE, startBrowser } from "../../support/browser.js";
import { check, openTools, visitStages } from "../../support/work-page.js";

let browser;
before(async () => (browser = await startBrowser()));
after(() => browser.close());

/** The Russian texts on screen inside `selector`, the language selector aside. */
const russianShown = (page, selector) =>
  page.evaluate((selector) => {
    const found = new Set();
    const root = document.querySelector(selector);
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      const { data, parentElement: element } = /** @type {Text} */ (walker.currentNode);
      if (!element || element.closest("#langSel, script, style") || !element.getClientRects().length) continue;
      if (/[А-яЁё]/.test(data)) found.add(data.trim().slice(0, 100));
    }
    for (const element of root.querySelectorAll("[title], [placeholder], [aria-label]")) {
      for (const name of ["title", "placeholder", "aria-label"]) {
        const value = element.getAttribute(name);
        if (value && /[А-яЁё]/.test(value) && !element.closest("#langSel")) found.add(`${name}: ${value.slice(0, 80)}`);
      }
    }
    return [...found];
  }, selector);

/** Boxes whose content is wider than they are: buttons and table cells that clip, cards that scroll sideways. */
const overflowing = (page) =>
  page.$$eval("html, .card, button, th, td", (boxes) =>
    boxes
      .filter((box) => box.getClientRects().length && box.scrollWidth > box.clientWidth + 1)
      .map(
        (box) => `${box.tagName.toLowerCase()}${box.id ? `#${box.id}` : ""}: ${box.textContent.trim().slice(0, 40)}`,
      ),
  );

/**
 * Numbers on screen written with a decimal comma ("0,1"), which is not a group of thousands ("127,066"): every
 * translated language writes the decimal point.
 */
const decimalCommas = (page, selector) =>
  page.evaluate(
    (selector) => document.querySelector(selector)?.textContent.match(/.{0,30}\d,\d(?!\d\d).{0,10}/g) ?? [],
    selector,
  );

/**
 * Per cents on screen in the wrong form for the language: English, Portuguese and Chinese write "72.3%" close up,
 * Spanish sets the sign apart, "72.3 %".
 */
const misplacedPercents = (page, selector, lang) =>
  page.evaluate(
    ({ selector, closeUp }) =>
      document.querySelector(selector)?.textContent.match(closeUp ? /.{0,30}\d\s%.{0,10}/g : /.{0,30}\d%.{0,10}/g) ??
      [],
    { selector, closeUp: lang !== "es" },
  );

const COSTS_SHOWN = JSON.stringify({ active: { id: "D", step: 3 } });

const settled = (page) => page.waitForFunction(() => !document.querySelector("[aria-busy=true]"));

/** Opens the page again on a stored guided task, and takes it up where it stands. @param {string} stored */
async function resumeStored(page, stored) {
  await page.evaluate((value) => globalThis.localStorage.setItem("quarvel.scenario", value), stored);
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  const resume = await page.evaluate(() => globalThis.QuarvelI18n.tr("Продолжить"));
  const button = page.getByRole("button", { name: resume, exact: true });
  if (await button.count()) await button.click();
  await settled(page);
}
const missing = (page) => page.evaluate(() => [...globalThis.QuarvelI18n.missing]);

for (const lang of LANGUAGES) {
  test(`${lang}: the stages and a check's result speak the language`, async () => {
    const page = await openTools(browser, { viewport: DESKTOP, storage: { "quarvel.lang": lang } });
    const found = await visitStages(page, () => russianShown(page, "body"));
    await check(page);
    found.push(...(await russianShown(page, "body")).map((text) => `result: ${text}`));
    found.push(...(await decimalCommas(page, "body")).map((text) => `comma: ${text}`));
    found.push(...(await misplacedPercents(page, "body", lang)).map((text) => `per cent: ${text}`));
    assert.deepEqual({ found, missing: await missing(page) }, { found: [], missing: [] });
    await page.context().close();
  });

  test(`${lang}: on a phone the stages' longer words fit`, async () => {
    const page = await openTools(browser, { viewport: PHONE, storage: { "quarvel.lang": lang } });
    const clipped = [];
    await check(page);
    clipped.push(...(await overflowing(page)).map((box) => `result: ${box}`));
    clipped.push(...(await visitStages(page, () => overflowing(page))));
    assert.deepEqual(clipped, []);
    await page.context().close();
  });

  test(`${lang}: the guided tasks and the usual errors speak the language`, async () => {
    const page = await browser.open({ viewport: DESKTOP, storage: { "quarvel.lang": lang } });
    await page.waitForSelector("body[data-ready]");
    const found = [];
    found.push(...(await russianShown(page, "#scenario")).map((text) => `tasks: ${text}`));
    // The first step of each task, opened as a stored task that is under way.
    for (const id of ["A", "B", "C", "D", "E", "F"]) {
      for (const step of [0]) {
        await resumeStored(page, JSON.stringify({ active: { id, step } }));
        found.push(...(await russianShown(page, "#scenario")).map((text) => `${id}${step + 1}: ${text}`));
        found.push(...(await decimalCommas(page, "#scenario")).map((text) => `${id}${step + 1} comma: ${text}`));
      }
    }
    // A later step of a task, once its chips show the costs.
    await resumeStored(page, COSTS_SHOWN);
    found.push(...(await decimalCommas(page, "#scenario")).map((text) => `costs comma: ${text}`));
    found.push(...(await misplacedPercents(page, "#scenario", lang)).map((text) => `costs per cent: ${text}`));
    const errors = await page.evaluate(async () => {
      const refusals = [
        ["api/test", { symbol: "NOSUCHUSDT" }],
        ["api/test", { strategy: "custom", spec: { entry: { conditions: [] } } }],
        ["api/grid", { symbol: "BTCUSDT", lower: 10, upper: 5 }],
        ["api/nothing"],
      ];
      const texts = [];
      for (const [url, body] of refusals) {
        await globalThis.quarvelApi(url, body).then(
          () => texts.push(`${url} answered`),
          (error) => texts.push(globalThis.QuarvelI18n.tr(String(error?.message ?? error))),
        );
      }
      return texts;
    });
    found.push(...errors.filter((text) => /[А-яЁё]/.test(text)).map((text) => `error: ${text}`));
    assert.deepEqual({ found, missing: await missing(page) }, { found: [], missing: [] });
    await page.context().close();
  });

  test(`${lang}: every lesson speaks the language`, async () => {
    const page = await browser.open({ viewport: DESKTOP, storage: { "quarvel.mode": "learn", "quarvel.lang": lang } });
    await page.waitForSelector(".lessons");
    const found = [];
    for (const { id } of MODULES.flatMap((module) => module.lessons)) {
      await page.evaluate((id) => {
        globalThis.quarvelLesson(id);
        return globalThis.initCourse();
      }, id);
      found.push(...(await russianShown(page, "#learnArea")).map((text) => `${id}: ${text}`));
      found.push(...(await decimalCommas(page, "#learnArea")).map((text) => `${id} comma: ${text}`));
      found.push(...(await misplacedPercents(page, "#learnArea", lang)).map((text) => `${id} per cent: ${text}`));
    }
    assert.deepEqual({ found, missing: await missing(page) }, { found: [], missing: [] });
    await page.context().close();
  });
}

test("en: the assistant is told everything in English", async () => {
  const page = await openTools(browser, { viewport: DESKTOP, storage: { "quarvel.lang": "en" } });
  const answers = await page.evaluate(async () => {
    const { buildMcpServer } = await import("/assistant/mcp-server.js");
    const { tr } = globalThis.QuarvelI18n;
    const { server } = await buildMcpServer({ api: globalThis.quarvelApi, tr, lang: "en", version: "0" });
    let id = 0;
    const ask = async (method, params) =>
      (await server.handle({}, JSON.stringify({ jsonrpc: "2.0", id: ++id, method, params }))).join("\n");
    const call = (name, args = {}) => ask("tools/call", { name, arguments: args });
    return [
      await ask("initialize", { protocolVersion: "2025-06-18", capabilities: {}, clientInfo: { name: "t" } }),
      await ask("tools/list"),
      await ask("prompts/list"),
      await call("catalog"),
      await call("glossary", { query: "drawdown" }),
      await call("plank"),
      await call("test", { symbol: "BTCUSDT", strategy: "sma_cross", tf: "1D" }),
      await call("test", { symbol: "NOSUCHUSDT", strategy: "sma_cross" }),
      await call("journal"),
      await call("course_search", { query: "drawdown" }),
      await call("course_lesson", { id: "m00-1" }),
    ];
  });
  const russian = answers.flatMap((answer) => answer.match(/.{0,40}[А-яЁё]+.{0,40}/g) ?? []);
  assert.deepEqual(russian, []);
  await page.context().close();
});
