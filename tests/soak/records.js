// What must hold of a data folder after any fault: every record reads, and none was kept aside as damaged.
import assert from "node:assert/strict";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

/** The files of the data folder and of its cache, by key ("journal.json", "cache/…"). */
export function storedFiles(dataDir) {
  const inFolder = (folder, prefix) =>
    existsSync(folder)
      ? readdirSync(folder, { withFileTypes: true })
          .filter((entry) => entry.isFile())
          .map((entry) => prefix + entry.name)
      : [];
  return [...inFolder(dataDir, ""), ...inFolder(join(dataDir, "cache"), "cache/")];
}

/**
 * The journal as the program reads it: its record, then the lines of its log that the record does not hold yet (it
 * holds them between the two writes of a fold).
 */
export function storedJournal(dataDir) {
  const read = (key) => (existsSync(join(dataDir, key)) ? readFileSync(join(dataDir, key), "utf8") : "");
  const whole = JSON.parse(read("journal.json") || "[]");
  const held = new Set(whole.map((entry) => JSON.stringify(entry)));
  const lines = read("journal-log.jsonl").split("\n").slice(0, -1);
  return [...whole, ...lines.map((line) => JSON.parse(line)).filter((entry) => !held.has(JSON.stringify(entry)))];
}

/** Asserts that each record and each log line parses, and answers the parsed records by key. */
export function assertRecordsRead(dataDir) {
  const files = storedFiles(dataDir);
  assert.deepEqual(
    files.filter((key) => key.includes(".damaged")),
    [],
    "a record was kept aside as damaged",
  );
  const records = new Map();
  for (const key of files) {
    const text = readFileSync(join(dataDir, key), "utf8");
    if (key.endsWith(".json")) {
      assert.doesNotThrow(() => records.set(key, JSON.parse(text)), `${key} does not parse`);
    } else if (key.endsWith(".jsonl")) {
      for (const line of text.split("\n").slice(0, -1)) assert.doesNotThrow(() => JSON.parse(line), `${key}: ${line}`);
      assert.ok(text === "" || text.endsWith("\n"), `${key} ends in the middle of a line`);
    }
  }
  return records;
}
