import { loadCalc } from "../calc.js";
import { createMcpServer } from "../lib/mcp/protocol.js";
import { createTools, instructionsText, SERVER_NAME } from "../lib/mcp/tools.js";
import { translationReady } from "../ui/translate.js";
import { desktopCourse } from "./mcp-course.js";

/**
 * @typedef {object} ServerOptions
 * @property {(route: string, body?: object) => Promise<any>} api the page's request function
 * @property {(text: string) => string} tr
 * @property {string} lang
 * @property {string} version
 * @property {import("../ui/meta.js").Meta} [meta] the page's own, when it has one
 */

/**
 * The assistant server, for local sessions and the remote line alike. Its texts follow the page's dictionary.
 * @param {ServerOptions} options
 */
export async function buildMcpServer({ api, tr, lang, version, meta: known }) {
  const [meta, { plank }] = await Promise.all([known ?? api("api/meta"), loadCalc(), translationReady()]);
  const tools = createTools({ api, meta, course: desktopCourse(), plank, tr, lang, version });
  return {
    tools,
    server: createMcpServer({ name: SERVER_NAME, version, instructions: instructionsText(tr), tr, ...tools }),
  };
}
