import { button, fill, h } from "../../ui/dom.js";
import { markTerms } from "../../ui/markup.js";
import { FIGURES } from "../figures.js";
import { picture, repaint } from "../picture.js";

const STEP_MS = 3500;
const PLAY_LABEL = "▶ Показать по шагам";

/** @param {import("../index.js").AnimBlock} block */
export function animationBlock({ fig, steps }) {
  const stage = h("div");
  const caption = h("div", { class: "plain notr", "aria-live": "polite" });
  const counter = h("span", { class: "small-note" });
  const play = button(PLAY_LABEL, () => (timer ? stop() : start()), "sec small");
  const [back, forward] = [
    button("← Назад", () => stepBy(-1), "sec small"),
    button("Дальше →", () => stepBy(1), "sec small"),
  ];
  const lastStep = steps.length - 1;
  let current = 0;
  let timer = 0;

  /** @param {number} step */
  function show(step) {
    current = step;
    repaint(stage, picture(FIGURES[fig](steps[step].args)));
    fill(caption, markTerms(steps[step].caption));
    fill(counter, `Шаг ${step + 1} из ${steps.length}`);
    back.disabled = step === 0;
    forward.disabled = step === lastStep;
  }

  function stop() {
    clearInterval(timer);
    timer = 0;
    fill(play, PLAY_LABEL);
  }

  function start() {
    show(0);
    fill(play, "■ Стоп");
    timer = window.setInterval(() => {
      show(current + 1);
      if (current === lastStep || !stage.isConnected) stop();
    }, STEP_MS);
  }

  /** @param {number} offset */
  function stepBy(offset) {
    stop();
    show(current + offset);
  }

  show(0);
  return h(
    "figure",
    { class: "fig anim" },
    stage,
    caption,
    h("div", { class: "inline" }, play, back, forward, counter),
  );
}
