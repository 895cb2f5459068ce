// The remote line: a WebSocket to the maker's relay service, down which come the calls of assistants that do not
// run on this computer.
import { ADDRESSES } from "../config.js";
import { deviceToken, isDesktop } from "../desktop.js";
import { ERROR, errorLine, parseLine } from "../lib/mcp/protocol.js";
import { buildMcpServer } from "./mcp-server.js";

export const MCP_URL = ADDRESSES.relay;
export const LINE_URL = `${MCP_URL.replace(/^http/, "ws")}/line`;
export const BACKOFF = [2000, 5000, 15_000, 60_000];
export const PING_EVERY = 50_000;
export const SILENT_AFTER = 2 * PING_EVERY + 10_000;
export const NO_TOKEN = "no_token";

const MAX_REASON = 211;

/**
 * @typedef {{status: "off" | "connecting" | "online"} | {status: "retry", at: number} | {status: "denied", code: string}} LineState
 *
 * @typedef {object} LineOptions
 * @property {(url: string, subprotocols: string[]) => WebSocket} open
 * @property {() => Promise<string | null>} token
 * @property {string} kind "desktop" or "web"
 * @property {import("../lib/mcp/protocol.js").Handle} handle
 * @property {(state: LineState) => void} [onState]
 * @property {string} [url]
 */

/** Runs what may throw where nothing can be done about it. @param {() => void} action */
function attempt(action) {
  try {
    action();
  } catch {}
}

/**
 * The answer to a call that could not be handled, so that the assistant does not wait for a time-out.
 * @param {string} message @param {any} failure whatever was thrown
 */
function failureLines(message, failure) {
  const id = parseLine(message)?.id;
  const why = String(failure?.message || "unknown error").slice(0, MAX_REASON);
  const text = `Mirel Vask app failed to handle the request: ${why}. Try again; if it repeats, restart the app.`;
  return id == null ? [] : [errorLine(id, ERROR.internal, text)];
}

class Line {
  #options;
  /** @type {LineState} */
  #state = { status: "off" };
  /** @type {WebSocket | null} Events of any other socket are late ones, and ignored. */
  #socket = null;
  #stopped = true;
  /** Rises with every start and stop, which makes a token that arrives after one harmless. */
  #generation = 0;
  #tries = 0;
  #heard = 0;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  #retryTimer;
  /** @type {ReturnType<typeof setInterval> | undefined} */
  #pingTimer;
  #calls = Promise.resolve();
  /** A session per assistant, by its grant at the service; it outlives reconnections. @type {Map<string, import("../lib/mcp/protocol.js").McpSession>} */
  #sessions = new Map();

  /** @param {LineOptions} options */
  constructor(options) {
    this.#options = options;
  }

  state() {
    return this.#state;
  }

  start() {
    if (!this.#stopped) return;
    this.#stopped = false;
    this.#generation++;
    this.#tries = 0;
    this.#connect();
  }

  stop() {
    this.#stopped = true;
    this.#generation++;
    clearTimeout(this.#retryTimer);
    this.#release()?.close(1000);
    this.#enter({ status: "off" });
  }

  /** @param {LineState} state */
  #enter(state) {
    this.#state = state;
    attempt(() => this.#options.onState?.(state));
  }

  async #connect() {
    const generation = this.#generation;
    try {
      const token = await this.#options.token();
      if (generation !== this.#generation) return;
      if (token) this.#open(token);
      else this.#enter({ status: "denied", code: NO_TOKEN });
    } catch {
      if (generation === this.#generation) this.#retry();
    }
  }

  /** @param {string} token */
  #open(token) {
    const { open, kind, url = LINE_URL } = this.#options;
    this.#enter({ status: "connecting" });
    const socket = open(`${url}?kind=${kind === "desktop" ? "desktop" : "web"}`, ["quarvel-line", token]);
    this.#socket = socket;
    socket.onopen = () => socket === this.#socket && this.#opened(socket);
    socket.onmessage = ({ data }) => socket === this.#socket && this.#received(socket, data);
    socket.onclose = () => socket === this.#socket && this.#closed();
  }

  /** @param {WebSocket} socket */
  #opened(socket) {
    this.#tries = 0;
    this.#heard = Date.now();
    this.#pingTimer = setInterval(() => this.#ping(socket), PING_EVERY);
    this.#enter({ status: "online" });
  }

  /** A half-open socket never closes by itself: only its silence shows it. @param {WebSocket} socket */
  #ping(socket) {
    if (Date.now() - this.#heard <= SILENT_AFTER) return attempt(() => socket.send("ping"));
    this.#closed();
    socket.close(4000, "silent");
  }

  #closed() {
    this.#release();
    if (this.#state.status !== "denied") this.#retry();
  }

  #release() {
    const socket = this.#socket;
    this.#socket = null;
    clearInterval(this.#pingTimer);
    return socket;
  }

  #retry() {
    const wait = BACKOFF[Math.min(this.#tries++, BACKOFF.length - 1)];
    this.#retryTimer = setTimeout(() => this.#connect(), wait);
    this.#enter({ status: "retry", at: Date.now() + wait });
  }

  /** @param {WebSocket} socket @param {string} data */
  #received(socket, data) {
    this.#heard = Date.now();
    const frame = parseLine(data);
    if (frame?.type === "denied") this.#enter({ status: "denied", code: String(frame.code ?? NO_TOKEN) });
    if (frame?.type === "call") this.#calls = this.#calls.then(() => this.#answer(socket, frame));
  }

  /** @param {WebSocket} socket @param {{id: unknown, grant: string, message: unknown}} call */
  async #answer(socket, { id, grant, message }) {
    if (!this.#sessions.has(grant)) this.#sessions.set(grant, {});
    let out;
    try {
      out = await this.#options.handle(
        /** @type {import("../lib/mcp/protocol.js").McpSession} */ (this.#sessions.get(grant)),
        String(message),
      );
    } catch (failure) {
      out = failureLines(String(message), failure);
    }
    attempt(() => socket.send(JSON.stringify({ type: "reply", id, out })));
  }
}

/** @param {LineOptions} options */
export const createLine = (options) => new Line(options);

/** Only the desktop program has a place to keep the device token. */
export const pageToken = async () => (isDesktop ? deviceToken() : null);

/** @param {import("./mcp-server.js").ServerOptions & Pick<LineOptions, "kind" | "onState">} options */
export async function startLine({ kind, onState, ...serverOptions }) {
  const { server } = await buildMcpServer(serverOptions);
  /** @param {string} url @param {string[]} subprotocols */
  const open = (url, subprotocols) => new WebSocket(url, subprotocols);
  const line = createLine({ open, token: pageToken, kind, handle: server.handle, onState });
  line.start();
  return line;
}
