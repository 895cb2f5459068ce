// A toy block chain: proof of work is a hash that starts with enough zeros.

import { sha256 } from "./sha256.js";

export { sha256 };

/** @typedef {{index: number, prev: string, data: string, nonce?: number | null, hash?: string | null}} Block */

/** @param {Block} block */
export const blockHash = ({ index, prev, data, nonce }) => sha256([index, prev, data, nonce].join("|"));

/** @param {string} hash @param {number} zeros */
export const meetsTarget = (hash, zeros) => hash.startsWith("0".repeat(zeros));

/** @param {number} zeros */
export const expectedTries = (zeros) => 16 ** zeros;

/** Finds the first nonce from `from` whose hash meets the target. @param {Block} block @param {number} zeros */
export function mine(block, zeros, { from = 0, maxTries = 3e6 } = {}) {
  for (let tries = 1; tries <= maxTries; tries++) {
    const nonce = from + tries - 1;
    const hash = blockHash({ ...block, nonce });
    if (meetsTarget(hash, zeros)) return { nonce, hash, tries, found: true };
  }
  return { nonce: null, hash: null, tries: maxTries, found: false };
}

/** The block with a nonce and a hash that fit its present contents. @param {Block} block @param {number} zeros */
export function sealed(block, zeros) {
  const { nonce, hash } = mine(block, zeros);
  return { ...block, nonce, hash };
}

/** @param {string[]} datas @param {number} zeros @returns {Block[]} */
export function buildChain(datas, zeros) {
  /** @type {Block[]} */
  const chain = [];
  for (const [index, data] of datas.entries()) {
    chain.push(sealed({ index, prev: chain.at(-1)?.hash ?? "0".repeat(64), data }, zeros));
  }
  return chain;
}

/**
 * A status per block: "hash" when its own hash is wrong, "link" when it rests on a changed or bad block.
 * @param {Block[]} chain
 * @param {number} zeros
 * @returns {("ok" | "hash" | "link")[]}
 */
export function checkChain(chain, zeros) {
  let broken = false;
  return chain.map((block, i) => {
    const hash = blockHash(block);
    const hashFails = hash !== block.hash || !meetsTarget(hash, zeros);
    broken ||= hashFails || (i > 0 && block.prev !== chain[i - 1].hash);
    if (hashFails) return "hash";
    return broken ? "link" : "ok";
  });
}
