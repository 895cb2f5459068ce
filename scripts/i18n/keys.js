// The dictionaries' keys: every Russian text in the sources of the page, the calculation layer and the shell.
// The course's own words are not among them; they are translated by overlays.

import { readFileSync } from "node:fs";
import { extname, join } from "node:path";
import ts from "typescript";
import { filesBelow, ROOT } from "../site/files.js";
import { hasRussian, LANGUAGES } from "./lines.js";

const FOLDERS = ["web", "lib", "src", "scripts/site"];
const NOT_KEYS = new RegExp(`^web/(i18n|course/(m\\d\\d\\.js|glossary/|videos/|(${LANGUAGES.join("|")})/))`);
/** A literal on a line with this comment is compared or searched for, never shown. */
const NOT_SHOWN = "// not shown";

const isShown = (source, offset) => !source.slice(offset).split("\n", 1)[0].includes(NOT_SHOWN);

/** String literals as they are, and templates with "{0}", "{1}" in place of their values. */
function scriptTexts(source) {
  const texts = [];
  const visit = (node) => {
    if (ts.isStringLiteralLike(node) && isShown(source, node.end)) texts.push(node.text);
    if (ts.isTemplateExpression(node)) {
      texts.push(node.head.text + node.templateSpans.map((span, index) => `{${index}}${span.literal.text}`).join(""));
    }
    ts.forEachChild(node, visit);
  };
  visit(ts.createSourceFile("source.js", source, ts.ScriptTarget.Latest));
  return texts;
}

const CPP_LITERAL = /R"(\w*)\(([\s\S]*?)\)\1"|"((?:[^"\\\n]|\\.)*)"/g;
const CPP_TOKEN =
  /\/\/.*|\/\*[\s\S]*?\*\/|(?<![\dA-F])'(?:[^'\\]|\\.)+'|((?:(?:R"(\w*)\([\s\S]*?\)\2"|"(?:[^"\\\n]|\\.)*")\s*)+)/g;

/** String literals, with neighbouring ones joined as the compiler joins them. */
function cppTexts(source) {
  const textOf = ([, , raw, escaped]) => raw ?? JSON.parse(`"${escaped.replaceAll("\\'", "'")}"`);
  return [...source.matchAll(CPP_TOKEN)]
    .filter(({ 1: literals, index }) => literals && hasRussian(literals) && isShown(source, index))
    .map(([literals]) => [...literals.matchAll(CPP_LITERAL)].map(textOf).join(""));
}

const ENTITIES = { amp: "&", lt: "<", gt: ">", quot: '"', nbsp: " " };

/** Text nodes and the attributes that the page translates. */
function htmlTexts(source) {
  const markup = source.replace(/<!--[\s\S]*?-->/g, "");
  const attributes = [...markup.matchAll(/\s(?:title|placeholder|aria-label|label)="([^"]*)"/g)].map(
    ([, text]) => text,
  );
  return [...markup.split(/<[^>]*>/), ...attributes].map((text) =>
    text.replace(/&(\w+);/g, (_, name) => ENTITIES[name]),
  );
}

const jsonTexts = (value) =>
  typeof value === "object" ? Object.values(value ?? {}).flatMap(jsonTexts) : [String(value)];

const READERS = new Map([
  [".js", scriptTexts],
  [".cpp", cppTexts],
  [".h", cppTexts],
  [".html", htmlTexts],
  [".json", (source) => jsonTexts(JSON.parse(source))],
]);

/** The keys in a source file's text. @type {(path: string, source: string) => string[]} */
export function keysIn(path, source) {
  const texts = hasRussian(source) ? (READERS.get(extname(path))?.(source) ?? []) : [];
  return texts.filter(hasRussian).map((text) => text.replace(/\s+/g, " ").trim());
}

/** Every key, with the file that it first stands in. @returns {Map<string, string>} */
export function collectKeys() {
  const paths = FOLDERS.flatMap((folder) => filesBelow(join(ROOT, folder)).map((path) => `${folder}/${path}`));
  const keys = new Map();
  for (const path of paths.filter((candidate) => !NOT_KEYS.test(candidate))) {
    for (const key of keysIn(path, readFileSync(join(ROOT, path), "utf8"))) if (!keys.has(key)) keys.set(key, path);
  }
  return keys;
}
