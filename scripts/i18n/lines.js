// A text is translated line by line: a paragraph or a list item at a time. The tool, not the translator,
// puts the lines back together and restores the glossary keys, so neither can be damaged.

export const LANGUAGES = ["en", "es", "pt", "zh"];

const ITEM = "- ";
const LINK = /\[\[([^\]|]+)(?:\|([^\]]+))?\]\]/g;
const NUMBERED_LINK = /\[(\d+)\|([^\]]+)\]/g;

export const hasRussian = (text) => /[А-яЁё]/.test(text);

/** Rebuilds a text with each of its lines passed through `change`. */
function mapLinesOfText(text, change) {
  const paragraphs = text.split(/\n\s*\n/).map((paragraph) => {
    const rows = paragraph.split("\n").map((row) => row.trim());
    const lead = rows.filter((row) => row && !row.startsWith(ITEM)).join(" ");
    const items = rows.filter((row) => row.startsWith(ITEM)).map((row) => row.slice(ITEM.length));
    return [...(lead ? [change(lead)] : []), ...items.map((item) => ITEM + change(item))].join("\n");
  });
  return paragraphs.filter(Boolean).join("\n\n");
}

/** The same tree of records, lists and texts, with every line passed through `change`. */
export function mapLines(tree, change) {
  if (typeof tree === "string") return mapLinesOfText(tree, change);
  if (Array.isArray(tree)) return tree.map((branch) => mapLines(branch, change));
  return tree && Object.fromEntries(Object.entries(tree).map(([key, branch]) => [key, mapLines(branch, change)]));
}

export function linesOf(tree) {
  const lines = [];
  mapLines(tree, (line) => {
    lines.push(line);
    return line;
  });
  return lines;
}

/** The [Russian line, translated line] pairs of a tree and its translation, wherever their shapes agree. */
export function pairLines(source, translation) {
  if (!source || !translation) return [];
  if (typeof source !== "string") return Object.keys(source).flatMap((key) => pairLines(source[key], translation[key]));
  const [from, to] = [linesOf(source), linesOf(translation)];
  return from.length === to.length ? from.map((line, i) => [line, to[i]]) : [];
}

/** A line as the translator sees it: glossary links become "[1|shown text]", "[2|shown text]". */
export function numberLinks(line) {
  let number = 0;
  return line.replace(LINK, (_, key, shown) => `[${++number}|${shown ?? key}]`);
}

export const placeholdersOf = (line) => [...new Set(line.match(/\{\d+\}/g))].sort().join("");

export const linkKeys = (line) => [...line.matchAll(LINK)].map(([, key]) => key);

/** The translator's line with the links of its Russian source put back. */
export function restoreLinks(source, line) {
  const keys = linkKeys(source);
  return line.replace(NUMBERED_LINK, (_, number, shown) => `[[${keys[number - 1]}|${shown}]]`);
}

/** What is wrong with a translator's line, or null. */
export function faultOf(source, line) {
  const used = [...line.matchAll(NUMBERED_LINK)].map(([, number]) => Number(number)).sort((a, b) => a - b);
  const wanted = linkKeys(source).map((_, i) => i + 1);
  if (!line) return "it is empty";
  if (hasRussian(line)) return "it holds Russian letters";
  if (line.includes("[[") || used.join() !== wanted.join()) {
    return `it must hold each of its ${wanted.length} links once, as [number|text]`;
  }
  if (placeholdersOf(line) !== placeholdersOf(source)) return `its placeholders must be "${placeholdersOf(source)}"`;
  if (line.split("**").length % 2 === 0) return "a ** is left open";
  if (line.startsWith(ITEM)) return `it must not start with "${ITEM}"`;
  // Lines that slipped against their numbers show up as wildly different lengths.
  if (source.length > 120 && line.length < source.length / 8) return "it is far too short for its source";
  if (line.length > 4 * source.length + 40) return "it is far too long for its source";
  return null;
}
