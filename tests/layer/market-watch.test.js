import assert from "node:assert/strict";
import { test } from "node:test";
import { BASIS_APR } from "../support/exchanges/rows.js";
import { layerFor, NOW, near } from "../support/layer-tests.js";
import { SPOT_ONLY } from "../support/market.js";

test("each exchange's funding is paged in whole once, and afterwards only its tail is asked for", async (t) => {
  const layer = await layerFor(t);
  const asked = () => layer.standIn.requests.splice(0).filter(({ url }) => url.pathname.includes("funding")).length;
  const check = (exchange) => layer.api("api/coins", { exchange, symbols: ["BTCUSDT"] });
  const times = (payments) => payments.map(({ T }) => T);

  for (const exchange of ["bybit", "binance", "okx"]) {
    layer.setNow(NOW);
    await check(exchange);
    assert.ok(asked() > 2);
    layer.setNow(NOW + 86_400);
    await check(exchange);
    assert.equal(asked(), 1);

    const whole = layer.standIn.market.funding("BTCUSDT");
    const cached = layer.record(`cache/funding_${exchange}_BTCUSDT.json`);
    assert.deepEqual(times(cached), times(exchange === "okx" ? whole.slice(-95 * 3 + 6) : whole));
    near(cached.at(-1).rate, whole.at(-1).rate);
  }
});

test("the rate watch lists funding by coin and the watched dated futures by delivery", async (t) => {
  const layer = await layerFor(t);
  // A short history keeps this quick; the paging has its own test.
  const { market } = layer.standIn;
  const payments = market.funding("BTCUSDT").slice(-50);
  market.funding = () => payments;
  layer.standIn.intercept = ({ url }) => url.search.includes("symbol=ETHUSDT&start") && { status: 418 };

  const { funding, futures } = await layer.api("api/rates", {});
  assert.deepEqual(
    funding.slice(3, 6).map((row) => [row.exchange, row.symbol, row.error ?? row.intervalH]),
    [
      ["bybit", "ETHUSDT", 8],
      ["binance", "ETHUSDT", "Биржа вернула HTTP 418"],
      ["okx", "ETHUSDT", 8],
    ],
  );
  near(funding[0].lastApr, payments.at(-1).rate * 1095 * 100, 1e-4);

  const inverse = "инверсный (к USD, расчёт в монете)";
  assert.equal(futures.length, 2 * 2 * 7);
  assert.deepEqual(
    futures
      .slice(0, 7)
      .map((row) => [row.symbol, row.kind, Math.round(row.turnover24h / (row.settle && !row.inverse ? row.bid : 1))]),
    [
      ["BTCUSDT_250701", "к USDT", 6000],
      ["BTCUSD_250701", inverse, 70],
      ["BTCUSDT-250701", "к USDT", 5000],
      ["BTCUSD-250701", inverse, 5000],
      ["BTC-USD-250701", inverse, 80],
      ["BTC-USD_UM-250701", "к USD, расчёт в USDC", 80],
      ["BTC-USDT-250701", "к USDT", 80],
    ],
  );
  for (const row of futures) near(row.apr, BASIS_APR * 100, 1e-3);

  layer.standIn.intercept = ({ url }) => url.search.includes("FUTURES") && { json: { code: "1", msg: "Closed" } };
  const partial = await layer.api("api/rates", {});
  assert.deepEqual(
    [partial.futures[0], partial.futures.length],
    [{ error: "Биржа OKX отклонила запрос: Closed" }, 1 + 2 * 2 * 4],
  );
});

test("the coin tables answer every asked coin once, a failing one with its message", async (t) => {
  const layer = await layerFor(t);
  const symbols = ["BTCUSDT", "btcusdt", SPOT_ONLY, "SOLBTC", "NOPEUSDT", null];
  const { exchange, rows } = await layer.api("api/coins", { symbols, exchange: "kraken" });
  const notUsdt = "Только пары к USDT, например SUIUSDT";
  assert.equal(exchange, "bybit");
  assert.deepEqual(
    rows.map((row) => row.error ?? [row.symbol, row.corrBtc !== null, row.funding30 !== null]),
    [
      ["BTCUSDT", false, true],
      [SPOT_ONLY, true, false],
      notUsdt,
      "Биржа Bybit отклонила запрос по NOPEUSDT: Not supported symbols",
      notUsdt,
    ],
  );
  assert.ok(!("funding30" in (await layer.api("api/coins", { symbols, funding: false })).rows[0]));

  const state = await layer.api("api/state", { symbols });
  assert.deepEqual([state.rows[0].price, state.rows[2].error], [rows[0].price, "Только пары к USDT"]);
});

test("an exchange that refuses a coin is named with the coin and its own words; a bare status stays a status", async (t) => {
  const layer = await layerFor(t);
  const refusal = async (exchange) => (await layer.api("api/coins", { exchange, symbols: ["NOPEUSDT"] })).rows[0].error;
  assert.deepEqual(await Promise.all(["bybit", "binance", "okx"].map(refusal)), [
    "Биржа Bybit отклонила запрос по NOPEUSDT: Not supported symbols",
    "Биржа Binance отклонила запрос по NOPEUSDT: Invalid symbol.",
    "Биржа OKX отклонила запрос по NOPE-USDT: Instrument ID does not exist",
  ]);

  const answers = [
    [{ status: 400, body: "<html>Bad Request</html>" }, "Биржа вернула HTTP 400"],
    [{ status: 403, json: { code: 0, msg: "" } }, "Биржа вернула HTTP 403"],
    [
      { status: 418, json: { code: -1003, msg: "Way too much request weight used." } },
      "Биржа Binance отклонила запрос по NOPEUSDT: Way too much request weight used.",
    ],
  ];
  for (const [answer, error] of answers) {
    layer.standIn.intercept = ({ url }) => url.hostname.includes("binance") && answer;
    assert.equal(await refusal("binance"), error);
  }
});
