// Every route that the page asks, on a small fixture, held to the answer that web/answers.d.ts declares for it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { serveCloud } from "../support/cloud.js";
import { readDeclarations, strays } from "../support/declared-shape.js";
import { startLayer } from "../support/layer.js";
import { NOW } from "../support/layer-tests.js";
import { startStandIn } from "../support/standin.js";

const DECLARED = fileURLToPath(new URL("../../web/answers.d.ts", import.meta.url));
const DAY = 86_400;
const SOL = { symbol: "SOLUSDT", tf: "1D", maxBars: 400 };
const RULES = { entry: { conditions: [{ left: "close", op: ">", right: "open" }] } };
const WEEKDAYS = {
  entry: { conditions: [{ left: "dow", op: "==", right: 1 }] },
  exit: { conditions: [{ left: "dow", op: "==", right: 4 }] },
  stopAtr: 0.5,
};
/** Members that answers have only on histories that this fixture does not reach. */
const NOT_REACHED = new Set(["AnalysedTrade.liquidated", "AnalysedTrade.ambiguous", "AnalysedTrade.open"]);

/** A stand-in's interception that fails the requests that match, as an exchange's server might. */
const failing = (matches) => (request, response) => {
  if (!matches(request)) return false;
  response.writeHead(500).end("{}");
  return true;
};

/** The requests, in an order that leaves something for the later ones to read: each is [route, body]. */
async function askEverything({ layer, cloud, standIn, clock }) {
  const asked = [];
  const ask = async (url, body, of = layer) => {
    const answer = await of.api(url, body);
    asked.push({ url, body, answer });
    return answer;
  };
  const meta = await ask("api/meta");
  await ask("device/started");
  await ask("device/storage");
  await ask("device/code");
  // An exchange that fails has its message in its place of the answer.
  standIn.intercept = failing((request) => request.url.hostname.includes("okx"));
  await ask("api/pairs");
  await ask("api/rates", {});
  standIn.intercept = null;
  await ask("api/rates", {});

  await ask("api/test", { ...SOL, strategy: "sma_trend" });
  await ask("api/test", { ...SOL, strategy: "sma_trend" });
  await ask("api/test", { ...SOL, strategy: "custom", spec: RULES, leverage: 3 });
  await ask("api/test", { ...SOL, strategy: "rsi_short", tf: "4h", leverage: 20, reportCcy: "BTC" });
  await ask("api/test", { ...SOL, symbol: "SOLUSDT/BTCUSDT", strategy: "sma_cross" });
  await ask("api/test", { ...SOL, strategy: "sma_trend", params: { period: 200 }, maxBars: 151 });
  await ask("api/test", { ...SOL, strategy: "down_streak" });
  for (const { key, needsBtcPair } of meta.strategies.filter((idea) => idea.weights || idea.needsBtcPair)) {
    await ask("api/test", { ...SOL, strategy: key, symbol: needsBtcPair ? "SOLUSDT/BTCUSDT" : "SOLUSDT" });
  }
  await ask("api/grid", { ...SOL, grid: { mode: "price", lower: 15, upper: 90 } });
  await ask("api/grid", { ...SOL, grid: { market: "perp", direction: "short", leverage: 50 } });
  await ask("api/grid/minutes", { ...SOL, tf: "4h", days: 3, grid: { market: "perp", levels: 60 } });
  await ask("api/carry", { ...SOL, carry: { payments: 30 } });
  await ask("api/dca", SOL);
  await ask("api/bots/plan", SOL);
  await ask("api/bots/compare", { ...SOL, maxBars: undefined });
  await ask("api/compare", { strategy: "sma_cross", symbol: "SOLUSDT" });

  const scan = { ideas: ["sma_trend", "rsi_short"], symbols: ["SOLUSDT", "NOPEUSDT"], tfs: ["1D"], maxBars: 400 };
  await ask("api/scan/plan", scan);
  await ask("api/scan", scan);
  await ask("api/analysis", { ...SOL, strategy: "sma_cross", leverage: 2, reportCcy: "BTC", maxBars: undefined });
  await ask("api/analysis", { ...SOL, strategy: "sma_trend", params: { period: 100 }, maxBars: 150 });
  await ask("api/analysis", { ...SOL, strategy: "const_share" });
  await ask("api/analysis", { ...SOL, strategy: "custom", spec: WEEKDAYS });
  await ask("api/analysis/walkforward", { strategy: "sma_cross", symbol: "SOLUSDT" });

  await ask("api/state", { symbols: ["BTCUSDT", "SOLBTC"] });
  await ask("api/coins", { symbols: ["BTCUSDT", "SOLUSDT", "NOPEUSDT"] });
  await ask("api/coins", { symbols: ["SOLUSDT"], funding: false });

  await ask("api/journal");
  await ask("api/journal/recent", { count: 3 });
  await ask("api/replay", { index: 0 });
  await ask("api/replay", { index: (await layer.api("api/journal")).findIndex((entry) => entry.strategy === "grid") });

  for (const settings of [
    { strategy: "sma_trend", leverage: 2, fundingHistory: true },
    { strategy: "custom", spec: RULES },
    { strategy: "grid", grid: { market: "perp", direction: "neutral" } },
    { strategy: "carry", carry: { entryApr: -50, exitApr: -60, emergencyApr: -70 } },
    { strategy: "dca" },
    { strategy: "ladder", tf: "1h", ladder: { step: 1 } },
    { strategy: "macd_trend", tf: "1h" },
  ]) {
    await ask("api/paper/create", { ...SOL, ...settings });
  }
  await ask("api/paper/portfolio", {});
  clock.now = NOW + 10 * DAY;
  layer.setNow(clock.now);
  const sessions = await ask("api/paper");
  const crowd = Array.from({ length: 31 }, (_, i) => ({ ...sessions[0], id: `crowd-${i}` }));
  const crowded = await startLayer({ files: new Map([["paper.json", JSON.stringify(crowd)]]), standIn, now: NOW });
  await ask("api/paper", undefined, crowded).finally(() => crowded.close());
  for (const { id } of sessions) await ask("api/paper/status", { id });
  await ask("api/paper/csv", { id: sessions[0].id });
  await ask("api/paper/portfolio", { report: "BTC" });
  await ask("device/paper-update", {});
  // A session that cannot be brought up to date is listed apart.
  clock.now += DAY;
  layer.setNow(clock.now);
  standIn.intercept = failing(() => true);
  await ask("api/paper/portfolio", {});
  await ask("device/paper-update", {});
  standIn.intercept = null;
  await ask("api/paper/delete", { id: sessions[0].id });

  await ask("api/progress");
  await ask("api/progress", { lessons: { "m00-1": { done: true } } });
  const saved = await ask("api/rules/save", { name: "A", spec: RULES });
  await ask("api/rules/rename", { id: saved.id, name: "B" });
  await ask("api/rules");
  await ask("api/rules/delete", { id: saved.id });

  const file = await ask("api/sync/export");
  await ask("api/sync/import", file);

  await ask("api/cloud/status");
  await ask("api/cloud/connect", { lang: "en" });
  cloud.email = "me@example.org";
  await ask("api/cloud/check", {});
  await ask("api/cloud/run", {});
  await ask("api/sync/status");
  await ask("api/cloud/disconnect", {});
  await ask("device/clear", {});
  return asked;
}

test("every route answers with the members, and only the members, that its declared type gives it", async (t) => {
  const clock = { now: NOW };
  const standIn = await startStandIn({ now: () => clock.now });
  t.after(() => standIn.close());
  const cloud = serveCloud(standIn, "token");
  const layer = await startLayer({ now: NOW, standIn, token: "token" });
  t.after(() => layer.close());

  const declarations = readDeclarations(DECLARED);
  const routes = declarations.checker.getPropertiesOfType(declarations.typeNamed("Answers"));
  const asked = await askEverything({ layer, cloud, standIn, clock });
  assert.deepEqual(new Set(asked.map(({ url }) => url)), new Set(routes.map((route) => route.name)));

  const seen = new Set(routes.map((route) => `Answers.${route.name}`));
  for (const { url, body, answer } of asked) {
    const declared = declarations.checker.getTypeOfSymbol(routes.find((route) => route.name === url));
    const found = strays(declarations, answer, declared, seen, url);
    assert.deepEqual(found.slice(0, 10), [], `${url} ${JSON.stringify(body) ?? ""}`);
  }
  // A member that no answer has is one that the layer has renamed or never wrote.
  assert.deepEqual(
    [...declarations.allMembers()].filter((member) => !seen.has(member) && !NOT_REACHED.has(member)),
    [],
  );
});
