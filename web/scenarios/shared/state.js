// What the guided mode remembers: across restarts, and for as long as one scenario stays open.

import { readRecord, writeText } from "../../ui/storage.js";
import { restoreState } from "../logic/stored.js";

const KEY = "quarvel.scenario";

/** @type {ReturnType<typeof import("../../ui/work.js").workBridge>} The stages, which do the scenarios' work. */
export let work;

/** @type {import("../logic/stored.js").ScenarioState} */
export let state;

export const strategies = () => work.meta().strategies;

/** @param {typeof work} bridge */
export function loadState(bridge) {
  work = bridge;
  state = restoreState(readRecord(KEY), strategies());
}

export const save = () => writeText(KEY, JSON.stringify(state));

/** @type {WeakMap<object, Record<string, any>>} */
const memories = new WeakMap();

/** What a scenario keeps without storing it. Opening another scenario, or a reload, forgets it. @param {object} active */
export function memoryOf(active) {
  const memory = memories.get(active) ?? {};
  memories.set(active, memory);
  return memory;
}
