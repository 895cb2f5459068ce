// The forms that the interface and the assistant server both write: a missing number as a dash, a date of unix
// seconds, and a text with its glossary markup taken out. Nothing here knows the document.

/** @typedef {number | null | undefined} Figure */

export const DASH = "—";

/** @type {(show: (x: number) => string) => (x: Figure) => string} */
export const orDash = (show) => (x) => (typeof x === "number" && Number.isFinite(x) ? show(x) : DASH);

/** The UTC date of unix seconds. */
export const date = orDash((t) => new Date(t * 1000).toISOString().slice(0, 10));

/** A glossary term, "[[key]]" or "[[key|shown text]]". */
export const TERM_RE = /\[\[([^\]|]+)(?:\|([^\]]+))?\]\]/g;
export const BOLD_RE = /\*\*(.+?)\*\*/g;

/** The text as it is shown, for places where a button may not stand and for search. @param {string} text */
export const stripTerms = (text) => text.replace(BOLD_RE, "$1").replace(TERM_RE, (_, key, shown) => shown ?? key);
