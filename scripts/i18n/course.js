#!/usr/bin/env node
// The translator's tool for the course: see USAGE.

import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { COURSE, loadDocuments, loadOverlay, translatedLines, writeIndex, writeOverlay } from "./course/documents.js";
import { LANGUAGES } from "./lines.js";
import { Worksheet } from "./worksheet.js";

const USAGE = `Run from the project's root. LANG is one of ${LANGUAGES.join(", ")}; DOC is m00 ... m14, glossary or videos.

  scripts/i18n/course.js print LANG DOC    the Russian lines that are not translated yet, numbered
  scripts/i18n/course.js build LANG DOC    reads "NUMBER translation" lines from the standard input, all at once or
                                           in portions, and writes ${COURSE}/LANG/DOC.js when none is left
  scripts/i18n/course.js status LANG       which overlays are current, stale or missing
  scripts/i18n/course.js index LANG        rewrites the language's index from its files

Keep **bold**, and keep each glossary link [1|text] with its number, translating only its text.`;

const root = process.cwd();

function quit(message) {
  console.error(message);
  process.exit(1);
}

async function openWorksheet(lang, name) {
  const documents = await loadDocuments(root);
  const document = documents.get(name) ?? quit(USAGE);
  const knownFor = await translatedLines(root, lang, documents);
  const file = join(root, "build/i18n", lang, `${name}.json`);
  return { document, sheet: new Worksheet(file, document.texts, knownFor(name)) };
}

async function print(lang, name) {
  const { sheet } = await openWorksheet(lang, name);
  sheet.save();
  console.log(sheet.print().join("\n"));
}

async function build(lang, name) {
  const { document, sheet } = await openWorksheet(lang, name);
  const faults = sheet.accept(readFileSync(0, "utf8"));
  sheet.save();
  const left = sheet.print();
  if (faults.length) quit([...faults, `The other lines are kept; ${left.length} left.`].join("\n"));
  if (left.length) {
    console.log([`${name}: ${left.length} lines left`, ...(left.length <= 20 ? left : [])].join("\n"));
    return;
  }
  mkdirSync(join(root, COURSE, lang), { recursive: true });
  writeOverlay(root, lang, name, document.exportsFor(sheet.translation()));
  writeIndex(root, lang);
  sheet.discard();
  console.log(`${COURSE}/${lang}/${name}.js written`);
}

async function status(lang) {
  for (const [name, { src }] of await loadDocuments(root)) {
    const overlay = await loadOverlay(root, lang, name);
    console.log(name, overlay ? (overlay.src === src ? "current" : "stale") : "missing");
  }
}

const COMMANDS = new Map(Object.entries({ print, build, status, index: (lang) => writeIndex(root, lang) }));

const [command, lang, name] = process.argv.slice(2);
if (!COMMANDS.has(command) || !LANGUAGES.includes(lang)) quit(USAGE);
await COMMANDS.get(command)(lang, name);
