// The Model Context Protocol, as much of it as one session needs: a JSON-RPC line in, the lines to send out.
// It knows neither the transport nor the tools.

export const PROTOCOL = "2025-06-18";
export const VERSIONS = [PROTOCOL, "2025-03-26", "2024-11-05"];

export const ERROR = { parse: -32700, request: -32600, method: -32601, params: -32602, internal: -32603 };

/** A failure that reaches the client as a JSON-RPC error, not as a tool's answer. */
export class RpcError extends Error {
  /**
   * @param {number} code
   * @param {string} message
   */
  constructor(code, message) {
    super(message);
    this.code = code;
  }
}

/**
 * What a transport keeps for one client and passes in with each of its lines.
 * @typedef {{plans?: Map<string, {args: Record<string, unknown>, exp: number}>}} McpSession
 *
 * @typedef {{content: {type: "text", text: string}[], isError?: true}} ToolResult
 *
 * @typedef {object} ToolSource
 * @property {(session: McpSession) => Promise<object[]>} listTools
 * @property {(session: McpSession, name: string, args: any) => Promise<ToolResult>} callTool
 * @property {() => object[]} listPrompts
 * @property {(name: string, args: any) => object} getPrompt
 *
 * @typedef {(session: McpSession, line: string) => Promise<string[]>} Handle
 */

/** @type {(text: string) => ToolResult} */
export const textResult = (text) => ({ content: [{ type: "text", text }] });

/** @type {(text: string) => ToolResult} */
export const errorResult = (text) => ({ ...textResult(text), isError: true });

/** @type {(id: unknown, code: number, message: string) => string} */
export const errorLine = (id, code, message) =>
  JSON.stringify({ jsonrpc: "2.0", id: id ?? null, error: { code, message } });

export const TOOLS_CHANGED = JSON.stringify({ jsonrpc: "2.0", method: "notifications/tools/list_changed" });

/** The value of a JSON text, or undefined when it is none. @type {(line: string) => any} */
export function parseLine(line) {
  try {
    return JSON.parse(line);
  } catch {
    return undefined;
  }
}

/** @param {any} failure whatever was thrown */
const messageOf = (failure) => String(failure?.message ?? failure);

/**
 * @param {ToolSource & {name: string, version: string, instructions: string, tr?: (text: string) => string}} server
 * @returns {{handle: Handle}} `handle` never rejects: every failure becomes a line
 */
export function createMcpServer({ name, version, instructions, tr = (text) => text, ...source }) {
  /** @param {any} params a client's JSON */
  const initialize = ({ protocolVersion }) => ({
    protocolVersion: VERSIONS.includes(protocolVersion) ? protocolVersion : PROTOCOL,
    capabilities: { tools: { listChanged: true }, prompts: {} },
    serverInfo: { name, version },
    instructions,
  });

  /**
   * A tool that fails still answers, so that the assistant can read the reason and explain it.
   * @param {any} params a client's JSON @param {McpSession} session
   */
  async function callTool(params, session) {
    try {
      return await source.callTool(session, String(params.name ?? ""), params.arguments || {});
    } catch (failure) {
      if (failure?.code === ERROR.params) throw failure;
      return errorResult(messageOf(failure));
    }
  }

  /** @type {Map<string, (params: any, session: McpSession) => unknown>} */
  const methods = new Map(
    Object.entries({
      initialize,
      ping: () => ({}),
      "tools/list": async (/** @type {unknown} */ _params, /** @type {McpSession} */ session) => ({
        tools: await source.listTools(session),
      }),
      "tools/call": callTool,
      "prompts/list": () => ({ prompts: source.listPrompts() }),
      "prompts/get": (/** @type {any} */ params) => source.getPrompt(String(params.name ?? ""), params.arguments || {}),
    }),
  );

  /** @param {McpSession} session @param {{id: unknown, method: string, params?: unknown}} message */
  async function answer(session, { id, method, params }) {
    try {
      const run = methods.get(method);
      if (!run) throw new RpcError(ERROR.method, tr(`Неизвестный метод: ${method}`));
      return JSON.stringify({ jsonrpc: "2.0", id, result: await run(params ?? {}, session) });
    } catch (failure) {
      return errorLine(id, Number.isInteger(failure?.code) ? failure.code : ERROR.internal, messageOf(failure));
    }
  }

  return {
    async handle(session, line) {
      const message = parseLine(line);
      if (message === undefined) return [errorLine(null, ERROR.parse, tr("Неверный JSON"))];
      if (message?.jsonrpc !== "2.0" || typeof message.method !== "string") {
        return [errorLine(message?.id, ERROR.request, tr("Неверный запрос JSON-RPC"))];
      }
      return "id" in message ? [await answer(session, message)] : [];
    },
  };
}
