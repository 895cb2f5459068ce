// The ways in for a newcomer: the first screen, the step wizard and the quick check.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, test } from "node:test";
import { PHONE, startBrowser } from "../../support/browser.js";
import { assertFitsWidth, attempts, openTasks, ready, says } from "../../support/task-page.js";
import { check, openTools, shown } from "../../support/work-page.js";

const browser = await startBrowser();
after(() => browser.close());

test("damaged stored state starts as a first visit does, and the chosen mode outlives a reload", async () => {
  const storage = { "quarvel.scenario": '{"active":{"id":"A","step":9', "quarvel.wizard": "[1]" };
  const page = await openTasks(browser, { storage });
  await says(page, /Что хотите сделать/);
  await page.click("#side [data-scn=tools]");
  await page.reload();
  await shown(page, "#tab-start:visible", /Мастер шагов выключен/);
});

test("the wizard opens at its first step: coins that no one picked by hand are not yet picked", async () => {
  const page = await openTools(browser);
  await page.click("#wizOnBtn");
  const head = await shown(page, "#wizard", /Шаг 1 из 5 — Монеты/);
  assert.match(head, /по умолчанию отмечены все/);
  assert.doesNotMatch(head, /✓/);
  await page.click("[data-tab=coins]");
  await page.locator("#coinTable input[type=checkbox]").first().click();
  await shown(page, "#wizard .wizdots .ok", /Монеты/);
});

test("the wizard follows the facts along the chosen path, and stays out of the guided tasks", async () => {
  const page = await openTools(browser);
  await page.click("#wizOnBtn");
  await page.click("[data-go=idea]");
  await shown(page, "#wizard", /Шаг 1 из 3 — Подход и идея/);
  await check(page, { strategy: "donchian" });
  await shown(page, "#wizard", /проверено на 1 монете из 3 нужных/);
  await page.reload();
  await shown(page, "#wizard", /Шаг 2 из 3 — Проверка/);
  await page.click("#side [data-scn=tools]");
  await page.click("[data-tab=journal]");
  assert.equal(await page.isVisible("#wizard"), false);
});

test("the quick check reports, saves its picture, and links to the same check in a guided task", async () => {
  const page = await browser.open({ path: "/?quick", viewport: PHONE });
  await page.fill("#qFind", "ETH-USDT");
  await page.click("#qRun");
  await shown(page, "#qFindHint", /латиницей/);
  await page.fill("#qFind", "eth");
  await page.click("#qRun");
  await shown(page, ".q-sum", /на ETHUSDT \(1 д\)/);
  await assertFitsWidth(page);

  const [file] = await Promise.all([page.waitForEvent("download"), page.click("text=Сохранить отчёт картинкой")]);
  const png = readFileSync(await file.path());
  assert.deepEqual(
    [file.suggestedFilename(), png.readUInt32BE(16), png.readUInt32BE(20)],
    ["quarvel-quick-ETHUSDT-1D-sma_trend.png", 720, 520],
  );

  await page.goto(`${browser.origin}/${new URL(await page.getAttribute("#qReport a", "href")).search}`);
  await ready(page);
  await says(page, /Проверка ещё не запущена/);
  await page.click(".scn-foot .main");
  await says(page, /Нажмите на монету/);
  assert.equal(await attempts(page), 1);
});
