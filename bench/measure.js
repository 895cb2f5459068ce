import { readFileSync } from "node:fs";

/**
 * One line of the table.
 * @typedef {{name: string, ms: number, targetU?: number | null, targetMs?: number}} Row
 */

/** @param {number[]} times */
export const median = (times) => times.toSorted((a, b) => a - b)[times.length >> 1];

/**
 * A short kernel is still being compiled by its engine's faster tiers after a couple of runs: warm-ups go on until
 * they have taken this long, however many that needs.
 */
const WARM_UP_MS = 500;

/**
 * The median time of `work` in milliseconds, after runs that warm up caches and the compiler: at least `warmUps` of
 * them, and as many more as fit in `WARM_UP_MS`.
 */
export async function measure(work, { runs = 7, warmUps = 2 } = {}) {
  const warming = performance.now();
  for (let run = 0; run < warmUps || (warmUps > 0 && performance.now() - warming < WARM_UP_MS); run++) await work();
  const times = [];
  for (let run = 0; run < runs; run++) {
    const start = performance.now();
    await work();
    times.push(performance.now() - start);
  }
  return median(times);
}

let kernels;

/** The time of a loop of bench/kernels/, by its registered name. */
export async function kernel(name, options) {
  const file = (extension) => new URL(`../build/wasm/kernels.${extension}`, import.meta.url);
  kernels ??= await (await import(file("js"))).default({ wasmBinary: readFileSync(file("wasm")) });
  kernels.ccall("kernel_prepare", null, ["string"], [name]);
  return measure(() => kernels._kernel_run(), options);
}
