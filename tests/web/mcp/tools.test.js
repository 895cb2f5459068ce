import assert from "node:assert/strict";
import { test } from "node:test";
import { createCourse } from "../../../web/assistant/mcp-course.js";
import { createTools } from "../../../web/lib/mcp/tools.js";

const meta = {
  strategies: [{ key: "sma", title: "Средняя", params: [{ key: "period", def: 20 }] }],
  exchanges: ["binance"],
  symbols: ["BTCUSDT"],
  glossary: [],
};

const check = {
  verdict: "Хуже удержания",
  symbol: "BTCUSDT",
  tf: "1D",
  exchange: "binance",
  from: 1_600_000_000,
  to: 1_700_000_000,
  reportCcy: "USDT",
  strategy: { total: -0.25, maxDrawdown: -0.5, trades: 7 },
  hold: { total: 0.5, maxDrawdown: -0.75 },
  benchmarkLabel: "удержание",
  tExcess: -1.234,
  plank: 2.5,
  attempts: 3,
  repeat: false,
  notes: [],
};

const answers = {
  "api/test": check,
  "api/analysis": {
    total: -0.25,
    shift: { total: -0.3 },
    holdout: { learn: { total: -0.1, tExcess: -0.5 }, check: { total: -0.2, tExcess: -2.25 } },
    walkForward: { verdictText: "хуже", efficiency: -0.4 },
  },
  "api/scan/plan": { combos: 4, plankNow: 2.5, plankAfterMax: 2.75, attemptsNow: 3 },
  "api/scan": {
    rows: [
      { key: "sma", symbol: "BTCUSDT", tf: "1D", tExcess: -3.5 },
      { key: "sma", symbol: "ETHUSDT", tf: "1D", tExcess: 0.004 },
    ],
    plank: 2.75,
  },
};

function tools() {
  const lessons = [{ id: "m03-2", title: "Урок", blocks: [{ type: "text", text: "Текст" }] }];
  const course = createCourse({ modules: async () => [{ id: "m03", lessons }], translations: async () => ({}) });
  const api = async (route) => structuredClone(answers[route]);
  return createTools({ api, meta, course, plank: (n) => 1.5 + n / 10, newId: () => "p1" });
}

async function textOf(source, session, name, args = {}) {
  const { content, isError } = await source.callTool(session, name, args);
  return { text: content[0].text, isError: Boolean(isError) };
}

test("an answer writes every negative number with the minus sign, the check and scan lines as the analysis", async () => {
  const source = tools();
  const session = {};
  const texts = [];
  for (const [name, args] of [
    ["test", { strategy: "sma" }],
    ["analysis", { strategy: "sma" }],
    ["plank", {}],
    ["scan_plan", { ideas: ["sma"] }],
    ["scan", { plan: "p1" }],
  ]) {
    const { text, isError } = await textOf(source, session, name, args);
    assert.equal(isError, false, text);
    texts.push(text);
  }
  const all = texts.join("\n");
  for (const shown of ["t = −1.23 при планке 2.50", "t = −0.50", "t = −2.25", "эффективность −0.40", ": t = −3.50"]) {
    assert.ok(all.includes(shown), shown);
  }
  assert.ok(all.includes("итог −25.0 %") && all.includes("итог +50.0 %"));
  // Dates are the only place where a hyphen stands before a digit.
  assert.deepEqual(all.match(/(?<!\d)-\d/g), null);
});

test("a lesson asked for without its number is told so, and one that is not in the course by its number", async () => {
  const source = tools();
  for (const args of [{}, { id: "" }, { id: null }, { id: "  " }]) {
    assert.deepEqual(await textOf(source, {}, "course_lesson", args), {
      text: "Не указан номер урока (id), например m03-2",
      isError: true,
    });
  }
  assert.deepEqual(await textOf(source, {}, "course_lesson", { id: "m99-1" }), {
    text: "Урока m99-1 нет в курсе",
    isError: true,
  });
  const { text } = await textOf(source, {}, "course_lesson", { id: "m03-2" });
  assert.match(text, /^Урок\n\nТекст\n\n.*\?lesson=m03-2&lang=ru$/);
});
