// The page's optional modules. Each is fetched the first time it is wanted, and only once; one that cannot be loaded
// costs its own feature and leaves the rest of the page working.

/**
 * @template M
 * @typedef {object} Optional
 * @property {() => Promise<M | null>} load the module, or null when it could not be loaded; never rejects
 * @property {() => M | null | undefined} now the module once it has arrived, null once it has failed, else undefined
 */

/**
 * @template M
 * @param {string} name for the console
 * @param {() => Promise<M>} fetchModule
 * @returns {Optional<M>}
 */
function optional(name, fetchModule) {
  /** @type {Promise<M | null> | undefined} */
  let loading;
  /** @type {M | null | undefined} */
  let arrived;
  const load = () => {
    loading ??= fetchModule().then(
      (module) => {
        arrived = module;
        return module;
      },
      (failure) => {
        console.warn(`${name} could not be loaded:`, failure?.message ?? failure);
        arrived = null;
        return null;
      },
    );
    return loading;
  };
  return { load, now: () => arrived };
}

/** What the user reads where a feature of the page could not be loaded. */
export const NOT_LOADED =
  "Эта часть программы не загрузилась: попробуйте перезапустить программу или обновить страницу.";

export const terms = optional("terms", () => import("./terms.js"));
export const hypotheses = optional("hypotheses", () => import("./hypo.js"));
export const wizard = optional("wizard", () => import("./wizard/wizard.js"));
export const candles = optional("candle chart", () => import("./charts/candles.js"));
export const scenarioUi = optional("scenarios", () =>
  Promise.all([import("../scenarios/scenario-ui.js"), import("../scenarios/logic/progress.js")]).then(
    ([ui, progress]) => ({ ...ui, courseRoute: progress.courseRoute }),
  ),
);
export const deepLinks = optional("deep links", () => import("./deeplink.js"));
export const deviceBoxes = optional("settings boxes", () => import("./device/boxes.js"));
export const calc = optional("page calculations", () => import("../calc.js").then(({ loadCalc }) => loadCalc()));
