// The figures of the form's notes and the decisions of the views are the layer's own: the notes take theirs from the
// page's instance of the module, the views read the answers' flags and codes, and none holds a copy of a formula.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { calcOf } from "../../web/calc.js";
import { chosenInWords } from "../../web/ui/analysis/future.js";
import { api, connect, UNKNOWN_ROUTE } from "../../web/ui/api.js";
import { gridNote, leverageNote } from "../../web/ui/form/notes.js";
import { fixed } from "../../web/ui/format.js";
import { setMeta } from "../../web/ui/meta.js";
import { resultFigures } from "../../web/ui/result/figures.js";
import { planFailureText } from "../../web/ui/scan/scan.js";
import { SITE_URL } from "../support/layer.js";
import { layerFor } from "../support/layer-tests.js";

const { loadLayer } = await import(new URL("layer.js", SITE_URL).href);
const formulas = calcOf(await loadLayer(readFileSync(new URL("wasm/layer.wasm", SITE_URL))));

const SOL = { symbol: "SOLUSDT", tf: "1D" };
const GRID = { mode: "pct", lowerPct: 15, upperPct: 15, levels: 17, spacing: "geom", intrabar: "strict" };

test("the grid's note gives the step that the grid's answer holds, and warns when the fees eat it", async (t) => {
  const layer = await layerFor(t);
  const cases = [
    [{}, /^Ячеек: 16, шаг ≈ 1\.91 %\..*\(0\.1 % .*примерно 1\.71 % от доли ячейки\.$/],
    [{ spacing: "arith", mode: "price", lower: 20, upper: 40, levels: 11 }, /у нижней границы ≈ 10\.00 %/],
    [{ spacing: "arith", lowerPct: 30, upperPct: 60, levels: 30 }, /у нижней границы ≈ 4\.43 %/],
    [{ levels: 200 }, /то есть убыток/],
    [{ market: "perp", perpFeePct: 0.05, leverage: 3, direction: "short" }, /1\.81 %.*3x.*вверх из диапазона\. Цена/],
  ];
  for (const [changes, expected] of cases) {
    const grid = { ...GRID, ...changes };
    const note = gridNote(grid, 0.1, formulas).join(" ");
    assert.match(note, expected);
    const { grid: answer } = await layer.api("api/grid", { ...SOL, grid });
    assert.match(note, new RegExp(`≈ ${fixed(answer.stepPct, 2).replace(".", "\\.")} %`), JSON.stringify(changes));
  }
  for (const changes of [{ levels: 2 }, { mode: "price", lower: 5, upper: 5 }]) {
    assert.deepEqual(gridNote({ ...GRID, ...changes }, 0.1, formulas), [
      "Задайте границы (нижняя меньше верхней) и не меньше 3 уровней.",
    ]);
  }
  const unknown = gridNote(GRID, 0.1, null).join(" ");
  assert.match(unknown, /шаг ≈ — %.*примерно — % от доли ячейки\.$/, "no figure, and no loss, without the layer");
});

test("the leverage note puts the liquidation where the engine does", () => {
  // 100 / 3.2 is 31.25 exactly: less a margin, the distance lies on a rounding tie, where a second formula that
  // differs only in the order of its steps gives another last digit.
  const cases = [
    [3, 0.5, 40, /на 32\.8 % .* 40 % счёта/],
    [3.2, 0.9, 100, /на 30\.3 % .* всего учебного счёта/],
    [3.2, 3.8, 100, /на 27\.5 %/],
    [50, 0, 100, /на 2\.0 %/],
  ];
  for (const [leverage, maintPct, positionPct, expected] of cases) {
    const distance = formulas.liquidationDistance({ leverage, maintPct });
    assert.equal(distance, 1 / leverage - maintPct / 100, "the engine's distance, to the bit");
    assert.match(leverageNote({ leverage, maintPct, positionPct }, formulas).join(" "), expected);
  }
  assert.match(leverageNote({ leverage: 1, maintPct: 0.5, positionPct: 100 }, formulas)[0], /^Без плеча/);
});

test("a stopped grid is named by its halt's key, whatever the words beside it", async (t) => {
  const layer = await layerFor(t);
  const { grid } = await layer.api("api/grid", { ...SOL, grid: {} });
  const stopAt = Number((grid.lower * 0.9).toFixed(2));
  const takeAt = Number((grid.upper * 1.1).toFixed(2));
  const shown = (answer) => new Map(resultFigures(answer).map(([label, value]) => [label, value]));
  for (const [settings, key, expected] of [
    [{ stopPx: stopAt }, "stop", "по стоп-лоссу"],
    [{ takePx: takeAt }, "take", "по тейк-профиту"],
  ]) {
    const answer = await layer.api("api/grid", { ...SOL, grid: settings });
    assert.equal(answer.grid.stoppedBy, key);
    assert.equal(shown(answer).get("Сетка остановлена"), expected);
    // The words of the halt are the fills' and the advice's; they decide nothing.
    const reworded = { ...answer, grid: { ...answer.grid, stopped: "stop-loss" } };
    assert.equal(shown(reworded).get("Сетка остановлена"), expected);
  }
});

test("a walk-forward window marks the user's own settings by the flag, whatever their label reads", async (t) => {
  const layer = await layerFor(t);
  setMeta(await layer.api("api/meta"));
  const custom = {
    strategy: "custom",
    ...SOL,
    spec: {
      indicators: [{ id: "sma", name: "sma1", params: { period: 20 } }],
      entry: { conditions: [{ left: "close", op: ">", right: "sma1" }] },
      exit: { conditions: [{ left: "close", op: "<", right: "sma1" }] },
    },
  };
  const cases = [
    [{ strategy: "sma_trend", ...SOL, params: { period: 100 } }, /^[^:]+: 100 \(исходные\)$/],
    [custom, /^исходные$/],
  ];
  for (const [req, baseShown] of cases) {
    const walkForward = await layer.api("api/analysis/walkforward", req);
    const base = walkForward.windows.find((window) => window.isBase);
    assert.ok(base, `${req.strategy}: the base is chosen in some window`);
    assert.match(chosenInWords(req, base), baseShown);
    // Another language, or another word, for the base's own label.
    const renamed = chosenInWords(req, { ...base, label: base.baseLabel ? "original" : base.label });
    assert.match(renamed, base.baseLabel ? /^original$/ : baseShown);
    for (const other of walkForward.windows.filter((window) => !window.isBase)) {
      assert.doesNotMatch(chosenInWords(req, other), /исходные/);
    }
  }
});

test("a route that the server does not know is recognised by its code, whatever its words", async (t) => {
  const layer = await layerFor(t);
  const failure = await layer.api("api/scan/later", {}).catch((error) => error);
  assert.deepEqual([failure.message, failure.code], ["Не найдено", UNKNOWN_ROUTE]);
  const stale = /^Сервер запущен со старым кодом/;
  assert.match(planFailureText(failure), stale);
  assert.match(planFailureText(Object.assign(new Error("Not found"), { code: failure.code })), stale);
  assert.equal(planFailureText(new Error("Не найдено: BTCUSDT")), "Не найдено: BTCUSDT");

  // A local server older than the codes says it only in words, which the page's one road to it reads.
  const answers = new Map([
    ["api/meta", { strategies: [] }],
    ["api/scan/plan", { error: "Не найдено" }],
    ["api/scan", { error: "Биржа вернула HTTP 403" }],
  ]);
  t.mock.method(globalThis, "fetch", async (url) => ({ json: async () => answers.get(url) }));
  await connect();
  assert.match(planFailureText(await api("api/scan/plan", {}).catch((error) => error)), stale);
  assert.equal(planFailureText(await api("api/scan", {}).catch((error) => error)), "Биржа вернула HTTP 403");
});
