import { test } from "node:test";
import { storedJournal } from "../../soak/records.js";
import { assertChecksAreRecorded } from "../../support/checks.js";
import { startDesktop } from "../../support/desktop.js";
import { startStandIn } from "../../support/standin.js";

test("checks in the real window reach the journal, each once", async (t) => {
  const standIn = await startStandIn();
  t.after(() => standIn.close());
  const app = await startDesktop({ env: standIn.env });
  t.after(() => app.close());
  await app.waitFor(() => "ready" in document.body.dataset);
  await assertChecksAreRecorded(app, () => storedJournal(app.dataDir));
});
