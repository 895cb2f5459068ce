// The guided tasks, each from its tile to its decision and through a reload.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { PHONE, startBrowser } from "../../support/browser.js";
import {
  ask,
  assertFitsWidth,
  attempts,
  holdBack,
  openTasks,
  reloadAndContinue,
  says,
  tap,
} from "../../support/task-page.js";
import { setFields, shown } from "../../support/work-page.js";

const browser = await startBrowser();
after(() => browser.close());

const IDEA = { id: "A", step: 3, idea: "sma_trend", ideaTitle: "Тренд", tf: "1D" };

async function tapAll(page, ...buttons) {
  for (const text of buttons) await tap(page, text);
}

test("A: an interrupted run resumes under its own conditions, and adds the attempts that it announced", async (t) => {
  const page = await openTasks(browser, {}, "торговую идею", "Тренд по скользящей", "Далее");
  await says(page, /история с 2019/);
  await tapAll(page, "4 часа", "Далее", /^Изменить$/);
  await page.fill("#maxBars", "900");
  await page.selectOption("#benchmark", "cash");
  await says(page, /изменено.*Запишется 3 попытки/s);

  const sol = holdBack(t, browser.standIn, "SOLUSDT");
  await tap(page, "Проверить на 3 монетах");
  await says(page, /Считаю: SOL \(3 из 3\)/);
  assert.equal(await page.isDisabled("text=← Назад"), true);
  await reloadAndContinue(page);
  sol.release();
  assert.doesNotMatch(await says(page, /проверка прервана/), /Условия изменились|бо?гнала удержание/);
  assert.equal(await attempts(page), 2);

  await tap(page, "Назад");
  await says(page, /Запишется 1 новая попытка из 3/);
  await tap(page, "Проверить на 3 монетах");
  await says(page, /Нажмите на монету/);
  assert.equal(await attempts(page), 3);
  await tap(page, /^ETH$/);
  await shown(page, "#scenario #chartLegend", /ETHUSDT/);

  for (const [fee, isStale] of [
    ["0.2", true],
    ["0.1", false],
  ]) {
    await tap(page, "Условия");
    await page.fill("#fee", fee);
    await tap(page, "Результат");
    assert.equal(await page.isVisible("text=Условия изменились"), isStale);
  }
  await page.click("[data-scn=tools]:is(button)");
  assert.equal(await page.locator("#onePane :is(#params, #advBox, #result), #tab-settings #settingsBox").count(), 4);
});

test("A: a run that was left does not touch the page, and the next one waits for it", async (t) => {
  const active = { ...IDEA, coins: ["XRPUSDT", "ADAUSDT"] };
  const page = await openTasks(browser, { active }, /^Продолжить$/);
  const xrp = holdBack(t, browser.standIn, "XRPUSDT");
  await tap(page, "Проверить на 2");
  await xrp.reached;
  await page.evaluate(() => window.goTry("test", "one", { strategy: "donchian", symbol: "NOSUCHUSDT" }));
  await tap(page, /^Проверить$/);
  await says(page, /Жду завершения/);
  xrp.release();
  await says(page, /Ни одна монета не проверена/);
  assert.deepEqual(
    (await ask(page, "api/journal")).map((entry) => entry.symbol),
    ["XRPUSDT"],
  );
  assert.deepEqual([await page.inputValue("#symbol"), await page.textContent("#sumLine")], ["BTCUSDT", ""]);
  await tap(page, "Убрать монету");
  await says(page, /На каких монетах/);
});

test("B, on a phone: an idea's rules are edited, saved, checked, and outlive their saved set", async () => {
  const page = await openTasks(
    browser,
    { viewport: PHONE },
    "свою стратегию",
    "Взять правила идеи",
    "Тренд по скользящей",
  );
  const period = page.locator("#builder .indicator input[type=number]");
  await period.fill("0");
  await period.blur();
  await tapAll(page, "Далее", "Далее");
  await shown(page, "#scenario .box.err");
  assert.equal(await page.isDisabled(".scn-foot .main"), true);

  await tapAll(page, "Назад", "Назад");
  await period.fill("120");
  await period.blur();
  page.once("dialog", (dialog) => dialog.dismiss());
  await tapAll(page, "Пробой канала Дончиана", "Сохранить как…", /^Сохранить$/);
  await says(page, /Ваши правила «Тренд по скользящей/);
  await reloadAndContinue(page);
  assert.equal(await period.inputValue(), "120");
  page.once("dialog", (dialog) => dialog.accept());
  await tap(page, "Удалить");
  await says(page, /Свои правила\.не сохранены/);
  await assertFitsWidth(page);

  await tapAll(page, "Далее", "Далее");
  await says(page, /Запишется 3 попытки/);
  await tapAll(page, "Проверить на 3", /^ETH$/);
  await says(page, /Почему ИИ/);
  await assertFitsWidth(page);
  await tapAll(page, "Назад");
  await says(page, /Запишется 0 новых попыток из 3/);
  await page.click("[aria-label='Следующий шаг']");
  await tapAll(page, "Далее: Решение", "Сохранить эти правила", /^Сохранить$/);
  await page.locator(".scn-save").waitFor({ state: "detached" });
  const [saved] = await ask(page, "api/rules");
  assert.deepEqual(
    [saved.name, saved.spec.indicators[0].params.period, await attempts(page)],
    ["Мои правила 1", 120, 3],
  );
});

test("C: three bots are compared, one is checked in detail and then watched with the same settings", async (t) => {
  const page = await openTasks(browser, {}, "торгового бота", "Не знаю", /^ETH/, "Далее");
  await says(page, /Запишет 3 из 3 попыток/);
  const eth = holdBack(t, browser.standIn, "ETHUSDT");
  await tap(page, /^Сравнить$/);
  await eth.reached;
  await reloadAndContinue(page);
  eth.release();
  await says(page, /Против удержания/);
  assert.equal(await attempts(page), 3);

  await setFields(page, { lev: 3 });
  await tapAll(page, "Далее", "подробно: Сетка");
  await page.fill("#gLevels", "11");
  await tapAll(page, "Далее", /^Изменить$/);
  await page.fill("#maxBars", "900");
  await tap(page, /^Проверить$/);
  await shown(page, "#scenario #result");
  await reloadAndContinue(page);
  // 900 closed candles are asked for and answered.
  await shown(page, "#scenario #result", /\(900 свечей/);
  assert.equal(await attempts(page), 4);

  await tapAll(page, "Далее", "Наблюдать на бумаге", "Начать наблюдение");
  await says(page, /Сессия «Сетка · ETH» начата/);
  const [{ params, tf }] = await ask(page, "api/paper");
  assert.deepEqual([params.levels, tf], [11, "1h"]);

  await tap(page, "На экран");
  assert.deepEqual(await page.locator("#scenario tr:not(.head) .rowlink").allTextContents(), ["Сетка", "Сетка"]);
});

test("D, on a phone: the comparison adds no attempt, and a variant goes on to paper or to a check", async () => {
  const start = ["Снизить риск", /^BTC/, "Далее", "средняя 100 дней", /^Сравнить$/];
  const page = await openTasks(browser, { viewport: PHONE }, ...start);
  await reloadAndContinue(page);
  await says(page, /средняя 100 дней.*при всех трёх значениях.*на вершине/s);
  await assertFitsWidth(page);
  await tap(page, "Далее");
  await page.selectOption("#scenario select", "dca");
  await tapAll(page, "Наблюдать на бумаге", "Начать наблюдение");
  await says(page, /начата/);
  const [{ params, capital }] = await ask(page, "api/paper");
  assert.deepEqual([Math.ceil(capital / params.amount), await attempts(page)], [27, 0]);

  await page.click("[data-side=work]");
  await tapAll(page, "Новая задача", ...start, "Далее");
  await page.selectOption("#scenario select", "sma");
  await tap(page, "как идею");
  assert.equal(await page.inputValue("#scenario #params input"), "100");
});

test("E: a synthetic pair's check is watched at its own costs, after a word of doubt", async () => {
  const page = await openTasks(browser, {}, "на бумаге");
  await says(page, /^(?!.*свободные места).*Сначала проверьте идею/s);
  assert.equal(await page.isDisabled(".scn-foot .main"), true);
  const check = { strategy: "alt_btc_sma", symbol: "SOLUSDT/BTCUSDT", reportCcy: "BTC", feePct: 0.2, maxBars: 600 };
  await page.evaluate((req) => window.quarvelApi("api/test", req), check);
  await reloadAndContinue(page);
  await tapAll(page, "Альт или BTC", "Далее");
  await page.getByLabel("Название", { exact: true }).first().fill("Мой альт");
  await reloadAndContinue(page);
  await says(page, /комиссия 0\.2\s%.*как в проверке/);

  await tap(page, /^Изменить$/);
  await page.fill("#fee", "0.3");
  await says(page, /эта настройка не проверялась/);
  await tap(page, "Начать наблюдение");
  await says(page, /в журнале нет проверки с такими условиями/);
  assert.deepEqual(await ask(page, "api/paper"), []);
  await tapAll(page, "Всё равно начать", "Открыть сессию");
  await shown(page, "#sessions", /Мой альт/);
});

test("F: a scan's table outlives a reload, and a row opens as a repeat of its own attempt", async (t) => {
  const page = await openTasks(browser, {}, "много идей", "Одна идея на многих", "Далее", /^Изменить$/);
  await page.fill("#maxBars", "700");
  await says(page, /до 8 попыток/);
  const avax = holdBack(t, browser.standIn, "AVAXUSDT");
  await tap(page, "Запустить скан");
  await avax.reached;
  await reloadAndContinue(page);
  avax.release();
  await page.fill("#maxBars", "700");
  await tap(page, "Запустить скан");
  await says(page, /Новых попыток в журнале: 8/);

  await reloadAndContinue(page);
  await page.locator("#scenario .rowlink").first().click();
  await says(page, /Нажмите на монету/);
  assert.deepEqual([await attempts(page), (await ask(page, "api/journal")).length], [8, 9]);
  await tap(page, "К таблице скана");
  assert.doesNotMatch(await says(page, /Проверено комбинаций: 8/), /Условия изменились/);
});
