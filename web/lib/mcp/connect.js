// How the program is registered with an assistant client: as its own executable, started with "--mcp".
import { ADDRESSES, IDENTITY } from "../../config.js";
import { parseLine } from "./protocol.js";

export const SERVER_KEY = IDENTITY.packageName;

/** @param {unknown} value @returns {value is Record<string, any>} */
const isRecord = (value) => typeof value === "object" && value !== null && !Array.isArray(value);
/** @param {string} text */
const base64 = (text) => btoa(String.fromCharCode(...new TextEncoder().encode(text)));

/** @param {string} exe */
export const serverEntry = (exe) => ({ command: exe, args: ["--mcp"] });

/** @param {string} exe */
export const snippet = (exe) => JSON.stringify({ mcpServers: { [SERVER_KEY]: serverEntry(exe) } }, null, 2);

/** @param {string} exe */
export const vscodeLink = (exe) =>
  `vscode:mcp/install?${encodeURIComponent(JSON.stringify({ name: SERVER_KEY, ...serverEntry(exe) }))}`;

/** @param {string} exe */
export function cursorLink(exe) {
  const config = encodeURIComponent(base64(JSON.stringify(serverEntry(exe))));
  return `${ADDRESSES.cursorLinks}/mcp/install?name=${SERVER_KEY}&config=${config}`;
}

/**
 * Claude Desktop's configuration with the program's entry in it and everything else in its place.
 * @param {string | null} text the file as it is, null when there is none
 * @param {string} exe
 * @returns {{ok: true, text: string} | {ok: false, error: "broken"}}
 */
export function mergeClaudeConfig(text, exe) {
  const config = text?.trim() ? parseLine(text) : {};
  if (!isRecord(config)) return { ok: false, error: "broken" };
  const mcpServers = { ...(isRecord(config.mcpServers) && config.mcpServers), [SERVER_KEY]: serverEntry(exe) };
  return { ok: true, text: JSON.stringify({ ...config, mcpServers }, null, 2) };
}
