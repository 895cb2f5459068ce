import assert from "node:assert/strict";

/** Each row is [what, got, expected]; a number must agree with the expected one to its last written digit. */
export function assertFigures(rows) {
  for (const [what, got, expected] of rows) {
    const decimals = Math.max(3, String(expected).split(".")[1]?.length ?? 0);
    assert.ok(Math.abs(got - expected) <= 0.5 * 10 ** -decimals, `${what}: ${got} is not ${expected}`);
  }
}
