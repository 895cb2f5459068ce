// News between the views, so that a stage need not know who depends on it.

/**
 * @typedef {"stage" | "form" | "exchange" | "coinList" | "coins" | "stateSeen" | "journal" | "journalRead" | "sessions"} Topic
 * - stage: a stage or one of its panes was opened; the listener gets the stage's name
 * - form: a field of the check form or of the general settings changed; it gets the field's id
 * - exchange: another exchange was chosen
 * - coinList: a coin was added or removed
 * - coins: the picked coins or their facts changed
 * - stateSeen: the market state showed its rows
 * - journal, sessions: that list was loaded (the journal's counts and newest entries)
 * - journalRead: the whole journal was read for a view that waited for it
 */

/** @type {Map<Topic, ((detail: any) => unknown)[]>} */
const listeners = new Map();

/** @type {(topic: Topic, listener: (detail: any) => unknown) => void} */
export function on(topic, listener) {
  listeners.set(topic, [...(listeners.get(topic) ?? []), listener]);
}

/** @type {(topic: Topic, detail?: unknown) => void} */
export function emit(topic, detail) {
  for (const listener of listeners.get(topic) ?? []) listener(detail);
}
