// Assistants on this computer: the shell hands over the lines of their sessions as events.
import { invoke, listen } from "../desktop.js";
import { parseLine, TOOLS_CHANGED } from "../lib/mcp/protocol.js";
import { buildMcpServer } from "./mcp-server.js";

/** @typedef {{sessions: number, lastCall: number | null}} LocalState */

const ignore = () => {};

/**
 * Answers each session's lines strictly in order; sessions do not wait for one another.
 * @param {import("../lib/mcp/protocol.js").Handle} handle
 * @param {{listen: typeof listen, call: typeof invoke}} shell
 * @returns {Promise<{state: () => LocalState}>}
 */
export async function serveSessions(handle, shell) {
  /** @type {Map<string, {state: import("../lib/mcp/protocol.js").McpSession, queue: Promise<void>}>} */
  const sessions = new Map();
  /** @type {number | null} */
  let lastCall = null;

  /**
   * @param {string} session @param {import("../lib/mcp/protocol.js").McpSession} state @param {string} line
   * @param {boolean} resync
   */
  async function answer(session, state, line, resync) {
    // Sending fails when the client has gone meanwhile, and then nobody is left to tell.
    const send = (/** @type {string} */ text) => shell.call("mcp_out", { session, line: text }).catch(ignore);
    if (resync) await send(TOOLS_CHANGED);
    for (const text of await handle(state, line)) await send(text);
  }

  shell.listen("mcp-in", ({ payload: { session, line } }) => {
    // A session may be older than this page, which a change of language reloads: its tool list is then stale.
    const resync = !sessions.has(session) && parseLine(line)?.method !== "initialize";
    const entry = sessions.get(session) ?? { state: {}, queue: Promise.resolve() };
    sessions.set(session, entry);
    if (line.includes('"tools/call"')) lastCall = Date.now();
    entry.queue = entry.queue.then(() => answer(session, entry.state, line, resync)).catch(ignore);
    return entry.queue;
  });
  shell.listen("mcp-close", ({ payload }) => sessions.delete(payload.session));

  await shell.call("mcp_ready");
  return { state: () => ({ sessions: sessions.size, lastCall }) };
}

/** @param {import("./mcp-server.js").ServerOptions} options */
export async function startMcp(options) {
  const { server } = await buildMcpServer(options);
  return serveSessions(server.handle, { listen, call: invoke });
}
