// What the assistant server offers: its instructions, tools and prompts. Every calculation goes through the same
// request function as the interface's buttons, so an assistant's check is a journal attempt like any other.
import { IDENTITY } from "../../config.js";
import { stripMarkup } from "./format.js";
import { promptSource } from "./prompts.js";
import { ERROR, errorResult, RpcError, textResult } from "./protocol.js";
import { checkTools } from "./tools/checks.js";
import { lookupTools } from "./tools/lookups.js";
import { paperTools } from "./tools/paper.js";
import { scanTools } from "./tools/scan.js";

export const SERVER_NAME = IDENTITY.packageName;

/**
 * All that a tool may use.
 * @typedef {object} ToolContext
 * @property {(route: string, body?: object) => Promise<any>} api
 * @property {import("../../ui/meta.js").Meta} meta
 * @property {import("../../assistant/mcp-course.js").CourseSource} course
 * @property {(attempts: number) => number} plank
 * @property {(text: string) => string} tr
 * @property {string} lang
 * @property {string | null} version
 * @property {() => number} now milliseconds
 * @property {() => string} newId
 *
 * @typedef {object} Tool Its texts are Russian, and translated when it is listed.
 * @property {string} name
 * @property {string} title
 * @property {string} description
 * @property {object} annotations
 * @property {Record<string, any>} [properties]
 * @property {string[]} [required]
 * @property {(args: any, session: import("./protocol.js").McpSession) => string | Promise<string>} run
 */

const INSTRUCTIONS = [
  "Это «Мирел Васк» — учебная программа для честной проверки торговых идей на истории криптовалют.",
  "Роль учебная: не советуй покупать или продавать и не прогнозируй цены.",
  "Всегда называй эталон и планку значимости и предупреждай о подгонке: каждая проверка поднимает планку.",
  "Если идея прошла планку, обязательно назови вердикт проверки на будущем и долю случайных входов не хуже (инструмент analysis).",
  "Ссылайся на уроки курса (course_search, course_lesson). Отвечай на языке пользователя.",
  "Массовый скан: сначала scan_plan, покажи план пользователю и только после его согласия вызывай scan с номером плана.",
];

/** @param {(text: string) => string} tr */
export const instructionsText = (tr) => INSTRUCTIONS.map((line) => stripMarkup(tr(line))).join("\n");

/** @param {Tool} tool @param {(text: string) => string} tr */
function listing({ name, title, description, properties = {}, required, annotations }, tr) {
  const translated = Object.entries(properties).map(([key, schema]) => [
    key,
    { ...schema, description: schema.description && tr(schema.description) },
  ]);
  const inputSchema = { type: "object", properties: Object.fromEntries(translated), required };
  return { name, title: tr(title), description: tr(description), inputSchema, annotations };
}

/**
 * @param {Pick<ToolContext, "api" | "meta" | "course" | "plank"> & Partial<ToolContext>} given
 * @returns {import("./protocol.js").ToolSource}
 */
export function createTools({
  tr = (/** @type {string} */ text) => text,
  lang = "ru",
  version = null,
  now = Date.now,
  newId = () => crypto.randomUUID(),
  ...given
}) {
  const context = { ...given, tr, lang, version, now, newId };
  const tools = [lookupTools, checkTools, scanTools, paperTools].flatMap((family) => family(context));
  const list = tools.map((tool) => listing(tool, tr));

  /** @param {import("./protocol.js").McpSession} session @param {string} name @param {unknown} args */
  async function callTool(session, name, args) {
    const tool = tools.find((candidate) => candidate.name === name);
    if (!tool) throw new RpcError(ERROR.params, tr(`Неизвестный инструмент: ${name}`));
    try {
      return textResult(stripMarkup(await tool.run(args ?? {}, session)));
    } catch (failure) {
      return errorResult(stripMarkup(tr(failure.message)));
    }
  }

  return { listTools: async () => list, callTool, ...promptSource(tr) };
}
