// Bar charts whose labels wrap.

import { INNER, LEFT, panel, RIGHT, stack } from "./panels.js";
import { C, line, rect, txt } from "./shapes.js";
import { textBlock } from "./text.js";

/** @typedef {{size: number, value: string, color?: string}} Bar `size` is its length in units, `value` its label. */

const BAR = { opacity: 0.8, radius: 2 };
const VALUE = { weight: 500, size: 12 };

/** Horizontal bars, each named on its left. @param {(Bar & {label: string})[]} rows @param {number} labelWidth */
export function bars(rows, labelWidth) {
  const x = LEFT + labelWidth + 10;
  /** @param {Bar & {label: string}} row */
  const drawRow = ({ label, size, value, color = C.blue }) => {
    const name = textBlock(label, labelWidth, { anchor: "end" });
    const figure = textBlock(value, RIGHT - x - size - 8, { ...VALUE, color });
    const height = Math.max(20, name.height, figure.height) + 10;
    /** @param {ReturnType<typeof textBlock>} block @param {number} left */
    const centred = (block, left) => block.at(left, (height - block.height) / 2);
    const bar = rect(x, height / 2 - 9, size, 18, { fill: color, ...BAR });
    return panel(height, line(x, 0, x, height), centred(name, LEFT), bar, centred(figure, x + size + 8));
  };
  return stack(rows.map(drawRow), 0);
}

/**
 * Groups of upright bars on one base line, each group named below it. A bar of negative size hangs under the line.
 * @param {{label: string, bars: Bar[]}[]} groups
 * @param {{height: number, level?: number}} frame the room above the base line, and the height of a dashed line
 */
export function columns(groups, { height, level }) {
  const base = height + 18;
  const depth = Math.max(0, ...groups.flatMap((group) => group.bars.map((bar) => -bar.size)));
  const slot = INNER / groups.length;
  const names = groups.map(({ label }) => textBlock(label, slot - 8, { anchor: "middle" }));
  /** @param {{label: string, bars: Bar[]}} group @param {number} i */
  const drawGroup = (group, i) => {
    const step = Math.min(56, (slot * 0.86) / group.bars.length);
    const first = LEFT + (i + 0.5) * slot - (step * group.bars.length) / 2;
    return group.bars.flatMap(({ size, value, color = C.blue }, j) => {
      const [x, top] = [first + j * step, base - Math.max(0, size)];
      return [
        rect(x + 2, top, step - 4, Math.abs(size), { fill: color, ...BAR }),
        txt(x + step / 2, top - 5, value, { ...VALUE, size: 11.5, color, anchor: "middle", halo: true }),
      ];
    });
  };
  return panel(
    base + depth + 5 + Math.max(...names.map((name) => name.height)),
    level !== undefined && line(LEFT, base - level, RIGHT, base - level, { color: C.dim, dash: true, width: 1.2 }),
    groups.flatMap(drawGroup),
    line(LEFT, base, RIGHT, base, { color: C.dim }),
    names.map((name, i) => name.at(LEFT + i * slot + 4, base + depth + 5)),
  );
}
