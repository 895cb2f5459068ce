import m00 from "./videos/m00.js";
import m01 from "./videos/m01.js";
import m02 from "./videos/m02.js";
import m03 from "./videos/m03.js";
import m04 from "./videos/m04.js";
import m05 from "./videos/m05.js";
import m06 from "./videos/m06.js";
import m07 from "./videos/m07.js";
import m08 from "./videos/m08.js";
import m09 from "./videos/m09.js";
import m10 from "./videos/m10.js";
import m11 from "./videos/m11.js";
import m12 from "./videos/m12.js";
import m13 from "./videos/m13.js";
import m14 from "./videos/m14.js";

/**
 * A scene shows exactly one frame: `title`, `fig`, `app`, `points` or `end`.
 *
 * @typedef {object} VideoScene
 * @property {string} t The spoken line, also the subtitle and the transcript: no markup, numbers written as words.
 * @property {string} [say] Another text for the speech synthesiser, never translated.
 * @property {string} [head] The heading above the frame.
 * @property {string} [kicker] The label of a list card.
 * @property {string[]} [points] The items of a list card.
 * @property {boolean} [title] The module's title card.
 * @property {boolean} [end] The module's summary card.
 * @property {string} [fig] A course figure, drawn with `args`.
 * @property {Record<string, unknown>} [args]
 * @property {{mode?: string, stage?: string, sub?: string, lesson?: string, scroll?: string}} [app] A program screen.
 */

/**
 * @typedef {object} VideoScript
 * @property {number[]} lessons For each scene, the number (from 1) of the lesson it belongs to.
 * @property {VideoScene[]} scenes
 * @property {string} [voice]
 */

/**
 * The video scripts by module id.
 * @type {Record<string, VideoScript>}
 */
export const VIDEOS = { m00, m01, m02, m03, m04, m05, m06, m07, m08, m09, m10, m11, m12, m13, m14 };
