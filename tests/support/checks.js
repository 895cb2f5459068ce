// What must hold for checks in either edition.
import assert from "node:assert/strict";

const CHECK = { symbol: "BTCUSDT", strategy: "sma_trend", maxBars: 500 };

/** Runs in the page: sends the checks at once. */
const sendChecks = (bodies) =>
  Promise.all(
    bodies.map((body) =>
      window.quarvelApi("api/test", body).then(
        ({ attempts, repeat }) => ({ attempts, repeat }),
        (error) => ({ error: error.message }),
      ),
    ),
  );

/**
 * @param {{evaluate: Function}} page one that has started, over an empty journal
 * @param {() => unknown[] | Promise<unknown[]>} storedJournal reads the record from its file or database
 */
export async function assertChecksAreRecorded(page, storedJournal) {
  const send = (...changes) =>
    page.evaluate(
      sendChecks,
      changes.map((change) => ({ ...CHECK, ...change })),
    );

  assert.deepEqual(await send({}), [{ attempts: 1, repeat: false }]);
  assert.equal((await storedJournal()).length, 1, "stored before the reply");
  assert.deepEqual(await send({}), [{ attempts: 1, repeat: true }]);

  await send(...Array.from({ length: 20 }, (_, i) => ({ params: { period: 10 + i } })));
  const journal = await storedJournal();
  assert.equal(journal.length, 22);

  assert.match((await send({ symbol: "NOSUCHUSDT" }))[0].error, /^Биржа Bybit отклонила запрос по NOSUCHUSDT: /);
  assert.deepEqual(await storedJournal(), journal);
}
