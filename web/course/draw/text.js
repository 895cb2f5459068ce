// Text that has to fit a width. It is translated first and measured afterwards, so a picture grows with its language.

import { T } from "../../ui/translate.js";
import { C, txt } from "./shapes.js";

const WIDE = "\\u3000-\\u9fff\\uff00-\\uffef";
const WIDE_CHARACTER = new RegExp(`[${WIDE}]`, "g");
/** A line may break before any of these: a word, or one Chinese character with the marks that cling to it. */
const UNBREAKABLE = new RegExp(` *[（「“]?(?:[${WIDE}]|[^ ${WIDE}]+)[，。、：；？！）」”]*`, "g");
/** The blanks inside "12 500" and "5 %", and before a dash. */
const CLINGING_BLANK = /(?<=\d) (?=\d{3}\b|%)| (?=— )/g;

/** A generous mean width of a character, in font sizes. */
const CHARACTER_WIDTH = 0.56;
/** Over a line as long as the picture is wide, broad and narrow letters even out. */
const LONG_LINE = { from: 500, characterWidth: 0.52 };
const SMALLEST_SIZE = 9;

/** Length in character cells, of which a Chinese character takes two. */
const cells = (/** @type {string} */ text) => text.length + (text.match(WIDE_CHARACTER)?.length ?? 0);

/** @param {string} text */
const piecesOf = (text) => T(text).replace(CLINGING_BLANK, "\u00a0").match(UNBREAKABLE) ?? [];

/** The estimated width of a label once translated. @param {string} text @param {number} size */
export const textWidth = (text, size) => cells(T(text)) * size * CHARACTER_WIDTH;

/** The translated text in lines of at most `max` cells; a longer word is cut. @param {string} text @param {number} max */
export function wrapLines(text, max) {
  const cut = new RegExp(` *[^ ]{1,${Math.max(1, max)}}`, "g");
  const lines = [];
  for (const piece of piecesOf(text).flatMap((word) => word.match(cut) ?? [])) {
    if (lines.length && cells(lines.at(-1) + piece) <= max) lines[lines.length - 1] += piece;
    else lines.push(piece.trimStart());
  }
  return lines;
}

/**
 * Wrapped text whose first baseline is at `y`.
 * @type {(x: number, y: number, text: string, style?: import("./shapes.js").TextStyle & {max?: number, lh?: number}) => string}
 */
export function para(x, y, text, { max = 90, size = 12, color = C.text, lh = 17, ...style } = {}) {
  return wrapLines(text, max)
    .map((row, i) => txt(x, y + i * lh, row, { size, color, ...style }))
    .join("");
}

/** The narrowest measure that takes no more lines than `max` does, so that the last line is not a lone word. @param {string} text @param {number} max @param {number} longestWord */
function evenMeasure(text, max, longestWord) {
  const { length } = wrapLines(text, max);
  let measure = max;
  while (length > 1 && measure > longestWord && wrapLines(text, measure - 1).length === length) measure--;
  return measure;
}

/**
 * Text laid out in a column of that width; the type shrinks rather than break a word.
 * `at(x, top)` draws it with the column's top left corner there.
 * @param {string} text
 * @param {number} width
 * @param {import("./shapes.js").TextStyle} [style]
 */
export function textBlock(text, width, { size: wanted = 12, anchor = "start", ...style } = {}) {
  const longestWord = Math.max(1, ...piecesOf(text).map((piece) => cells(piece.trim())));
  const size = Math.max(SMALLEST_SIZE, Math.min(wanted, width / (longestWord + 0.5) / CHARACTER_WIDTH));
  const room = Math.floor(width / size / (width < LONG_LINE.from ? CHARACTER_WIDTH : LONG_LINE.characterWidth));
  const max = anchor === "middle" ? evenMeasure(text, room, longestWord) : room;
  const lh = Math.round(size * 1.36);
  const indent = { start: 0, middle: width / 2, end: width }[anchor] ?? 0;
  return {
    height: wrapLines(text, max).length * lh,
    /** @type {(x: number, top: number) => string} */
    at: (x, top) => para(x + indent, top + size, text, { max, size, lh, anchor, ...style }),
  };
}
