import { stripMarkup } from "./format.js";
import { ERROR, RpcError } from "./protocol.js";

/** The user's own words follow `lead` as they are; everything else is translated. */
const PROMPTS = [
  {
    name: "check_idea",
    description: "Проверь идею",
    argument: { name: "idea", description: "Идея своими словами", lead: "Проверь идею в «Мирел Васк»:" },
    task: "Подбери подходящую идею из catalog или составь свою (custom), проверь инструментом test, при прохождении планки — analysis. Назови эталон, t, планку до и после и предупреди о подгонке.",
  },
  {
    name: "explain_lesson",
    description: "Объясни урок",
    argument: { name: "topic", description: "Тема или номер урока", lead: "Объясни урок курса:" },
    task: "Найди урок через course_search, прочитай course_lesson и объясни простыми словами со ссылкой на урок.",
  },
  {
    name: "review_journal",
    description: "Разбери мой журнал",
    task: "Разбери мой журнал попыток: сколько уникальных попыток, какая планка, какие идеи проверялись чаще и где похоже на подгонку. Используй journal и plank.",
  },
];

/**
 * @param {(text: string) => string} tr
 * @returns {Pick<import("./protocol.js").ToolSource, "listPrompts" | "getPrompt">}
 */
export const promptSource = (tr) => ({
  listPrompts: () =>
    PROMPTS.map(({ name, description, argument }) => ({
      name,
      description: tr(description),
      arguments: argument ? [{ name: argument.name, description: tr(argument.description), required: true }] : [],
    })),

  getPrompt(name, args) {
    const prompt = PROMPTS.find((candidate) => candidate.name === name);
    if (!prompt) throw new RpcError(ERROR.params, tr(`Неизвестный сценарий: ${name}`));
    const { argument, task } = prompt;
    const opening = argument ? `${tr(argument.lead)} ${args[argument.name] || ""}\n` : "";
    const text = stripMarkup(opening + tr(task));
    return { description: text.split("\n")[0], messages: [{ role: "user", content: { type: "text", text } }] };
  },
});
