// The three bots against holding, in rising, falling and flat stretches of one coin's history.

import { button, h, table } from "../../ui/dom.js";
import { date, fixed } from "../../ui/format.js";
import { tn } from "../../ui/markup.js";
import { prose } from "../../ui/widgets.js";
import { C_BOTS, C_LESSONS, C_REGIMES, C_TITLES, cCell, cPhrase } from "../logic/bots.js";
import { short } from "../logic/catalog.js";
import { costSettings } from "../logic/fields.js";
import { openC } from "../open.js";
import { coinTiles } from "../shared/coins.js";
import { conditionValues, settingsCard } from "../shared/form.js";
import { actions, card, help, lessonLinks, plain, tile, tiles, warning } from "../shared/parts.js";
import { keyedRequest, recorded, shownOutcome } from "../shared/request.js";
import { work } from "../shared/state.js";
import { mainButton, nextButton } from "../shared/step.js";
import { change, go, live } from "../shared/view.js";

/** @typedef {(a: import("../logic/catalog.js").ActiveScenario) => import("../shared/step.js").Step} StepOf */

const plan = keyedRequest(({ body }) => work.api("api/bots/plan", body));
const comparison = keyedRequest(recorded((body) => work.api("api/bots/compare", body)));

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const bodyOf = (a) => ({ symbol: a.symbol, ...costSettings(work.currentReq()) });

/** @type {StepOf} */
export const coinStep = (a) => ({
  body: [
    help(
      "Одна монета к USDT. [[Торговый бот|Боты]] сравниваются на всей её истории по 4-часовым [[Японская свеча|свечам]] — с той же [[Комиссия|комиссией]] и [[Проскальзывание|проскальзыванием]], что в настройках.",
    ),
    coinTiles(a.symbol, (symbol) => change({ symbol, ran: false, decided: false }), work.meta().botPresets.minYears),
  ],
  foot: () => ({ main: nextButton(a, a.symbol) }),
});

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function planText(a) {
  const { answer: p, error } = plan({ body: bodyOf(a), records: work.recent().records });
  if (error) return "Запишет 3 попытки в журнал: [[Планка значимости|планка]] вырастет.";
  if (!p) return "Считаю, сколько попыток запишется…";
  return p.newAttempts > 0
    ? `Запишет ${p.newAttempts} из 3 попыток в журнал, [[Планка значимости|планка]] станет ${fixed(p.plankAfter, 2)}.`
    : `Такое сравнение уже есть в журнале: [[Планка значимости|планка]] не изменится (${fixed(p.plankNow, 2)}).`;
}

/** @type {StepOf} */
const beforeRun = (a) => ({
  body: [
    prose(
      `История режется на отрезки по ${work.meta().botPresets.windowDays} дней. В каждом отрезке [[Торговый бот|боты]] и [[Удержание (buy&hold)|удержание]] начинают заново с одинаковым капиталом.`,
    ),
    settingsCard(a),
    live(() => prose(planText(a), "box measured plain")),
  ],
  foot: () => ({
    main: mainButton("Сравнить", () =>
      go(3, { ran: true, condVals: conditionValues(costSettings(work.currentReq())) }),
    ),
  }),
});

/**
 * @typedef {import("../../answers.js").BotsComparison} BotsComparison
 * @type {(regime: (typeof C_REGIMES)[number], summaries: BotsComparison["summary"]) => import("../../ui/dom.js").Child[]}
 */
function regimeRow([regime, title], summaries) {
  const windows = summaries[regime]?.hold?.n;
  const note = (/** @type {string} */ text) => h("div", { class: "help" }, text);
  const botCell = (/** @type {import("../../answers.js").BotKind} */ bot) => {
    const summary = summaries[regime]?.[bot];
    const { main, sub } = cCell(summary);
    return [h("b", null, main), sub.map(note), summary?.n < windows && note(`отрезков: ${summary.n}`)];
  };
  return [
    [h("b", null, title), note(windows ? `отрезков: ${windows}` : "отрезков такого рынка не было")],
    .../** @type {import("../../answers.js").BotKind[]} */ (["hold", ...C_BOTS]).map(botCell),
  ];
}

/** @param {(typeof C_BOTS)[number]} bot @param {BotsComparison["summary"]} summaries */
function againstHold(bot, summaries) {
  const phrases = C_REGIMES.map(([regime], i) => [i > 0 && "; ", cPhrase(summaries[regime]?.[bot]?.vsHold, regime)]);
  return summaries.all[bot] && h("p", { class: "plain" }, h("b", null, tn(C_TITLES[bot])), ": ", phrases, ".");
}

/** @param {BotsComparison} r */
const comparisonView = (r) => [
  h(
    "p",
    { class: "tag" },
    `${short(r.symbol)} · ${date(r.from)} — ${date(r.to)} · ${fixed(r.years, 1)} лет · 4-часовые свечи · отрезки по ${r.windowDays} дней`,
  ),
  prose(
    r.recorded > 0 &&
      `Записано попыток: ${r.recorded}. [[Планка значимости|Планка]]: ${fixed(r.plankBefore, 2)} → ${fixed(r.plankAfter, 2)}.`,
  ),
  table(
    ["Рынок", ...["hold", ...C_BOTS].map((bot) => plain(C_TITLES[bot]))],
    C_REGIMES.map((regime) => regimeRow(regime, r.summary)),
  ),
  help(r.carryNote && `Carry: ${r.carryNote}. Остальные боты посчитаны.`),
  card(
    h("h3", null, "Против удержания"),
    C_BOTS.map((bot) => againstHold(bot, r.summary)),
  ),
  help(
    `Отрезок — «рост», если цена за ${r.windowDays} дней выросла больше чем на ${Math.round(r.up * 100)} %, «падение» — если упала больше чем на ${Math.round(-r.down * 100)} %, иначе «боковик».`,
  ),
  warning("Заранее режим не угадать; таблица показывает, как [[Торговый бот|бот]] вёл себя, а не когда его включать."),
  help(
    "На 4-часовых [[Японская свеча|свечах]] у [[Сетка (грид-бот)|сетки]] не засчитываются круги внутри одной свечи. В подробной проверке её можно сравнить с минутными свечами.",
  ),
  lessonLinks(C_LESSONS),
];

/** @type {StepOf} */
export function compareStep(a) {
  if (!a.ran) return beforeRun(a);
  const outcome = () => comparison(bodyOf(a));
  return {
    wide: true,
    body: live(() =>
      shownOutcome(outcome(), "Считаю [[Торговый бот|ботов]] по всем отрезкам истории…", comparisonView),
    ),
    foot: () => ({ main: [button("Сначала", () => go(3, { ran: false }), "sec"), nextButton(a, outcome().answer)] }),
  };
}

/** @type {StepOf} */
export const decisionStep = ({ symbol }) => ({
  body: [
    prose(
      "Подробная проверка — один [[Торговый бот|бот]] с вашими параметрами на всей истории. Она записывается в журнал и поднимает [[Планка значимости|планку]].",
    ),
    tiles(
      C_BOTS.map((bot) => tile({ title: `Проверить подробно: ${C_TITLES[bot]}`, act: () => openC({ bot, symbol }) })),
    ),
    actions(button("Сравнить другую монету", () => go(2, { symbol: undefined, ran: false, decided: false }), "sec")),
    lessonLinks(C_LESSONS),
  ],
});
