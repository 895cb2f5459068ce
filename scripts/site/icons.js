// Draws the program's icon, the brand mark on a dark tile, in the sizes that the web manifest and the shell use.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";

const ICONS = [
  { file: "icon-192.png", side: 192, corner: 22 },
  { file: "icon-512.png", side: 512, corner: 22 },
  // A phone rounds the corners itself and would paint transparent ones black.
  { file: "apple-touch-icon.png", side: 180, corner: 0 },
];

/** @param {string} site the folder that already holds the brand mark */
export function addIcons(site) {
  const mark = readFileSync(join(site, "icon-mon.svg"), "utf8");
  for (const { file, side, corner } of ICONS) {
    const input = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <rect width="100" height="100" rx="${corner}" fill="#0e1626"/>
      <g transform="translate(11 11) scale(0.78)">${mark}</g>
    </svg>`;
    execFileSync("rsvg-convert", [`--width=${side}`, `--output=${join(site, file)}`], { input });
  }
}
