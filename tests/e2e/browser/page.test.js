// The frame of the page: links into it, its language, the glossary, the phone's layout, and a start without a worker.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { PHONE, startBrowser } from "../../support/browser.js";
import { check, openTools, shown } from "../../support/work-page.js";

/** Files that a test serves in place of the site's own, by path. */
const replaced = new Map();
const browser = await startBrowser({
  serve(request, response) {
    const content = replaced.get(request.url.split("?")[0]);
    return (
      content !== undefined && Boolean(response.writeHead(200, { "content-type": "text/javascript" }).end(content))
    );
  },
});
after(() => browser.close());

function replaceFile(t, path, content) {
  replaced.set(path, content);
  t.after(() => replaced.delete(path));
}

test("a link presets the form, an unlisted coin included, and leaves the address clean", async () => {
  const page = await openTools(browser, { path: "/?go=test&strategy=donchian&symbol=TONUSDT&tf=4h&exchange=okx" });
  await page.waitForSelector("#symbol option[value=ETHBTC]", { state: "attached" });
  const { exchange, symbol, tf, strategy } = await page.evaluate(() => window.quarvelWork.currentReq());
  assert.deepEqual([exchange, symbol, tf, strategy], ["okx", "TONUSDT", "4h", "donchian"]);
  assert.deepEqual([await page.isVisible("#run"), page.url()], [true, `${browser.origin}/`]);

  await page.selectOption("#strategy", "alt_btc_sma");
  assert.deepEqual([await page.inputValue("#symbol"), await page.inputValue("#reportCcy")], ["SOLUSDT/BTCUSDT", "BTC"]);
  await page.click("#toBuilder");
  await shown(page, "#ruleWords", /^Купить, когда/);
});

test("the page is translated as it changes, terms and all, but never where it says not to", async (t) => {
  const dictionary = {
    Справка: "Ayuda",
    "например SUIUSDT": "p. ej. SUIUSDT",
    "Журнал: {0} попыток · планка": "Diario: {0} intentos",
    "[[Бумажная торговля]]: то же правило на новых свечах, без денег.": "[[Бумажная торговля|Simulación]]: sin dinero.",
  };
  replaceFile(t, "/i18n/es.json", JSON.stringify(dictionary));
  replaceFile(t, "/course/es/glossary.js", 'export default { "Бумажная торговля": ["Simulación", "Sin riesgo."] };');
  const page = await openTools(browser, { path: "/?lang=es" });
  assert.equal(page.url(), `${browser.origin}/`);
  await page.reload();
  assert.match(await shown(page, "#journalPill", "Diario: 0 intentos"), /intentos \d+\.\d\d$/);
  assert.equal(await page.getAttribute("#coinAdd", "placeholder"), "p. ej. SUIUSDT");
  await page.click(".term >> text=Simulación");
  await shown(page, ".termpop", "SimulaciónSin riesgo.");

  await page.$eval("main", (main) =>
    main.insertAdjacentHTML("beforeend", '<p id="late">Справка<i class="notr">Справка</i></p>'),
  );
  await shown(page, "#late", "AyudaСправка");
});

test("the reference is filtered and searched, and opens its terms and hypotheses", async () => {
  const page = await openTools(browser, { locale: "de-DE" });
  await page.click("#journalPill");
  await page.click("#refPlank .term");
  await shown(page, ".termpop", /^t-статистика./);
  await page.click("#refMode [data-m=ind]");
  assert.equal(await page.locator(".termpop").count(), 0);
  await page.fill("#indFilter", "боллиндж");
  await shown(page, "#indList", /имя\./);
  assert.ok((await page.locator("#indList .card").count()) < 5);

  await page.click("#refMode [data-m=cat]");
  await page.selectOption("#catFilter", "⏸");
  assert.deepEqual([...new Set(await page.locator("#refCat .badge").allTextContents())], ["⏸"]);
  // The first idea of the catalogue has no verdict of the research, only this program's own run of carry on one coin.
  await page.click("#catOnly .hypo-link");
  await shown(page, "dialog.hypo", /Что хотели узнать.*Итог/);
  assert.deepEqual(await page.locator("dialog.hypo .verdict").allTextContents(), [
    "Вывода исследования в программе нет (⏸).",
    "Собственная проверка программы: ✅ все прогоны выше планки.",
  ]);
  await page.mouse.click(5, 5);
  await page.waitForSelector("dialog.hypo", { state: "detached" });
});

test("on a phone every stage fits the width, and tables turn into labelled cards", async () => {
  const page = await openTools(browser, { viewport: PHONE, hasTouch: true, isMobile: true });
  const assertFits = async (stage) => {
    const overflow = await page.$$eval(
      "html, .card",
      (boxes) => boxes.filter((box) => box.scrollWidth > box.clientWidth).length,
    );
    assert.equal(overflow, 0, stage);
  };
  await check(page);
  await assertFits("test");
  assert.equal(await page.getAttribute("#benchTbl td:nth-child(2)", "data-label"), "Доходность");
  for (const stage of ["start", "idea", "paper", "journal", "coins"]) {
    await page.tap(`[data-tab=${stage}]`);
    await assertFits(stage);
  }
  await page.tap("#coinTable td[title]");
  await shown(page, ".tipbox", /^с \d{4}/);
  for (const stage of ["ref", "settings"]) {
    await page.tap("#moreBtn");
    await page.tap(`[data-more=${stage}]`);
    await assertFits(stage);
  }
  await page.tap("[data-side=work]");
  assert.equal(await page.isVisible("#tab-start"), true);
});

test("a worker that never answers leaves the course, and says why there is no work mode", async (t) => {
  replaceFile(t, "/worker.js", "");
  const page = await browser.open({ path: "/version.json" });
  await page.clock.install();
  await page.goto(browser.origin);
  await page.clock.runFor(8000);
  await page.waitForSelector("body[data-ready][data-mode=learn]");
  // A term only the program's glossary defines still gets its definition.
  const definition = await page.evaluate(async () => {
    const [{ lookupTerm }, { COURSE_TERMS }] = await Promise.all([
      import("/ui/terms.js"),
      import("/course/glossary.js"),
    ]);
    const course = new Set(COURSE_TERMS.map(([term]) => term));
    const [term, text] = window.quarvelMeta.glossary.find(([key]) => !course.has(key));
    return [lookupTerm(term)[1], text];
  });
  assert.equal(definition[0], definition[1]);
  await page.click("[data-side=work]");
  assert.deepEqual([await page.isVisible("#noServer"), await page.isVisible("#tab-start")], [true, false]);
});
