// The text from which an assistant learns what can be checked and how to write rules of its own.

export const SPEC_FORMAT =
  'spec = { "indicators": [{ "name": "ma", "id": "sma", "params": { "period": 20 } }], "entry": { "match": "all", "conditions": [{ "left": "dow", "op": "==", "right": 3 }, { "left": "close", "op": ">", "right": "ma" }] }, "exit": { "match": "any", "conditions": [] }, "maxBars": 3, "side": "long" }';

/** @param {{params: {key: string, def: unknown}[]}} item */
const defaultsOf = ({ params }) => params.map(({ key, def }) => `${key}=${def}`).join(", ") || "—";

/** @param {import("../tools.js").ToolContext} context */
export function catalogText({ meta, version, tr }) {
  const explained = (/** @type {Record<string, string>} */ labels) =>
    Object.entries(labels)
      .map(([key, label]) => `${key} (${tr(label)})`)
      .join(", ");
  return [
    ...(version ? [tr(`Версия программы: ${version}.`), ""] : []),
    ...meta.strategies.map(
      (idea) => `${idea.key} — ${tr(idea.title)}: ${tr(idea.plain ?? "")} ${tr("Параметры:")} ${defaultsOf(idea)}`,
    ),
    "",
    tr('Своя стратегия (strategy: "custom", поле spec):'),
    SPEC_FORMAT,
    tr("Операнд: число, поле, имя индикатора (если выход один) или имя.выход (например macd.signal)."),
    `${tr("Операции:")} ${explained(meta.ops)}`,
    `${tr("Поля цены:")} ${explained(meta.priceFields)}`,
    `${tr("Календарные поля:")} ${explained(meta.calendarFields)}. ${tr("Условие проверяется по закрытию свечи, вход — на открытии следующей: чтобы войти в четверг, укажите среду (dow == 3).")}`,
    tr("Индикаторы (id: параметры → выходы):"),
    ...meta.indicators.map(
      (item) => `${item.id}: ${defaultsOf(item)} → ${item.outputs.map(({ key }) => key).join(", ")}`,
    ),
  ].join("\n");
}
