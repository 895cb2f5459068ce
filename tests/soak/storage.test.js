// A data folder that fills up or turns read-only under the real program: a check that fails says why, the records
// already stored are left as they were, and once there is room again the program goes on and forgets nothing.
//
// The folder is a small file system of its own. Mounting one takes root, which also ignores file modes; without root
// only a folder without write permission can be made, and a full disk cannot.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { chmodSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { openDesktop } from "../support/desktop.js";
import { startStandIn } from "../support/standin.js";
import { checkFromForm } from "./form.js";
import { assertRecordsRead, storedFiles, storedJournal } from "./records.js";

const isRoot = process.getuid?.() === 0;

/** Makes `folder` a file system of a few megabytes; answers why it cannot, or a function that undoes it. */
function mountSmallFolder(folder) {
  if (!isRoot) return { cannot: "mounting a file system takes root" };
  try {
    execFileSync("mount", ["-t", "tmpfs", "-o", "size=4m,mode=0755", "tmpfs", folder], { stdio: "pipe" });
  } catch (failure) {
    return { cannot: `tmpfs cannot be mounted here: ${String(failure.stderr).trim()}` };
  }
  return { unmount: () => execFileSync("umount", ["--lazy", folder]) };
}

/** Fills the file system of `folder` to the last byte. Answers how to make room again. */
function fill(folder) {
  const filler = join(folder, "filler");
  const chunk = Buffer.alloc(64 * 1024, 1);
  let written = Buffer.alloc(0);
  try {
    for (;;) {
      written = Buffer.concat([written, chunk]);
      writeFileSync(filler, written);
    }
  } catch (failure) {
    if (failure.code !== "ENOSPC") throw failure;
  }
  // The last write failed part way, so whole pages may still be left: take them with smaller ones.
  for (let size = 32 * 1024; size >= 1; size = Math.floor(size / 2)) {
    try {
      for (;;) writeFileSync(filler, Buffer.alloc(size), { flag: "a" });
    } catch (failure) {
      if (failure.code !== "ENOSPC") throw failure;
    }
  }
  return () => rmSync(filler);
}

const FAULTS = [
  {
    name: "a full disk",
    needs: "mount",
    message: "No space left on device",
    // A file's last page has room beyond its end, so a line appended to a log may still fit: it is then stored.
    appendsMayFit: true,
    make: (dataDir) => fill(dataDir),
  },
  {
    name: "a read-only data folder",
    needs: isRoot ? "mount" : "chmod",
    message: isRoot ? "Read-only file system" : "Permission denied",
    make(dataDir) {
      if (isRoot) {
        execFileSync("mount", ["-o", "remount,ro", dataDir]);
        return () => execFileSync("mount", ["-o", "remount,rw", dataDir]);
      }
      const setMode = (mode) => {
        for (const folder of [dataDir, join(dataDir, "cache")]) chmodSync(folder, mode);
      };
      setMode(0o555);
      return () => setMode(0o755);
    },
  },
];

const texts = (dataDir) => new Map(storedFiles(dataDir).map((key) => [key, readFileSync(join(dataDir, key), "utf8")]));

for (const fault of FAULTS) {
  test(`${fault.name}: each write that fails says why, and nothing stored is lost`, async (t) => {
    const standIn = await startStandIn();
    const app = await openDesktop({ env: standIn.env });
    mkdirSync(app.dataDir, { recursive: true });
    const folder = fault.needs === "mount" ? mountSmallFolder(app.dataDir) : {};
    mkdirSync(join(app.dataDir, "cache"));
    t.after(async () => {
      await app.quit();
      folder.unmount?.();
      await app.close();
      standIn.close();
    });
    if (folder.cannot) return t.skip(`cannot be made on this machine: ${folder.cannot}`);

    await app.launch();
    await app.waitFor(() => "ready" in document.body.dataset);
    assert.equal(await checkFromForm(app, "BTCUSDT", 500), "");
    const paper = await app.evaluate(() =>
      window.quarvelApi("api/paper/create", { symbol: "ETHUSDT", strategy: "ladder", tf: "1h" }),
    );
    const stored = texts(app.dataDir);

    const undo = fault.make(app.dataDir);
    // A new series writes a candle file and the journal, a known one the journal alone; the paper log is appended to.
    const said = [];
    for (const [symbol, maxBars] of [
      ["SOLUSDT", 500],
      ["BTCUSDT", 400],
    ]) {
      said.push(await checkFromForm(app, symbol, maxBars));
    }
    said.push(
      await app.evaluate(() =>
        window.quarvelApi("device/paper-update", {}).then(
          () => "",
          (failure) => failure.message,
        ),
      ),
    );
    t.diagnostic(`with ${fault.name}, the two checks and the paper update said: ${said.join(" | ")}`);
    const failed = new RegExp(`^Не удалось сохранить \\S+ в папке данных: ${fault.message}$`);
    // The new series' candle file fits nowhere.
    assert.match(said[0], failed);
    for (const text of said.slice(1)) assert.match(text, fault.appendsMayFit && text === "" ? /^$/ : failed);
    undo();
    const afterFault = texts(app.dataDir);
    afterFault.delete("filler");
    for (const [key, text] of stored) {
      const now = afterFault.get(key) ?? "";
      const appended = fault.appendsMayFit && key.endsWith(".jsonl") && now.startsWith(text) && now.endsWith("\n");
      assert.ok(now === text || appended, `${key} changed`);
    }
    assertRecordsRead(app.dataDir);
    const recorded = storedJournal(app.dataDir).map(({ symbol, maxBars }) => `${symbol} ${maxBars}`);
    assert.equal(recorded.includes("BTCUSDT 400"), said[1] === "", "a check is recorded if and only if it says so");

    // With room again, the next check is recorded beside the first, and a restart reads them both.
    assert.equal(await checkFromForm(app, "BTCUSDT", 700), "");
    await app.quit();
    await app.launch();
    assertRecordsRead(app.dataDir);
    const counts = storedJournal(app.dataDir).map(({ maxBars }) => maxBars);
    assert.ok(
      [500, 700].every((count) => counts.includes(count)),
      JSON.stringify(counts),
    );
    assert.deepEqual(
      (await app.evaluate(() => window.quarvelApi("api/paper"))).map(({ id }) => id),
      [paper.id],
    );
  });
}
