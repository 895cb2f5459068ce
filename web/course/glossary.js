import m00 from "./glossary/m00.js";
import m01 from "./glossary/m01.js";
import m02 from "./glossary/m02.js";
import m03 from "./glossary/m03.js";
import m04 from "./glossary/m04.js";
import m05 from "./glossary/m05.js";
import m06 from "./glossary/m06.js";
import m07 from "./glossary/m07.js";
import m08 from "./glossary/m08.js";
import m09 from "./glossary/m09.js";
import m10 from "./glossary/m10.js";
import m11 from "./glossary/m11.js";
import m12 from "./glossary/m12.js";
import m13 from "./glossary/m13.js";
import m14 from "./glossary/m14.js";

/** @typedef {[term: string, definition: string]} Term */

/**
 * The course's terms, each defined once, in the file of the module that introduces it. The Russian term is the key
 * that glossary links use in every language.
 * @type {Term[]}
 */
export const COURSE_TERMS = [m00, m01, m02, m03, m04, m05, m06, m07, m08, m09, m10, m11, m12, m13, m14].flat();
