// Exchanges that stall, break off or answer nonsense: the check says so, the candle cache of its series stays as it
// was, and the next good answer works. First through the shipped module in Node, then once through the real program.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { EXCHANGE_HOSTS } from "../../config/app.js";
import { startDesktop } from "../support/desktop.js";
import { layerFor, NOW } from "../support/layer-tests.js";
import { startStandIn } from "../support/standin.js";
import { checkFromForm } from "./form.js";

const DAY = 86_400;
const CHECK = { symbol: "BTCUSDT", strategy: "sma_trend", maxBars: 500 };
const CACHE = "cache/bybit_BTCUSDT_1D.json";
/** What the shell answers when an exchange has sent nothing for its 20 seconds. */
const SHELL_TIMEOUT = "Нет связи с биржей: Operation timed out after 20000 milliseconds with 0 bytes received";

/** A page of Bybit's candles whose rows are these. */
const klines = (list) => ({
  json: { retCode: 0, retMsg: "OK", result: { category: "spot", symbol: "BTCUSDT", list } },
});
const row = (...prices) => ["1749945600000", ...prices, "10", "400000"];
/** A body of about `megabytes` that reads as JSON: a page of rows that all say the same. */
const hugePage = (megabytes) => {
  const line = JSON.stringify(row("100", "101", "99", "100"));
  const count = Math.ceil((megabytes * 2 ** 20) / (line.length + 1));
  return { body: `{"retCode":0,"retMsg":"OK","result":{"list":[${Array(count).fill(line).join(",")}]}}` };
};

const nullBody = () => ({ json: null });
const negativePrice = () => klines([row("100", "101", "-99", "100")]);

/** Each fault answers every candle request for as long as it is set. `stall` holds the request unanswered. */
const FAULTS = [
  { name: "a stall", stall: true, message: SHELL_TIMEOUT },
  { name: "a connection closed mid-answer", answer: cutShort, message: /^Нет связи с биржей: / },
  {
    name: "an answer cut short",
    answer: () => ({ body: '{"retCode":0,"result":{"list":[["174994' }),
    message: /не удалось прочитать/,
  },
  { name: "a null body", answer: nullBody, message: "Биржа Bybit прислала неожиданный ответ" },
  { name: "a page of nulls", answer: () => klines([row(null, null, null, null)]), message: /невозможными значениями/ },
  { name: "a negative price", answer: negativePrice, message: /невозможными/ },
  {
    name: "a price that is no number",
    answer: () => klines([row("100", "1O1", "99", "100")]),
    message: /невозможными/,
  },
  { name: "a list that is no list", answer: () => klines("[]"), message: /невозможными/ },
  { name: "an HTML page", answer: () => ({ body: "<html><body>502</body></html>" }), message: /не удалось прочитать/ },
  { name: "a 60 MB page of one candle", answer: () => hugePage(60), message: /невозможными/ },
];

function cutShort(_request, response) {
  response.writeHead(200, { "content-length": 1000 }).write('{"retCode":0,', () => response.destroy());
  return true;
}

const isCandleRead = ({ url }) => url.hostname === EXCHANGE_HOSTS.bybit && url.pathname === "/v5/market/kline";

/**
 * Sets the fault on the stand-in until the function that it answers is called. This harness plays the shell, so it also
 * ends a stall as the shell does after its 20 seconds, with its message, though here as soon as the stand-in holds
 * the read.
 */
function injectFault(layer, fault) {
  const [held, stalls] = [[], new Map()];
  layer.standIn.intercept = (request, response) => {
    if (!isCandleRead(request)) return undefined;
    if (!fault.stall) return fault.answer(request, response);
    held.push(response);
    stalls.get(request.url.href)?.();
    return true;
  };
  const netGet = layer.commands.net_get;
  layer.commands.net_get = (args) => {
    if (!fault.stall) return netGet(args);
    const stalled = new Promise((resolve) => stalls.set(args.url, resolve));
    return Promise.race([netGet(args), stalled.then(() => Promise.reject(SHELL_TIMEOUT))]);
  };
  return () => {
    layer.standIn.intercept = null;
    layer.commands.net_get = netGet;
    for (const response of held) response.destroy();
  };
}

test("a fault of the exchange fails the check with its message and leaves the candle cache as it was", async (t) => {
  for (const fault of FAULTS) {
    await t.test(fault.name, async (t) => {
      const layer = await layerFor(t);
      const readsBefore = () => layer.standIn.requests.filter(isCandleRead).length;

      // Without a cache, and then with one that is three days behind.
      for (const stale of [false, true]) {
        const before = layer.files.get(CACHE);
        const clear = injectFault(layer, fault);
        const reads = readsBefore();
        await assert.rejects(layer.api("api/test", CHECK), { message: fault.message });
        clear();
        assert.equal(layer.files.get(CACHE), before, stale ? "the cache changed" : "a cache was written");
        if (fault.stall) assert.equal(readsBefore() - reads, 3, "a stalled read is tried three times");

        await layer.api("api/test", CHECK);
        assert.notEqual(layer.files.get(CACHE), before);
        assert.ok(layer.record(CACHE).bars.length >= CHECK.maxBars);
        if (!stale) layer.setNow(NOW + 3 * DAY);
      }
    });
  }
});

test("the real program shows each fault's message and keeps no candle file from it", async (t) => {
  const standIn = await startStandIn();
  const app = await startDesktop({ env: standIn.env });
  const held = [];
  t.after(async () => {
    for (const response of held) response.destroy();
    await app.close();
    standIn.close();
  });
  await app.waitFor(() => "ready" in document.body.dataset);
  const overLimit = { body: `"${"x".repeat(65 * 2 ** 20)}"` };
  const faults = [
    { name: "a connection closed mid-answer", answer: cutShort, message: /^Ответ биржи прервался: / },
    { name: "a null body", answer: nullBody, message: /^Биржа Bybit прислала неожиданный ответ$/ },
    { name: "a negative price", answer: negativePrice, message: /невозможными значениями/ },
    { name: "a body over the shell's 64 MB", answer: () => overLimit, message: /^Ответ биржи прервался: / },
    // The one real wait: the shell's HTTP client gives up after its own 20 seconds, and the layer tries three
    // times, so this case takes about a minute.
    { name: "a stall", answer: (_request, response) => held.push(response) > 0, message: /^Нет связи с биржей: / },
  ];
  for (const fault of faults) {
    standIn.intercept = (request, response) => (isCandleRead(request) ? fault.answer(request, response) : undefined);
    const error = await checkFromForm(app, "BTCUSDT", CHECK.maxBars);
    t.diagnostic(`${fault.name}: ${error}`);
    assert.match(error, fault.message, fault.name);
    assert.equal(existsSync(join(app.dataDir, CACHE)), false, `${fault.name} left a candle file`);
  }
  standIn.intercept = null;
  assert.equal(await checkFromForm(app, "BTCUSDT", CHECK.maxBars), "");
  assert.ok(existsSync(join(app.dataDir, CACHE)));
});
