// Lines on their way from an assistant client through the relay and the socket to the page, and back.
import assert from "node:assert/strict";
import { once } from "node:events";
import { readFileSync, readlinkSync, statSync } from "node:fs";
import net from "node:net";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { test } from "node:test";
import { EXECUTABLE, openDesktop, startDesktop, until } from "../../support/desktop.js";
import { startServiceManager } from "../../support/desktop-services.js";

const socketOf = (app) => join(app.runtimeDir, "mirel-vask.sock");

/** Replaces the page by one that answers every line but "flood" with its session's number and the line. */
async function serveEcho(app) {
  await app.openBlankPage();
  await app.evaluate(() => {
    const { invoke, listen } = window.__MIREL_VASK__;
    window.closedSessions = [];
    listen("mcp-close", ({ payload }) => closedSessions.push(payload.session));
    listen("mcp-in", ({ payload: { session, line } }) => {
      if (line !== "flood") invoke("mcp_out", { session, line: `${session}:${line}` });
    });
    return invoke("mcp_ready");
  });
  await until(() => once(net.connect(socketOf(app)).end(), "close"), "the socket");
}

function startRelay(app, env) {
  const child = app.spawn(EXECUTABLE, ["--tray", "--mcp"], env);
  const answers = createInterface(child.stdout)[Symbol.asyncIterator]();
  const ask = async (line) => {
    child.stdin.write(`${line}\n`);
    return (await answers.next()).value;
  };
  return { child, ask };
}

test("two relays keep their own sessions beside a flood, and go on after the program was killed", async (t) => {
  const app = await startDesktop({ args: ["--tray"] });
  t.after(() => app.close());
  await serveEcho(app);
  assert.equal(statSync(socketOf(app)).mode & 0o777, 0o600);

  const flood = net.connect(socketOf(app)).on("error", () => {});
  flood.write("flood\n".repeat(1_000_000));
  await once(flood, "connect");
  const [first, second] = [startRelay(app), startRelay(app)];
  assert.equal(await first.ask(' {"a":"\u00a0«\\n»"} '), '3: {"a":"\u00a0«\\n»"} ');
  assert.equal(await second.ask("\n \r\nline\r"), "4:line");
  assert.deepEqual(await app.invoke("mcp_status"), { sessions: 3 });

  second.child.stdin.end();
  assert.deepEqual(await once(second.child, "exit"), [0, null]);
  await app.waitFor(() => closedSessions.includes(4));
  await assert.rejects(app.invoke("mcp_out", { session: 4, line: "late" }), /Сеанс ассистента закрыт/);

  app.program.kill("SIGKILL");
  await app.exitCode();
  await app.launch(["--tray"]);
  await serveEcho(app);
  assert.equal(await first.ask("again"), "2:again");
});

test("a relay with a bare environment starts the program in the tray, apart from its streams and variables", async (t) => {
  const app = await openDesktop();
  const manager = await startServiceManager(app);
  t.after(() => app.close());
  t.after(() => manager.close());
  const clientOnly = { WEBKIT_INSPECTOR_SERVER: "127.0.0.1:1", LD_PRELOAD: "", ASSISTANT_CLIENT_SECRET: "1" };
  const { child } = startRelay(app, { HOME: app.home, XDG_RUNTIME_DIR: app.runtimeDir, LC_TIME: "C", ...clientOnly });
  child.stdin.write('{"jsonrpc":"2.0","method":"notifications/initialized"}\n');

  await app.attach();
  await app.invoke("mcp_ready");
  await until(async () => (await app.invoke("mcp_status")).sessions === 1);
  assert.deepEqual(await app.windows(), []);
  const pid = await app.pid();
  for (const stream of [0, 1, 2]) assert.equal(readlinkSync(`/proc/${pid}/fd/${stream}`), "/dev/null");
  const environment = readFileSync(`/proc/${pid}/environ`, "utf8").split("\0");
  for (const variable of [`HOME=${app.home}`, `XDG_RUNTIME_DIR=${app.runtimeDir}`, "LC_TIME=C"]) {
    assert.ok(environment.includes(variable), variable);
  }
  for (const name of Object.keys(clientOnly)) {
    assert.ok(!environment.some((entry) => entry.startsWith(`${name}=`)), name);
  }

  child.stdin.end();
  assert.deepEqual(await once(child, "close"), [0, null]);
  assert.equal(await app.pid(), pid);
});

test("clients left open cannot lock a relay out, and a line too long to take is answered while the session goes on", async (t) => {
  const app = await startDesktop({ args: ["--tray"] });
  t.after(() => app.close());
  await serveEcho(app);
  const idle = [];
  while (idle.length < 64)
    idle.push(
      net
        .connect(socketOf(app))
        .on("error", () => {})
        .resume(),
    );
  await until(async () => (await app.invoke("mcp_status")).sessions === 64, "the idle sessions");

  const relay = startRelay(app);
  assert.equal(await relay.ask('{"id":1}'), '66:{"id":1}');
  assert.deepEqual(await app.invoke("mcp_status"), { sessions: 64 });
  const tooLong = JSON.stringify({
    jsonrpc: "2.0",
    id: 2,
    method: "tools/call",
    params: { text: "x".repeat(1 << 20) },
  });
  assert.deepEqual(JSON.parse(await relay.ask(tooLong)), {
    error: { code: -32000, message: "Мирел Васк не принимает запросы длиннее 1 МиБ" },
    id: 2,
    jsonrpc: "2.0",
  });
  assert.equal(await relay.ask('{"id":3}'), '66:{"id":3}');
  assert.equal(relay.child.exitCode, null);
  await until(() => idle.filter((client) => client.destroyed).length === 1, "the quietest client's end");
});
