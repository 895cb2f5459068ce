import m00 from "./m00.js";
import m01 from "./m01.js";
import m02 from "./m02.js";
import m03 from "./m03.js";
import m04 from "./m04.js";
import m05 from "./m05.js";
import m06 from "./m06.js";
import m07 from "./m07.js";
import m08 from "./m08.js";
import m09 from "./m09.js";
import m10 from "./m10.js";
import m11 from "./m11.js";
import m12 from "./m12.js";
import m13 from "./m13.js";
import m14 from "./m14.js";

/**
 * The course is pure data. Fields called markup may hold paragraphs (blank lines), list items ("- "), **bold** and
 * glossary links ([[term]] or [[term|shown text]]).
 *
 * @typedef {Record<string, unknown>} Args
 * @typedef {{type: "text", text: string}} TextBlock
 * @typedef {{type: "figure", fig: string, args?: Args, caption?: string}} FigureBlock
 * @typedef {{type: "anim", fig: string, steps: {args: Args, caption: string}[]}} AnimBlock
 * @typedef {{type: "quiz", q: string, options: string[], answer: number, explain: string}} QuizBlock
 * @typedef {{type: "measured", text: string, source?: string, refs?: string[]}} MeasuredBlock
 * @typedef {{type: "try", label: string, stage: string, sub?: string, strategy?: string, symbol?: string}} TryBlock
 * @typedef {{type: "checked", date: string, sources: [title: string, address: string][]}} CheckedBlock
 * @typedef {{type: "sim", sim: string, args?: Args}} SimBlock
 * @typedef {TextBlock | FigureBlock | AnimBlock | QuizBlock | MeasuredBlock | TryBlock | CheckedBlock | SimBlock} Block
 */

/**
 * @typedef {object} Lesson
 * @property {string} id The module's id, a dash and the lesson's number from 1.
 * @property {string} title
 * @property {number} minutes Reading time, figures and simulators included.
 * @property {Block[]} blocks A block's position keys saved quiz answers and translations: reorder with care.
 */

/**
 * @typedef {object} CourseModule
 * @property {string} id "m" and two digits, as the file is named.
 * @property {string} title
 * @property {string[]} summary The three main points, without markup.
 * @property {Lesson[]} lessons
 */

/**
 * The modules in reading order: a module's position is its number.
 * @type {CourseModule[]}
 */
export const MODULES = [m00, m01, m02, m03, m04, m05, m06, m07, m08, m09, m10, m11, m12, m13, m14];

/** No lesson stores a "video" block: the reader builds it from the module's video script. */
export const BLOCK_TYPES = ["text", "figure", "anim", "quiz", "measured", "try", "checked", "video", "sim"];
