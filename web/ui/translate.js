// The modules' view of the translation layer, which is a classic script and absent under Node.
// Text put into the document is translated there by itself; `T` is for canvases, dialogs and the tray.

/** A text in one of its senses, "нет|answer": the sense is never shown (i18n.js). */
const SENSE = /\|([a-z]+)$/;

/** The text that a key in a sense shows, and the sense; an empty sense for a plain text. @param {string} text */
export function senseOf(text) {
  const found = SENSE.exec(text);
  return found ? { shown: text.slice(0, found.index), sense: found[1] } : { shown: text, sense: "" };
}

/** @type {(text: string) => string} */
export const T = (text) => globalThis.QuarvelI18n?.tr(text) ?? senseOf(text).shown;

/**
 * `T` for a text that is being built into an element, which may come to stand where nothing is translated; `sense`
 * is the one that the element gives its texts.
 * @type {(text: string, sense?: string) => string}
 */
export const known = (text, sense) => globalThis.QuarvelI18n?.known(text, sense) ?? senseOf(text).shown;

/** The code of the interface language. */
export const language = () => globalThis.QuarvelI18n?.lang ?? "ru";

/** Settles once `T` has its dictionary, or is known to go without one. */
export const translationReady = () => globalThis.QuarvelI18n?.ready ?? Promise.resolve();
