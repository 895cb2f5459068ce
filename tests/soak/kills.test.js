// The program killed without warning while it records checks: each check whose answer had reached this test before
// the kill is in the journal afterwards (its record or its log), and in the journal that the program shows once it is
// started again; every record still reads.
//
// A round starts the program, sends a few checks from its page and kills it once a chosen number of them have been
// answered, after a chosen number of turns of this process's event loop. The choices come from a seeded stream, so a
// run can be repeated (SOAK_SEED); the instants cannot be, since they fall wherever the program then is.
import assert from "node:assert/strict";
import { once } from "node:events";
import { test } from "node:test";
import { setImmediate as turn } from "node:timers/promises";
import { openDesktop, until } from "../support/desktop.js";
import { seededRandom } from "../support/market.js";
import { startStandIn } from "../support/standin.js";
import { assertRecordsRead, storedJournal } from "./records.js";

const KILLS = Number(process.env.SOAK_KILLS || 200);
const SEED = process.env.SOAK_SEED || "kills";
/** Programs killed side by side, each on a desktop and a data folder of its own. */
const LANES = Math.min(4, KILLS);
const SYMBOLS = ["BTCUSDT", "ETHUSDT", "SOLUSDT"];

/** Runs in the page: one check, answered with what identifies its attempt. */
const sendCheck = (body) => window.quarvelApi("api/test", body).then(({ symbol, maxBars }) => ({ symbol, maxBars }));
/** Runs in the page: the journal as the program reads it, which folds its log into its record. */
const shownJournal = () =>
  window.quarvelApi("api/journal").then((journal) => journal.map(({ symbol, maxBars }) => ({ symbol, maxBars })));
const has = (journal, attempt) =>
  journal.some(({ symbol, maxBars }) => symbol === attempt.symbol && maxBars === attempt.maxBars);

/**
 * A lane's run. Each check asks for more candles than any before it, so that it may also rewrite its cache.
 * @returns {Promise<{kills: number, answered: number, inFlight: number, recorded: number}>}
 */
async function killRepeatedly(standIn, lane, kills, stop) {
  const random = seededRandom(`${SEED} ${lane}`);
  const pick = (count) => Math.floor(random() * count);
  const app = await openDesktop({ env: standIn.env });
  const answered = [];
  let [sent, inFlight, recorded] = [0, 0, 0];
  try {
    for (let round = 1; round <= kills && !stop.failed; round++) {
      await app.launch();
      await app.waitFor(() => "ready" in document.body.dataset);
      // Every other round, so that kills also fall while the journal is folded.
      if (round % 2 === 0) {
        const shown = await app.evaluate(shownJournal);
        for (const attempt of answered) {
          assert.ok(
            has(shown, attempt),
            `lane ${lane}, round ${round}: the restarted program lost ${JSON.stringify(attempt)}`,
          );
        }
      }
      const checks = Array.from({ length: 1 + pick(8) }, () => {
        sent += 1;
        const symbol = SYMBOLS[sent % SYMBOLS.length];
        return { symbol, strategy: "sma_trend", maxBars: 300 + sent, params: { period: 5 + pick(100) } };
      });
      const killAfter = pick(checks.length + 1);
      const turns = pick(400);

      let [killed, answers, settled] = [false, 0, 0];
      const failures = [];
      let enough = () => {};
      const reached = new Promise((resolve) => (enough = resolve));
      const sending = checks.map((body) =>
        app
          .evaluate(sendCheck, body)
          .then(
            (attempt) => {
              if (killed) return;
              answered.push(attempt);
              answers += 1;
            },
            (failure) => killed || failures.push(failure.message),
          )
          .finally(() => {
            settled += 1;
            if (answers >= killAfter || settled === checks.length) enough();
          }),
      );
      if (killAfter === 0) enough();
      await reached;
      for (let i = 0; i < turns; i++) await turn();
      killed = true;
      app.program.kill("SIGKILL");
      if (answers < checks.length) inFlight += 1;
      if (app.program.exitCode === null && app.program.signalCode === null) await once(app.program, "exit");
      await until(async () => !(await app.pid()), "the killed program to leave the bus");
      await Promise.all(sending);
      assert.deepEqual(failures, [], `lane ${lane}, round ${round}: checks failed before the kill`);

      assertRecordsRead(app.dataDir);
      const journal = storedJournal(app.dataDir);
      for (const attempt of answered) {
        assert.ok(
          has(journal, attempt),
          `lane ${lane}, round ${round}: the answered attempt ${JSON.stringify(attempt)} is lost`,
        );
      }
      recorded = journal.length;
    }
  } catch (failure) {
    stop.failed = true;
    failure.message += `\n${app.log.slice(-2000)}`;
    throw failure;
  } finally {
    await app.close();
  }
  return { kills, answered: answered.length, inFlight, recorded };
}

test(`${KILLS} kills while checks are recorded lose no answered attempt and damage no record`, async (t) => {
  const standIn = await startStandIn();
  t.after(() => standIn.close());
  const shares = Array.from({ length: LANES }, (_, lane) => Math.floor((KILLS + lane) / LANES));
  // A lane that fails stops the others at the end of their rounds.
  const stop = { failed: false };
  const ends = await Promise.allSettled(shares.map((kills, lane) => killRepeatedly(standIn, lane, kills, stop)));
  const failed = ends.find(({ status }) => status === "rejected");
  if (failed) throw failed.reason;
  const lanes = ends.map(({ value }) => value);

  const total = (name) => lanes.reduce((sum, lane) => sum + lane[name], 0);
  assert.equal(total("kills"), KILLS);
  t.diagnostic(
    `seed "${SEED}": ${total("kills")} kills (${total("inFlight")} with checks still unanswered), ` +
      `${total("answered")} answered attempts, ${total("recorded")} in the journals`,
  );
  // The kills must have caught the program at work, or the test would say nothing.
  assert.ok(total("inFlight") > KILLS / 4, "too few kills fell while checks were running");
  assert.ok(total("answered") > KILLS, "too few checks were answered");
});
