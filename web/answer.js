// An answer of the calculation layer on its way from the worker to the page: the bytes of its JSON text and, set
// apart from it, the doubles of its long numeric columns with the places where they stand. All of it moves between
// threads without a copy, and the text is read once, where the answer is used.

const decoder = new TextDecoder();

/**
 * text: the answer's JSON, in which each column set apart stands as null; places: where each column stands, as a
 * list of member names and indices from the top; columns: their doubles, in the same order.
 * @typedef {{text: ArrayBuffer, places: (string | number)[][], columns: ArrayBuffer[]}} PackedAnswer
 */

/**
 * The buffers that go with a packed answer instead of being copied.
 * @param {PackedAnswer} packed
 * @returns {ArrayBuffer[]}
 */
export const buffersOf = (packed) => [packed.text, ...packed.columns];

/**
 * The answer itself: each column is put back in its place as a `Float64Array` of its own, which holds the very
 * doubles that the text would have given.
 * @param {PackedAnswer} packed
 */
export function unpack({ text, places, columns }) {
  /** @type {any} */
  const top = { answer: JSON.parse(decoder.decode(text)) };
  for (const [index, path] of places.entries()) {
    let owner = top;
    /** @type {string | number} */
    let name = "answer";
    for (const next of path) [owner, name] = [owner[name], next];
    owner[name] = new Float64Array(columns[index]);
  }
  return top.answer;
}
