// One bot in detail: the user's own parameters on a coin's whole history.

import { lineChart } from "../../ui/charts/lines.js";
import { $, button, h, labelled } from "../../ui/dom.js";
import { fixed } from "../../ui/format.js";
import { stripTerms, tn } from "../../ui/markup.js";
import { prose, yesNo } from "../../ui/widgets.js";
import { C_TFS, C_TITLES, cPct, cToReq, dcaError, detailedReq } from "../logic/bots.js";
import { A_TF, short } from "../logic/catalog.js";
import { costSettings } from "../logic/fields.js";
import { openE } from "../open.js";
import { borrow } from "../shared/borrow.js";
import { coinTiles } from "../shared/coins.js";
import { borrowBotBox, conditionValues, settingsCard } from "../shared/form.js";
import { actions, candleToggles, card, help, prompt } from "../shared/parts.js";
import { keyedRequest, recorded, shownOutcome } from "../shared/request.js";
import { work } from "../shared/state.js";
import { mainButton, nextButton } from "../shared/step.js";
import { change, go, redraw, refresh } from "../shared/view.js";

/** @typedef {import("./compare.js").StepOf} StepOf */

/** @typedef {import("../../answers.js").DcaAnswer | import("../../ui/result/result.js").CheckResult} DetailAnswer */

const NOT_RUN = { ran: false, decided: false };

/** @type {{member: keyof typeof import("../logic/bots.js").DEFAULT_DCA, label: string, min: number}[]} */
const DCA_FIELDS = [
  { member: "budget", label: "Бюджет всего, $", min: 10 },
  { member: "buys", label: "Покупок", min: 1 },
  { member: "every", label: "Раз в N дней", min: 1 },
];

const DCA_CURVES = [
  { key: "h", color: "--mut", label: "Удержание" },
  { key: "s", color: "--acc", label: "DCA" },
  { key: "d", color: "--fig-violet", label: "50/50 без бота" },
];

const check = keyedRequest(
  recorded(
    /** @type {(req: {strategy: string}) => Promise<DetailAnswer>} */ (
      (req) => (req.strategy === "dca" ? work.api("api/dca", req) : work.runOne(req))
    ),
  ),
  redraw,
);

/** @type {StepOf} */
export const coinStep = (a) => ({
  body: [
    help(
      "Монета — пара к USDT. [[Японская свеча|Свеча]] — как у [[Торговый бот|бота]] на бирже: у [[Сетка (грид-бот)|сетки]] 1 или 4 часа, у [[Carry|carry]] — 1 час, у [[DCA (покупка частями)|DCA]] — 1 день.",
    ),
    coinTiles(a.symbol, (symbol) => change({ ...NOT_RUN, symbol }), 0),
    candleToggles(C_TFS[a.bot], a.tf, (tf) => change({ ...NOT_RUN, tf })),
  ],
  foot: () => ({ note: a.symbol && `Выбрано: ${short(a.symbol)} · ${A_TF.get(a.tf)}`, main: nextButton(a, a.symbol) }),
});

const edit = (/** @type {object} */ settings) => change({ ...NOT_RUN, paramsOk: false, ...settings }, refresh);

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function dcaFields(a) {
  /** @param {(typeof DCA_FIELDS)[number]} field */
  const dcaField = ({ member, label, min }) => {
    const oninput = (/** @type {{target: HTMLInputElement}} */ { target }) =>
      edit({ dca: { ...a.dca, [member]: Number(target.value) } });
    return labelled(label, h("input", { type: "number", min, value: a.dca[member], oninput }));
  };
  return card(
    h("div", { class: "row" }, DCA_FIELDS.map(dcaField)),
    help("Весь бюджет делится на равные покупки; каждая — рыночная, на открытии дня."),
  );
}

/** @type {StepOf} */
export function paramsStep(a) {
  const isDca = a.bot === "dca";
  const fromForm = () => (isDca ? {} : { [a.bot]: work.currentReq()[/** @type {"grid" | "carry"} */ (a.bot)] });
  const confirmed = () => go(4, { ...fromForm(), paramsOk: true });
  return {
    body: [
      help("Задайте как на бирже. Умолчания — обычные значения для первой проверки."),
      isDca ? dcaFields(a) : h("div", { class: "card", oninput: () => edit(fromForm()) }, borrowBotBox(a.bot)),
    ],
    foot() {
      const error = isDca && dcaError(a.dca);
      return { warnings: [error || null], main: nextButton(a, !error, confirmed) };
    },
  };
}

/** @type {StepOf} */
export function conditionsStep(a) {
  const run = () =>
    go(5, { ran: true, decided: false, condVals: conditionValues({ ...work.currentReq(), params: {} }) });
  return {
    body: [
      settingsCard(a),
      prose(
        "Проверка запишется в журнал как попытка. Такая же проверка повторно [[Планка значимости|планку]] не поднимет.",
        "box measured plain",
      ),
    ],
    foot: () => ({ main: mainButton("Проверить", run) }),
  };
}

/** @param {import("../../answers.js").DcaAnswer} answer */
function dcaResult({ strategy, hold, half, tExcess, plank, significant, repeat, dca, series, verdict }) {
  const spent = Math.round(dca.spent * 100);
  return card(
    h(
      "div",
      { class: "sumline" },
      h(
        "div",
        null,
        `DCA: ${cPct(strategy.total)} · разовая покупка (удержание): ${cPct(hold.total)} · 50/50 без бота: ${cPct(half.total)}`,
      ),
      tn("Выше [[Планка значимости|планки]]:"),
      " ",
      yesNo(significant),
      ` (t = ${fixed(tExcess, 2)} при планке ${fixed(plank, 2)})`,
      repeat && [" · ", "повтор: планка не изменилась"],
    ),
    prose(
      dca.done
        ? `Покупок: ${dca.buys}, вложено ${spent} % бюджета.`
        : `Покупок: ${dca.buys}, вложено ${spent} % бюджета (бюджет ещё не вложен целиком).`,
    ),
    h("p", { class: "tag" }, "Капитал, 1 = старт"),
    lineChart(series, DCA_CURVES),
    prose(verdict, "verdict"),
  );
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const stageResult =
  (a) => (/** @type {import("../../answers.js").GridAnswer | import("../../answers.js").CarryAnswer} */ answer) => {
    work.renderResult(answer, { asked: () => detailedReq(a, work.currentReq()) });
    return borrow("result");
  };

/** @type {StepOf} */
export function resultStep(a) {
  const outcome = check(detailedReq(a, work.currentReq()));
  const unanswered = outcome.settled && outcome.answer == null && outcome.error === undefined;
  return {
    body: unanswered
      ? prompt("Проверка не запущена.", "Повторить", outcome.retry)
      : shownOutcome(
          outcome,
          "Считаю на всей истории…",
          // Only the DCA bot is answered by its own route.
          /** @type {(answer: DetailAnswer) => import("../../ui/dom.js").Child} */ (
            a.bot === "dca" ? dcaResult : stageResult(a)
          ),
        ),
    foot: () => ({ main: nextButton(a, outcome.answer) }),
  };
}

function toMinuteCandles() {
  go(5);
  $("gridMinutes")?.scrollIntoView({ block: "center" });
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function watch(a) {
  const form = work.currentReq();
  const { budget, ...dca } = a.dca ?? {};
  const bot = cToReq({ ...a, exchange: form.exchange, grid: a.grid ?? form.grid, carry: a.carry ?? form.carry, dca });
  const req = { ...bot, ...costSettings(form), reportCcy: form.reportCcy };
  openE({ req, from: "C", ideaTitle: stripTerms(C_TITLES[a.bot]), capital: a.bot === "dca" ? budget : undefined });
}

/** @type {StepOf} */
export const decisionStep = (a) => ({
  body: card(
    prose(
      "Наблюдение на бумаге покажет, как [[Торговый бот|бот]] ведёт себя на новых [[Японская свеча|свечах]], без денег.",
    ),
    actions(
      button("Наблюдать на бумаге", () => watch(a)),
      button(
        "Изменить параметры",
        () => go(3, NOT_RUN, "Каждая новая проверка поднимает [[Планка значимости|планку]]."),
        "sec",
      ),
      a.bot === "grid" && button("Сравнить с минутными свечами", toMinuteCandles, "sec"),
    ),
  ),
});
