// The card of one attempt, recalculated on the stored candles, and the way from it back to the check form.

import { failureText } from "../../desktop.js";
import { api, newestOnly } from "../api.js";
import { replaceCustom } from "../builder/builder.js";
import { candleChart } from "../charts/candle-box.js";
import { lineChart } from "../charts/lines.js";
import { $, badge, button, fill, h, list, options } from "../dom.js";
import { setField } from "../form/form.js";
import { paramFields } from "../form/request.js";
import { offerSymbol, offers } from "../form/symbols.js";
import { fixed, isoMinute, mn, pct, pct0 } from "../format.js";
import { sourceLine } from "../idea-text.js";
import { sentences, tn } from "../markup.js";
import { strategyTitle } from "../meta.js";
import { openStage } from "../navigation.js";
import { loading, prose } from "../widgets.js";
import { attemptSettings, exchangeOf, formValues, replayWarning } from "./entries.js";

const CURVES = [
  { key: "h", color: "--mut", label: "Удержание монеты" },
  { key: "s", color: "--acc", label: "Идея" },
];

/** Copies an attempt's settings into the check form. @param {import("./records.js").Attempt} entry */
export function applyEntry(entry) {
  if (entry.strategy === "custom") replaceCustom(entry.params?.spec);
  offerSymbol(entry.symbol?.split("/")[0] ?? "");
  for (const [id, value] of Object.entries(formValues(entry))) {
    if (value === undefined) continue;
    // An old record keeps working after a list has lost its value.
    if ($(id) instanceof HTMLSelectElement && !offers(id, value)) $(id).prepend(...options([[`${value}`, `${value}`]]));
    setField(id, value);
  }
  for (const input of paramFields()) input.value = entry.params?.[input.dataset.key ?? ""] ?? input.value;
}

function prosAndCons(idea, judged) {
  const points = (tag, texts, cls) => texts?.length > 0 && [h("div", { class: "tag" }, tag), list(texts.map(tn), cls)];
  const column = (title, member, cls) =>
    h(
      "div",
      { class: "box" },
      h("h4", null, title),
      points("Идея", idea?.[member], cls),
      points("Эта проверка", judged[member], cls),
    );
  return h("div", { class: "entry sides" }, column("Плюсы", "pros", "good"), column("Минусы", "cons", "bad"));
}

function outcomeLines({ strategy, hold, tExcess, plank }) {
  return [
    `Идея ${pct(strategy.total)} · удержание ${pct(hold.total)} · t = ${fixed(tExcess, 2)} при планке сейчас ${fixed(plank, 2)} · сделок ${strategy.trades}`,
    `Просадка идеи ${pct(strategy.maxDrawdown)}, удержания ${pct(hold.maxDrawdown)} · в рынке ${pct0(strategy.exposure)} времени`,
  ].map((line) => h("div", null, mn(line)));
}

function attemptCard({ index, entry, result, idea, sameHistory, judged }) {
  const repeat = button("Повторить проверку →", () => {
    applyEntry(entry);
    openStage("test", "one");
  });
  repeat.title = "Все настройки этой попытки переносятся на этап «Проверка»";
  return [
    h(
      "div",
      { class: "tag" },
      `Попытка №${index + 1} · ${isoMinute(entry.time)} · ${exchangeOf(entry)} · ${entry.symbol} ${entry.tf}`,
    ),
    h("h2", null, idea?.title ?? strategyTitle(entry.strategy)),
    prose(idea?.plain),
    prose(replayWarning({ entry, result, sameHistory }), "plain warn"),
    h("div", { class: "sumline" }, outcomeLines(result)),
    h("p", { class: "small-note" }, sentences(...attemptSettings(entry, result))),
    prosAndCons(idea, judged),
    candleChart(result.chart),
    lineChart(result.series, CURVES),
    idea &&
      h(
        "div",
        { class: "box plain" },
        h("b", null, "Вердикт проекта: "),
        badge(idea.verdict.status),
        " ",
        tn(idea.verdict.text),
        sourceLine(idea),
      ),
    h("div", { class: "inline actions" }, repeat),
  ];
}

const begin = newestOnly();

/** The time and the key find the record when the journal has changed since it was listed. @type {(index: number, time?: string, key?: string) => Promise<void>} */
export async function openAttempt(index, time, key) {
  const isNewest = begin();
  const card = $("attemptCard");
  const show = (content) => {
    if (!isNewest()) return;
    fill(card, content);
    card.hidden = false;
    card.scrollIntoView();
    card.focus({ preventScroll: true });
  };
  show(loading("Пересчитываю попытку по сохранённым [[Японская свеча|свечам]]…"));
  try {
    show(attemptCard(await api("api/replay", { index, time, key })));
  } catch (failure) {
    show(h("p", { class: "err", role: "alert" }, `Не получилось пересчитать: ${failureText(failure)}`));
  }
}
