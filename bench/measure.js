import { readFileSync } from "node:fs";

/**
 * One line of the table.
 * @typedef {{name: string, ms: number, targetU?: number | null, targetMs?: number}} Row
 */

/** @param {number[]} times */
export const median = (times) => times.toSorted((a, b) => a - b)[times.length >> 1];

/** The median time of `work` in milliseconds, after runs that warm up caches and the compiler. */
export async function measure(work, { runs = 7, warmUps = 2 } = {}) {
  const times = [];
  for (let run = -warmUps; run < runs; run++) {
    const start = performance.now();
    await work();
    if (run >= 0) times.push(performance.now() - start);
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
