// Scenario C: a trading bot. Its first step chooses between one bot in detail and a comparison of all three.

import { h } from "../../ui/dom.js";
import { C_BOTS, C_TFS, C_TITLES, C_WHEN, DEFAULT_DCA } from "../logic/bots.js";
import { comparesBots } from "../logic/catalog.js";
import { chipsC } from "../logic/chips.js";
import { botFields } from "../logic/fields.js";
import { applyFields, restoreConditions, selectIdea } from "../shared/form.js";
import { card, help, plain, tile, tiles } from "../shared/parts.js";
import { work } from "../shared/state.js";
import { nextButton } from "../shared/step.js";
import { change, go } from "../shared/view.js";
import * as compare from "./compare.js";
import * as detail from "./detail.js";

const FRESH = { paramsOk: false, ran: false, decided: false, grid: undefined, carry: undefined, condVals: undefined };

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function whatStep(a) {
  const botTile = (/** @type {(typeof C_BOTS)[number]} */ bot) =>
    tile({
      title: C_TITLES[bot],
      text: `Обычно берут, когда: ${C_WHEN[bot]}.`,
      on: bot === a.bot,
      act: () => bot === a.bot || change({ ...FRESH, branch: "know", bot, tf: C_TFS[bot][0] }),
    });
  const compareAll = tile({
    title: "Не знаю — сравнить все три",
    text: "[[Сетка (грид-бот)|Сетка]], [[DCA (покупка частями)|DCA]] и [[Carry|carry]] на одной монете — в росте, падении и боковике.",
    cls: "dashed whole",
    act: () => go(2, { ...FRESH, branch: "compare", bot: undefined, tf: undefined, symbol: undefined }),
  });
  return {
    ask: "Что знаете?",
    body: [
      card(
        h("h3", null, "Знаю, какой бот"),
        help("Подробная проверка одного [[Торговый бот|бота]] на истории, с вашими параметрами."),
        tiles(C_BOTS.map(botTile)),
      ),
      compareAll,
    ],
    foot: () => ({ note: a.bot && ["Выбрано: ", plain(C_TITLES[a.bot])], main: nextButton(a, a.bot) }),
  };
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function prepare(a) {
  if (a.bot) a.tf ??= C_TFS[a.bot][0];
  if (a.bot === "dca") a.dca = { ...DEFAULT_DCA, ...a.dca };
  if (a.bot && a.symbol && a.step >= 3) {
    selectIdea(a.bot);
    applyFields(botFields({ ...a, strategy: a.bot }));
    work.setSymbol(a.symbol);
    work.setTf(a.tf);
  }
  restoreConditions(a);
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const branch = (a) => (comparesBots(a) ? compare : detail);

/** @type {import("../shared/step.js").Flow} */
export const botFlow = {
  prepare,
  chips: chipsC,
  steps: {
    what: whatStep,
    coin: (a) => branch(a).coinStep(a),
    compare: compare.compareStep,
    params: detail.paramsStep,
    conditions: detail.conditionsStep,
    result: detail.resultStep,
    decision: (a) => branch(a).decisionStep(a),
  },
};
