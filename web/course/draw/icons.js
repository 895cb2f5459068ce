import { tag } from "./shapes.js";

/** @param {number} x @param {number} y @param {number} r */
const ring = (x, y, r) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0`;

/** Outlines on a grid of 24 by 24. */
const ICONS = {
  alert: "M12 3 2 20h20zM12 10v5M12 17.5v.1",
  bank: "M3 9l9-6 9 6zM3 21h18M6 12v6M12 12v6M18 12v6",
  block: "M12 2l9 5v10l-9 5-9-5V7zM3 7l9 5 9-5M12 12v10",
  book: "M12 6C10 4 6 4 2 4v15c4 0 8 0 10 2 2-2 6-2 10-2V4c-4 0-8 0-10 2zM12 6v15",
  chart: "M3 3v18h18M7 15l4-5 3 3 6-7",
  chat: "M3 4h18v13H10l-5 4v-4H3zM8 9h8M8 13h5",
  check: `${ring(12, 12, 9.5)}M7.5 12.5l3 3 6-7`,
  chip: "M6 6h12v12H6zM10 10h4v4h-4zM9 2v4M15 2v4M9 18v4M15 18v4M2 9h4M2 15h4M18 9h4M18 15h4",
  clock: `${ring(12, 12, 9.5)}M12 6v6l4 3`,
  code: "M8 6l-6 6 6 6M16 6l6 6-6 6M14 4l-4 16",
  coins: "M4 6c0-4 16-4 16 0S4 10 4 6v12c0 4 16 4 16 0V6M4 12c0 4 16 4 16 0",
  document: "M5 2h10l4 4v16H5zM14 2v5h5M9 12h6M9 16h6",
  drop: "M12 2C9 7 5 10 5 15a7 7 0 0 0 14 0c0-5-4-8-7-13z",
  eye: `M2 12c5-9 15-9 20 0-5 9-15 9-20 0z${ring(12, 12, 3)}`,
  flame: "M12 2c1 5 7 7 7 13a7 7 0 0 1-14 0c0-3 2-4 3-6 1 2 2 2 2 2 1-3 2-5 2-9z",
  gift: "M3 8h18v4H3zM5 12v9h14v-9M12 8v13M12 8C4 8 9-1 12 8c3-9 8 0 0 0",
  globe: `${ring(12, 12, 9.5)}M2.5 12h19M12 2.5c-6 6-6 13 0 19 6-6 6-13 0-19`,
  home: "M2 12l10-9 10 9M5 10v11h14V10M10 21v-6h4v6",
  key: `${ring(7.5, 16.5, 4.5)}M11 13 21 3M17 7l3 3M14 10l2 2`,
  layers: "M12 3 2 8l10 5 10-5zM2 12l10 5 10-5M2 16l10 5 10-5",
  lock: "M5 11h14v10H5zM8 11V7a4 4 0 0 1 8 0v4M12 15v2",
  person: `${ring(12, 7, 4)}M4 21c0-9 16-9 16 0`,
  robot: "M4 8h16v12H4zM12 8V3M9 12v2M15 12v2M9 17h6M1 13v3M23 13v3",
  shield: "M12 2l8 3v7c0 5-4 8-8 10-4-2-8-5-8-10V5zM8.5 12l2.5 2.5 4.5-5",
  swap: "M3 8h17M16 4l4 4-4 4M21 16H4M8 12l-4 4 4 4",
  wallet: "M3 7h18v13H3V5l14-2v4M21 11h-6v5h6",
};

/** @typedef {keyof typeof ICONS} IconName */

export const ICON_SIZE = 24;

/** @type {(name: IconName, x: number, y: number, color: string) => string} `x` and `y` are its top left corner. */
export function icon(name, x, y, color) {
  const stroke = { stroke: color, "stroke-width": 1.6, "stroke-linecap": "round", "stroke-linejoin": "round" };
  return tag("path", {
    d: ICONS[name],
    transform: `translate(${x.toFixed(1)} ${y.toFixed(1)})`,
    fill: "none",
    ...stroke,
  });
}
