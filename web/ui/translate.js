// The modules' view of the translation layer, which is a classic script and absent under Node.
// Text put into the document is translated there by itself; `T` is for canvases, dialogs and the tray.

/** @type {(text: string) => string} */
export const T = (text) => globalThis.QuarvelI18n?.tr(text) ?? text;

/** `T` for a text that is being built into an element, which may come to stand where nothing is translated. */
export const known = (/** @type {string} */ text) => globalThis.QuarvelI18n?.known(text) ?? text;

/** The code of the interface language. */
export const language = () => globalThis.QuarvelI18n?.lang ?? "ru";

/** Settles once `T` has its dictionary, or is known to go without one. */
export const translationReady = () => globalThis.QuarvelI18n?.ready ?? Promise.resolve();
