import { blockHash, expectedTries, meetsTarget, mine } from "../../sim/block.js";
import { clamp } from "../../sim/maths.js";
import { button, fill, h } from "../../ui/dom.js";
import { fmt } from "../draw.js";
import { choice, numberField, remark, result, simulator, textField } from "./widgets.js";

const TRIES_PER_SLICE = 2000;
const SEARCH_LABEL = "Подобрать nonce";

export function block() {
  const controls = {
    data: textField("данные блока (поменяйте одну букву)", "Алиса → Боб: 2 BTC"),
    nonce: numberField("nonce", 0, { min: 0, step: 1 }),
    zeros: choice("нулей в начале хеша", [
      [2, "2 (≈256 попыток)"],
      [3, "3 (≈4 тыс.)"],
      [4, "4 (≈65 тыс.)"],
    ]),
  };
  const action = button(SEARCH_LABEL, () => (search ? stop() : start()), "sec");
  /** @type {{zeros: number, tries: number, began: number} | null} */
  let search = null;
  /** What the search has to say; it takes the status line's place in one drawing. */
  let report = "";

  function currentBlock() {
    // Past the safe integers, adding one would no longer give the next nonce.
    const nonce = clamp(Math.floor(controls.nonce.read()) || 0, 0, 1e15);
    return { index: 1, prev: "0000a1f3", data: controls.data.read(), nonce };
  }

  /** @param {{zeros: number}} values */
  function show({ zeros }) {
    const hash = blockHash(currentBlock());
    const fits = meetsTarget(hash, zeros);
    const verdict = fits
      ? "Хеш подходит: блок можно добавить в цепочку."
      : `Не подходит: нужно ${zeros} нуля в начале. Меняйте nonce или подберите автоматически.`;
    return [
      remark("Хеш SHA-256:"),
      h("code", { class: `hash ${fits ? "good" : "bad"}` }, hash),
      result(report || verdict),
    ];
  }

  const { box, redraw } = simulator("Соберите блок", controls, show, action);

  /** @param {string} text */
  function tell(text) {
    report = text;
    redraw();
    report = "";
  }

  function start() {
    search = { zeros: controls.zeros.read(), tries: 0, began: performance.now() };
    fill(action, "■ Стоп");
    searchSlice(search);
  }

  function stop(text = "") {
    search = null;
    fill(action, SEARCH_LABEL);
    tell(text);
  }

  /** @param {{zeros: number, tries: number, began: number}} run */
  function searchSlice(run) {
    if (run !== search || !box.isConnected) return;
    const candidate = currentBlock();
    const { found, nonce, tries } = mine(candidate, run.zeros, { from: candidate.nonce, maxTries: TRIES_PER_SLICE });
    run.tries += tries;
    controls.nonce.write(nonce ?? candidate.nonce + tries);
    if (found) {
      const seconds = (performance.now() - run.began) / 1000;
      stop(
        `Найден nonce ${nonce}. Попыток: ${fmt(run.tries)}, время: ${fmt(seconds, 1)} с; в среднем нужно ${fmt(expectedTries(run.zeros))}. Сеть Bitcoin делает примерно 10²¹ попыток в секунду.`,
      );
      return;
    }
    tell(`Перебор… попыток: ${fmt(run.tries)}`);
    setTimeout(() => searchSlice(run));
  }

  return box;
}
