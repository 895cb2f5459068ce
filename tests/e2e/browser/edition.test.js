// The browser edition's own branches: its worker and database, the offline copy, a local server, a moved address.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { json } from "node:stream/consumers";
import { test } from "node:test";
import { markMoved } from "../../../scripts/site/web-edition.js";
import { startBrowser } from "../../support/browser.js";
import { SITE_URL, startLayer } from "../../support/layer.js";

const CHECK = { symbol: "BTCUSDT", strategy: "sma_trend", maxBars: 500 };

async function started(t, start, options) {
  const running = await start(options);
  t.after(() => running.close());
  return running;
}

async function openStage(page, stage) {
  await page.locator("body[data-ready]").waitFor();
  await page.evaluate((name) => window.goWork(name), stage);
}

const ask = (page, ...request) => page.evaluate((args) => window.quarvelApi(...args), request);

async function download(page, selector) {
  const [file] = await Promise.all([page.waitForEvent("download"), page.click(selector)]);
  return { name: file.suggestedFilename(), text: readFileSync(await file.path(), "utf8") };
}

const upload = (page, text) =>
  page.setInputFiles("#syncIn", { name: "records.json", mimeType: "application/json", buffer: Buffer.from(text) });

test("a check outlives a reload, and exchange files pass between the two editions", async (t) => {
  const [browser, desktop] = [await started(t, startBrowser), await started(t, startLayer)];
  const page = await browser.open();
  await openStage(page, "settings");
  assert.equal(await page.locator("#exchange option:disabled").textContent(), "Binance (только с компьютера)");
  await page.locator("#mcpRemoteBox").getByText("нет ключа доступа").waitFor();
  await ask(page, "api/test", CHECK);
  await page.reload();
  await openStage(page, "journal");
  await page.click("#syncBox summary");

  const file = await download(page, "#syncOut");
  assert.match(file.name, /^quarvel-device-\d{4}-\d\d-\d\d\.json$/);
  assert.equal((await desktop.api("api/sync/import", JSON.parse(file.text))).journalAdded, 1);

  await upload(page, "not a file of ours");
  await page
    .locator("#syncStatus")
    .getByText("Не получилось: Это не файл обмена «Мирел Васк»", { exact: true })
    .waitFor();
  await desktop.api("api/test", { ...CHECK, symbol: "ETHUSDT" });
  await upload(page, JSON.stringify(await desktop.api("api/sync/export")));
  await page
    .getByText("Добавлено записей журнала: 1, бумажных сессий: 0, наборов правил: 0. Уникальных попыток теперь 2")
    .waitFor();

  page.once("dialog", (dialog) => dialog.accept());
  await page.click("#clearCandles");
  await page.getByText("Последняя загрузка файла: 2").waitFor();
  await assert.rejects(ask(page, "api/test", { ...CHECK, cacheOnly: true }), /нет на этом устройстве/);
  assert.equal((await ask(page, "api/journal")).length, 2);
});

test("the course opens offline, and an older build's copy is dropped", async (t) => {
  let offline = false;
  const browser = await started(t, startBrowser, { serve: (request) => offline && request.socket.destroy() });
  const page = await browser.open({ path: "/version.json", serviceWorkers: "allow" });
  await page.evaluate(() =>
    Promise.all(["quarvel-old", "quarvel-old@/", "quarvel-old@/v/1/"].map((name) => caches.open(name))),
  );
  await page.goto(browser.origin);
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  const { build } = JSON.parse(readFileSync(new URL("version.json", SITE_URL)));
  assert.deepEqual(await page.evaluate(() => caches.keys()), ["quarvel-old@/v/1/", `quarvel-${build}@/`]);

  offline = true;
  await page.goto(`${browser.origin}/?lesson=m03-2`);
  const { MODULES } = await import("../../../web/course/index.js");
  await page.locator("#learnArea").getByRole("heading", { name: MODULES[3].lessons[1].title }).waitFor();
});

test("without a worker the course is offered alone", async (t) => {
  const serve = (request, response) =>
    request.url === "/worker.js" && response.writeHead(200, { "content-type": "text/plain" }).end();
  const browser = await started(t, startBrowser, { serve });
  const page = await browser.open();
  await page.locator("#learnArea").waitFor();
  const { strategies } = JSON.parse(readFileSync(new URL("meta.json", SITE_URL), "utf8"));
  assert.deepEqual(
    await page.evaluate(() => window.quarvelMeta.strategies.map(({ key }) => key)),
    strategies.map(({ key }) => key),
  );
  await page.click("#side [data-side=work]");
  await page.getByText("Рабочий режим здесь пока недоступен").waitFor();
  browser.errors.length = 0; // the refused script
});

test("a page from a local server calculates there and says when the server is stale", async (t) => {
  const layer = await started(t, startLayer);
  async function answer(request, response) {
    const route = request.url.slice(1);
    const body = request.method === "POST" ? await json(request) : undefined;
    const data = await layer
      .api(route === "api/scan/plan" ? "api/none" : route, body)
      .catch(({ message }) => ({ error: message }));
    response.end(JSON.stringify(data));
  }
  const browser = await started(t, startBrowser, {
    serve: (request, response) => request.url.startsWith("/api/") && answer(request, response),
  });
  const { id } = await layer.api("api/paper/create", CHECK);
  const page = await browser.open();
  await openStage(page, "scan");
  await page.locator("#staleServer").waitFor();
  await page.getByText("Сервер запущен со старым кодом и не умеет сканировать.").waitFor();
  assert.equal(await page.locator("#exchange option:disabled").count(), 0);

  const show = async (check) =>
    window.quarvelWork.renderResult(await window.quarvelApi("api/test", check), { req: check });
  await page.evaluate(show, CHECK);
  assert.equal(layer.record("journal.json").length, 1);
  // Binance is at hand here, so the short history is to be checked there.
  assert.match(await page.locator("#historyHint").textContent(), /выберите биржу Binance/);
  await openStage(page, "paper");
  assert.equal(await page.getByRole("link", { name: "Сделки в CSV" }).getAttribute("href"), `api/paper/csv?id=${id}`);
  assert.deepEqual(page.workers(), []);
});

test("a build for an old address points to the new one and offers the records", async (t) => {
  const site = mkdtempSync(join(tmpdir(), "moved-"));
  t.after(() => rmSync(site, { recursive: true }));
  cpSync(new URL("index.html", SITE_URL), join(site, "index.html"));
  markMoved(site, "https://new.example/?a=1&b=2");
  const serve = (request, response) =>
    request.url === "/" &&
    response.writeHead(200, { "content-type": "text/html" }).end(readFileSync(join(site, "index.html")));
  const page = await (await started(t, startBrowser, { serve })).open();
  await page.locator("body[data-ready]").waitFor();
  assert.equal(await page.getAttribute("#movedLink", "href"), "https://new.example/?a=1&b=2");
  assert.equal(JSON.parse((await download(page, "#movedOut")).text).kind, "quarvel-sync");
});
