import assert from "node:assert/strict";
import { test } from "node:test";
import { setImmediate as settle } from "node:timers/promises";
import { createLine } from "../../../web/assistant/mcp-line.js";

/** A started line over scripted sockets and a stopped clock. */
async function startedLine(t, options) {
  t.mock.timers.enable({ apis: ["setTimeout", "setInterval", "Date"] });
  const sockets = [];
  const open = () => {
    const socket = { sent: [], send: (text) => socket.sent.push(text), close: (...why) => socket.sent.push(why) };
    sockets.unshift(socket);
    return socket;
  };
  const line = createLine({ open, token: async () => "secret", kind: "desktop", ...options });
  const pass = (ms) => settle(t.mock.timers.tick(ms));
  line.start();
  await settle();
  return { line, sockets, pass };
}

test("pauses grow with each failure and start over after a success", async (t) => {
  const { line, sockets, pass } = await startedLine(t);
  const pauses = [];
  for (const opens of [false, false, false, false, false, true]) {
    if (opens) sockets[0].onopen();
    sockets[0].onclose();
    pauses.push(line.state().at - Date.now());
    await pass(pauses.at(-1));
  }
  assert.deepEqual(pauses, [2000, 5000, 15_000, 60_000, 60_000, 2000]);
  assert.equal(sockets.length, 7);
});

test("a silent socket is closed, and its late close event changes nothing", async (t) => {
  const { line, sockets, pass } = await startedLine(t);
  const [socket] = sockets;
  socket.onopen();
  for (let ping = 0; ping < 3; ping++) await pass(50_000);
  assert.deepEqual(socket.sent, ["ping", "ping", [4000, "silent"]]);
  await pass(2000);
  socket.onclose();
  assert.deepEqual(line.state(), { status: "connecting" });
});

test("a refused device does not call again", async (t) => {
  const { line, sockets, pass } = await startedLine(t);
  sockets[0].onmessage({ data: '{"type":"denied","code":"revoked"}' });
  sockets[0].onclose();
  await pass(600_000);
  assert.deepEqual([line.state(), sockets.length], [{ status: "denied", code: "revoked" }, 1]);
});

test("nothing connects without a token, or when it arrives after a stop", async (t) => {
  const tokens = [];
  const { line, sockets } = await startedLine(t, { token: () => new Promise((give) => tokens.push(give)) });
  line.stop();
  line.start();
  tokens[0]("late");
  tokens[1](null);
  await settle();
  assert.deepEqual([line.state(), sockets], [{ status: "denied", code: "no_token" }, []]);
});

test("calls are answered in turn, each assistant in its own session, even when handling fails", async (t) => {
  async function handle(session, message) {
    if (message !== "count") throw new Error("x".repeat(999));
    await settle();
    session.calls = (session.calls ?? 0) + 1;
    return [session.calls];
  }
  const { sockets } = await startedLine(t, { handle });
  const calls = [
    ["a", "count"],
    ["b", '{"id":7}'],
    ["b", "count"],
    ["a", "{}"],
    ["a", "count"],
  ];
  for (const [id, [grant, message]] of calls.entries())
    sockets[0].onmessage({ data: JSON.stringify({ type: "call", id, grant, message }) });
  while (sockets[0].sent.length < calls.length) await settle();

  const outs = sockets[0].sent.map((frame) => JSON.parse(frame).out);
  const { id, error } = JSON.parse(outs.splice(1, 1)[0][0]);
  assert.deepEqual(outs, [[1], [1], [], [2]]);
  assert.deepEqual([id, error.code, error.message.length], [7, -32603, 300]);
});
