import { body, CALC, checkSchema, DESTR, TEXT } from "./requests.js";

/**
 * @param {import("../tools.js").ToolContext} context
 * @returns {import("../tools.js").Tool[]}
 */
export const paperTools = ({ api, meta, tr }) => [
  {
    name: "paper_create",
    title: "Создать бумажную сессию",
    description: "Создать бумажную сессию (торговля понарошку по идее с текущего момента)",
    annotations: CALC,
    ...checkSchema(meta, { name: TEXT, capital: { type: "number" } }),
    run: (args) => api("api/paper/create", body(meta, args)).then(() => tr("Бумажная сессия создана.")),
  },
  {
    name: "paper_delete",
    title: "Удалить бумажную сессию",
    description: "Удалить бумажную сессию по id (из paper_list)",
    annotations: DESTR,
    properties: { id: TEXT },
    required: ["id"],
    run: ({ id }) => api("api/paper/delete", { id }).then(() => tr("Бумажная сессия удалена.")),
  },
];
