#!/usr/bin/env node
// Checks that includes and imports point one way. Prints every one that points the wrong way and fails on any.
//
// lib/  a folder includes only itself and the folders below it:
//       wasm → service → sync → records → analysis, bots → engine → market → support.
//       reference (the data compiled into the layer) stands on support alone, beside market.
// src/  nothing outside src/platform/ includes a GTK, GLib, WebKit or POSIX header, and nothing in lib/ does.
// web/  lib/ and sim/ are below everything that draws: they import only themselves and config.js.
//       ui/ is below scenarios/, course/ and assistant/: it starts them only on demand, through import().
//       Of those three only assistant/ reads another, the course, whose lessons it serves.
// A JSDoc type reference is not an import: it names a shape and loads nothing.

import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, normalize, sep } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");

/** @param {string} folder @param {RegExp} wanted @returns {string[]} paths relative to the root, with "/" */
function filesIn(folder, wanted) {
  const found = [];
  const walk = (dir) => {
    for (const entry of readdirSync(join(root, dir), { withFileTypes: true })) {
      const path = `${dir}/${entry.name}`;
      if (entry.isDirectory()) walk(path);
      else if (wanted.test(entry.name)) found.push(path);
    }
  };
  walk(folder);
  return found.sort();
}

/** @param {string} file @returns {{line: number, target: string, system: boolean}[]} */
function includesOf(file) {
  return readFileSync(join(root, file), "utf8")
    .split("\n")
    .flatMap((text, i) => {
      const match = /^\s*#\s*include\s*([<"])([^>"]+)[>"]/.exec(text);
      return match ? [{ line: i + 1, target: match[2], system: match[1] === "<" }] : [];
    });
}

const LIB_RANK = new Map([
  ["support", 0],
  ["market", 1],
  ["reference", 1],
  ["engine", 2],
  ["analysis", 3],
  ["bots", 3],
  ["records", 4],
  ["sync", 5],
  ["service", 6],
  ["wasm", 7],
]);

const PLATFORM_HEADER =
  /^(gtk|gdk|gdk-pixbuf|gio|glib|gobject|webkit2|jsc|libsoup|libsecret|libdbusmenu-glib|sys|netinet|arpa)\/|^(glib|glib-unix|gio-unix|unistd|fcntl|pthread|dlfcn|poll|dirent|pwd|grp|termios|spawn|netdb|syslog|sched|semaphore|libgen|strings|signal)\.h$/;

/** @returns {string[]} */
function libProblems() {
  const problems = [];
  for (const file of filesIn("lib", /\.(cpp|h)$/)) {
    const folder = file.split("/")[1];
    const rank = LIB_RANK.get(folder);
    if (rank === undefined) {
      problems.push(`${file}: lib/${folder}/ has no place in the order of the layer's folders`);
      continue;
    }
    for (const { line, target, system } of includesOf(file)) {
      if (system) continue;
      const slash = target.indexOf("/");
      if (slash < 0) continue; // a neighbour, or a header generated for the whole layer (config.h)
      const to = target.slice(0, slash);
      const toRank = LIB_RANK.get(to);
      if (to === folder) continue;
      if (toRank === undefined) problems.push(`${file}:${line}: includes "${target}", which is outside the layer`);
      else if (toRank >= rank)
        problems.push(`${file}:${line}: lib/${folder}/ includes "${target}", which is not below it`);
    }
  }
  return problems;
}

/** @returns {string[]} */
function platformProblems() {
  const problems = [];
  for (const file of [...filesIn("src", /\.(cpp|h)$/), ...filesIn("lib", /\.(cpp|h)$/)]) {
    if (file.startsWith("src/platform/")) continue;
    for (const { line, target } of includesOf(file)) {
      if (PLATFORM_HEADER.test(target)) {
        problems.push(`${file}:${line}: includes <${target}>, which only src/platform/ may include`);
      }
    }
  }
  return problems;
}

/** Code without its comments, with every line where it was, so that a JSDoc type is not read as an import. */
const withoutComments = (text) =>
  text.replace(/\/\*[\s\S]*?\*\/|(?<![:"'`\\])\/\/[^\n]*/g, (comment) => comment.replace(/[^\n]/g, " "));

/** @param {string} file @returns {{line: number, target: string, lazy: boolean}[]} targets relative to the root */
function importsOf(file) {
  const code = withoutComments(readFileSync(join(root, file), "utf8"));
  const found = [];
  const pattern =
    /\b(?:import|export)\s[^;]*?\bfrom\s*["']([^"']+)["']|\bimport\s*["']([^"']+)["']|\bimport\(\s*["'`]([^"'`]+)["'`]/g;
  for (const match of code.matchAll(pattern)) {
    const target = match[1] ?? match[2] ?? match[3];
    if (!target.startsWith(".")) continue;
    const resolved = normalize(join(dirname(file), target.replace(/\$\{[^}]*\}/g, "_")))
      .split(sep)
      .join("/");
    found.push({ line: code.slice(0, match.index).split("\n").length, target: resolved, lazy: match[3] !== undefined });
  }
  return found;
}

/** The part of the page a file belongs to: its first folder under web/, or "" for the files at the top. */
const partOf = (path) => {
  const [, first, ...rest] = path.split("/");
  return rest.length ? first : "";
};

/**
 * What each part may import beside itself. `lazy` parts it may only start on demand; `except` names the single files
 * that may reach further, with why.
 * @type {Map<string, {may: string[], lazy?: string[], except?: {from: string, to: string, why: string}[]}>}
 */
const WEB_RULES = new Map([
  ["lib", { may: ["config.js"] }],
  ["sim", { may: ["config.js"] }],
  [
    "ui",
    {
      may: ["", "lib", "sim", "i18n"],
      lazy: ["scenarios", "assistant", "course"],
      except: [
        {
          from: "web/ui/terms.js",
          to: "web/course/glossary.js",
          why: "the course's glossary is the data behind every term button of the interface",
        },
      ],
    },
  ],
  ["course", { may: ["", "lib", "sim", "ui", "i18n"] }],
  ["scenarios", { may: ["", "lib", "sim", "ui", "i18n"] }],
  ["assistant", { may: ["", "lib", "sim", "ui", "i18n", "course"] }],
]);

/** @returns {string[]} */
function webProblems() {
  const problems = [];
  for (const file of filesIn("web", /\.js$/)) {
    const rule = WEB_RULES.get(partOf(file));
    if (!rule) continue;
    for (const { line, target, lazy } of importsOf(file)) {
      const to = partOf(target);
      if (to === partOf(file) || !target.startsWith("web/")) continue;
      const allowed =
        rule.may.includes(to) ||
        (to === "" && rule.may.includes(target.slice("web/".length))) ||
        (lazy && rule.lazy?.includes(to)) ||
        rule.except?.some((e) => e.from === file && e.to === target);
      if (!allowed) problems.push(`${file}:${line}: web/${partOf(file)}/ imports ${target}, which is not below it`);
    }
  }
  return problems;
}

const problems = [...libProblems(), ...platformProblems(), ...webProblems()];
for (const problem of problems) console.error(problem);
if (problems.length) {
  console.error(`${problems.length} include(s) or import(s) point the wrong way`);
  process.exit(1);
}
