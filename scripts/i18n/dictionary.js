#!/usr/bin/env node
// The translator's tool for the interface dictionaries: see USAGE.

import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { ROOT, writeIfChanged } from "../site/files.js";
import { collectKeys } from "./keys.js";
import { LANGUAGES } from "./lines.js";
import { Worksheet } from "./worksheet.js";

const USAGE = `LANG is one of ${LANGUAGES.join(", ")}.

  scripts/i18n/dictionary.js print LANG    the Russian texts without a translation, numbered, under their files
  scripts/i18n/dictionary.js build LANG    reads "NUMBER translation" lines from the standard input, in any portions,
                                           adds them to web/i18n/LANG.json and drops the keys that nothing uses

Keep every placeholder {0}, in any order, and each glossary link [1|text] with its number.`;

const [command, lang] = process.argv.slice(2);
if (!["print", "build"].includes(command) || !LANGUAGES.includes(lang)) {
  console.error(USAGE);
  process.exit(1);
}

const keys = collectKeys();
const file = join(ROOT, "web/i18n", `${lang}.json`);
const known = new Map(existsSync(file) ? Object.entries(JSON.parse(readFileSync(file, "utf8"))) : []);
const sheet = new Worksheet(join(ROOT, "build/i18n", lang, "dictionary.json"), [...keys.keys()], known);

function print() {
  const places = sheet.pending().map((key) => keys.get(key));
  const rows = sheet.print().map((row, i) => (places[i] === places[i - 1] ? row : `# ${places[i]}\n${row}`));
  console.log(rows.join("\n"));
}

function build() {
  const faults = sheet.accept(readFileSync(0, "utf8"));
  for (const [key, text] of sheet.done) known.set(key, text);
  sheet.done.clear();
  const entries = [...keys.keys()].filter((key) => known.has(key)).map((key) => [key, known.get(key)]);
  writeIfChanged(file, `${JSON.stringify(Object.fromEntries(entries), null, 1)}\n`);
  console.log([...faults, `${keys.size - entries.length} of ${keys.size} texts left`].join("\n"));
  if (faults.length) process.exitCode = 1;
}

if (command === "print") print();
else build();
sheet.save();
