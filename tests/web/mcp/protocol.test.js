import assert from "node:assert/strict";
import { test } from "node:test";
import { createCourse } from "../../../web/assistant/mcp-course.js";
import { serveSessions } from "../../../web/assistant/mcp-local.js";
import { cursorLink, mergeClaudeConfig, vscodeLink } from "../../../web/lib/mcp/connect.js";
import { analysisText } from "../../../web/lib/mcp/format.js";
import { createMcpServer, RpcError, TOOLS_CHANGED } from "../../../web/lib/mcp/protocol.js";

const request = (method, params, id = 1) => JSON.stringify({ jsonrpc: "2.0", id, method, params });

test("every line gets the answer or the error that JSON-RPC asks for", async () => {
  const { handle } = createMcpServer({
    callTool: async (_session, name) =>
      Promise.reject(name === "broken" ? new Error("сбой") : new RpcError(-32602, name)),
    listTools: async () => Promise.reject(new Error("нет списка")),
  });
  const error = (id, code, message) => [{ jsonrpc: "2.0", id, error: { code, message } }];
  const result = (value) => [{ jsonrpc: "2.0", id: 1, result: value }];
  const cases = [
    ["{", error(null, -32700, "Неверный JSON")],
    ["[]", error(null, -32600, "Неверный запрос JSON-RPC")],
    ["null", error(null, -32600, "Неверный запрос JSON-RPC")],
    ['{"jsonrpc":"1.0","id":5,"method":"ping"}', error(5, -32600, "Неверный запрос JSON-RPC")],
    ['{"jsonrpc":"2.0","method":"notifications/initialized"}', []],
    [request("constructor", {}, null), error(null, -32601, "Неизвестный метод: constructor")],
    [request("ping", null), result({})],
    [request("tools/list"), error(1, -32603, "нет списка")],
    [request("tools/call", { name: "unknown" }), error(1, -32602, "unknown")],
    [request("tools/call", { name: "broken" }), result({ content: [{ type: "text", text: "сбой" }], isError: true })],
  ];
  for (const [line, expected] of cases)
    assert.deepEqual(
      await handle({}, line),
      expected.map((x) => JSON.stringify(x)),
      line,
    );

  for (const [asked, agreed] of [
    ["2025-03-26", "2025-03-26"],
    ["1999-01-01", "2025-06-18"],
  ]) {
    const [line] = await handle({}, request("initialize", { protocolVersion: asked }));
    assert.equal(JSON.parse(line).result.protocolVersion, agreed);
  }
});

test("a session's lines are answered in order, after a resync when the page does not know it", async () => {
  const [listeners, sent, gates] = [{}, [], []];
  const handle = (_session, line) =>
    line === "slow" ? new Promise((open) => gates.push(() => open(["slow"]))) : ["quick"];
  const { state } = await serveSessions(handle, {
    listen: (event, listener) => Object.assign(listeners, { [event]: (payload) => listener({ payload }) }),
    call: async (command, args) => command === "mcp_out" && sent.push([args.session, args.line]),
  });

  listeners["mcp-in"]({ session: 1, line: "slow" });
  const last = listeners["mcp-in"]({ session: 1, line: request("tools/call") });
  await listeners["mcp-in"]({ session: 2, line: request("initialize") });
  gates[0]();
  await last;
  assert.deepEqual(sent, [
    [1, TOOLS_CHANGED],
    [2, "quick"],
    [1, "slow"],
    [1, "quick"],
  ]);

  listeners["mcp-close"]({ session: 2 });
  assert.equal(state().sessions, 1);
  assert.ok(state().lastCall > 0);
});

test("the analysis text says what there is, also without random entries", () => {
  const text = (analysis) => analysisText(analysis, (x) => x);
  assert.equal(text({ monteCarlo: { verdictText: "удача", random: null } }), "Монте-Карло: удача");
  assert.equal(text({ holdout: { unavailable: "нет" }, monteCarlo: { unavailable: "нет" } }), "Монте-Карло: нет");
  assert.equal(
    text({ total: 0.1234, shift: { total: -0.05 }, walkForward: { verdictText: "хуже", efficiency: null } }),
    "Сдвиг исполнения на свечу позже: итог −5.0 % (без сдвига +12.3 %).\nПроверка на будущем (walk-forward): хуже; эффективность —.",
  );
});

test("the course is searched in the user's language, and in Russian where that is missing", async () => {
  const lesson = (id, title, text) => ({
    id,
    title,
    blocks: [
      { type: "text", text },
      { type: "quiz", q: "вопрос" },
    ],
  });
  const lessons = [
    lesson("m01-1", "Плечо", `${"а ".repeat(50)}**Займ** у [[Биржа|биржи]]`),
    lesson("m01-2", "Займ", "Под залог"),
  ];
  const zh = { m01: { lessons: { "m01-1": { title: "杠杆", blocks: [{ text: "借钱交易" }] } } } };
  const course = createCourse({
    modules: async () => [{ id: "m01", lessons }],
    translations: async (lang) => (lang === "zh" ? zh : {}),
  });
  const found = async (query, lang) => (await course.search(query, lang)).map((hit) => [hit.lesson, hit.snippet]);

  assert.deepEqual(await found("ЗАЙМ у", "ru"), [
    ["m01-1", `${"а ".repeat(30)}Займ у биржи`],
    ["m01-2", "Под залог"],
  ]);
  assert.deepEqual(await found("займ вопрос", "ru"), []);
  assert.deepEqual(await found("杠杆", "zh"), [["m01-1", "借钱交易"]]);
  assert.deepEqual(await found("займ", "zh"), [["m01-2", "Под залог"]]);
  await assert.rejects(course.lesson("m99-1", "ru"), { message: "Урока m99-1 нет в курсе" });
});

test("a client's configuration gains the entry and keeps the rest; a broken one is left alone", () => {
  const entry = { command: "/дом/mv", args: ["--mcp"] };
  const cases = [
    [null, { mcpServers: { "mirel-vask": entry } }],
    [" \n", { mcpServers: { "mirel-vask": entry } }],
    ['{"mcpServers":[1],"a":1}', { mcpServers: { "mirel-vask": entry }, a: 1 }],
    ['{"a":1,"mcpServers":{"mirel-vask":0,"b":2}}', { a: 1, mcpServers: { "mirel-vask": entry, b: 2 } }],
  ];
  for (const [text, merged] of cases)
    assert.equal(mergeClaudeConfig(text, entry.command).text, JSON.stringify(merged, null, 2));
  for (const text of ["[]", "null", "{"]) assert.equal(mergeClaudeConfig(text, entry.command).ok, false);

  const config = new URL(cursorLink(entry.command)).searchParams.get("config");
  assert.deepEqual(JSON.parse(Buffer.from(config, "base64")), entry);
  assert.deepEqual(JSON.parse(decodeURIComponent(vscodeLink(entry.command).split("?")[1])), {
    name: "mirel-vask",
    ...entry,
  });
});
