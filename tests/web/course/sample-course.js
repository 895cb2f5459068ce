/** A small module with every kind of translatable block. */
export const sampleModule = () => ({
  id: "m01",
  title: "Монеты",
  summary: ["Раз", "Два", "Три"],
  lessons: [
    {
      id: "m01-1",
      title: "Ключи",
      minutes: 5,
      blocks: [
        { type: "text", text: "В [[Кошелёк|кошельке]] лежит **[[Ключ]]**.\n\nСписок:\n- Раз\n- BTC" },
        { type: "figure", fig: "custody", args: { step: 1 } },
        {
          type: "anim",
          fig: "rollup",
          steps: [
            { args: { step: 0 }, caption: "Раз" },
            { args: { step: 1 }, caption: "Два" },
          ],
        },
        { type: "quiz", q: "Сколько?", options: ["Раз", "Два", "Три"], answer: 1, explain: "Два" },
        { type: "checked", date: "2026-01-05", sources: [["Закон", "https://law.example/"]] },
        { type: "checked", date: "2026-01-05", sources: [] },
      ],
    },
    { id: "m01-2", title: "Адреса", minutes: 5, blocks: [{ type: "text", text: "Три" }] },
  ],
});

export const sampleScript = () => ({
  lessons: [1, 2, 1],
  scenes: [
    { t: "Раз", say: "Ра-аз", title: true },
    { t: "Два", fig: "custody" },
    { t: "Три", end: true },
  ],
});
