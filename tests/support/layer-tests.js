// What the tests of the calculation layer share.
import assert from "node:assert/strict";
import { startLayer } from "./layer.js";

/** 2025-06-15 12:30 UTC */
export const NOW = 1_749_990_600;

/** A layer that is closed with the test, its clock stopped at `NOW` unless the options say otherwise. */
export async function layerFor(t, options) {
  const layer = await startLayer({ now: NOW, ...options });
  t.after(() => layer.close());
  return layer;
}

export function near(got, expected, tolerance = 1e-9) {
  assert.ok(Math.abs(got - expected) <= tolerance, `${got} is not within ${tolerance} of ${expected}`);
}
