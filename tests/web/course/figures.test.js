import assert from "node:assert/strict";
import { once } from "node:events";
import http from "node:http";
import test from "node:test";
import { coursePrices } from "../../../scripts/site/course-data.js";
import { DATA } from "../../../web/course/data.js";
import { btcSupplyAt } from "../../../web/course/figures/blockchain.js";
import { monkeyRun } from "../../../web/course/figures/testing.js";
import { FIGURES } from "../../../web/course/figures.js";
import { SOURCES } from "../../../web/course/price-data.js";

const DAY_MS = 86400000;
const NO_FILES = "/nonexistent";

const wordsOf = (markup) => markup.replace(/<[^>]*>/g, " ").replace(/\s+/g, " ");

test("figures state their models' numbers", () => {
  const cases = [
    ["orderBook", { buy: 3 }, /средняя цена 100,019, проскальзывание 0,9 б\.п\..*съедено уровней: 3/],
    ["orderBook", {}, /^(?!.*съедено)/],
    ["chainBlocks", { tamper: 1 }, /в порядке.*200.*хеш не сходится.*ссылка на старый хеш/],
    ["chainBlocks", { tamper: 1, fix: true }, /в порядке.*200.*в порядке.*ссылка на старый хеш/],
    ["chainBlocks", {}, /^(?!.*: 200)(.*в порядке){3}/],
    ["leverPath", { lev: 20 }, /при цене 95,5.*Ликвидация на день/],
    ["leverPath", { lev: 5 }, /при цене 80,5.*пережила/],
    ["ammCurve", { buyY: 10000 }, /4,75 ETH: средняя цена 2 106, с комиссией это на 5,3 % выше/],
    ["riskStack", {}, /вместе дают 8,2 %/],
    ["kellyCurve", { f: 0.2 }, /Келли: 10,0 % ваш риск: 20,0 %/],
    ["kellyCurve", { f: 0.4 }, /^(?!.*ваш риск)/],
    ["costMethods", { method: "lifo" }, /прибыль: \$45 000.*списано: 0 BTC.*списано: 0,5 BTC.*списано: 1 BTC/],
    ["countryCard", { id: "nowhere" }, /^ ЮАР/],
  ];
  for (const [name, args, expected] of cases) assert.match(wordsOf(FIGURES[name](args)), expected);
  assert.equal(btcSupplyAt(315000), 13125000);
  assert.equal(monkeyRun({ count: 20 }), monkeyRun({ count: 20 }));
});

/** A stand-in for Binance that pages through these days of every pair. */
async function exchangeWith(t, days) {
  const server = http.createServer((request, response) => {
    const { startTime, limit } = Object.fromEntries(new URL(request.url, "http://exchange").searchParams);
    const page = days.filter((day) => day * DAY_MS >= startTime).slice(0, limit);
    response.end(JSON.stringify(page.map((day) => [day * DAY_MS, "1", "2", "0.5", `${day}.123456`, "9"])));
  });
  await once(server.listen(0, "127.0.0.1"), "listening");
  t.after(() => server.close());
  return `http://127.0.0.1:${server.address().port}`;
}

const days = Array.from({ length: 2000 }, (_, i) => 18000 + i);

test("without candle files the prices come from the exchange, less the unfinished day", async (t) => {
  const prices = await coursePrices({ folder: NO_FILES, origin: await exchangeWith(t, days), now: 19999.5 * DAY_MS });
  assert.deepEqual([prices.source, prices.asOf, prices.btc.c.length], [SOURCES.binance, "2024-10-02", 1999]);
  assert.deepEqual([prices.btc.c[0], prices.eth.c[0], prices.doge.c.at(-1)], [18000, 18000.12, 19998.12346]);
  assert.deepEqual([prices.btcOhlc.t0, prices.btcOhlc.bars[0]], [19879 * 86400, [1, 2, 1, 19879]]);
});

test("prices with a gap give way to synthetic ones, and every figure that reads them says so", async (t) => {
  t.mock.method(console, "warn", () => {});
  const { source, ...series } = await coursePrices({
    folder: NO_FILES,
    origin: await exchangeWith(t, days.toSpliced(500, 1)),
  });
  assert.equal(source, SOURCES.synthetic);

  let reads = 0;
  DATA.source = source;
  for (const [key, value] of Object.entries(series)) Object.defineProperty(DATA, key, { get: () => ++reads && value });
  for (const [name, draw] of Object.entries(FIGURES)) {
    reads = 0;
    const markup = draw();
    assert.doesNotMatch(markup, /NaN|undefined|Infinity/, name);
    assert.equal(wordsOf(markup).includes(source), reads > 0, name);
  }
});
