/** @typedef {[term: string, definition: string]} Term */

/**
 * The course's terms, each defined once, in the file of the module that introduces it. The Russian term is the key
 * that glossary links use in every language.
 * @type {Term[]}
 */
export const COURSE_TERMS = [];
