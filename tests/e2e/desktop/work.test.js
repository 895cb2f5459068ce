// The main journey in the real window, with the candles coming through the shell.
import assert from "node:assert/strict";
import { test } from "node:test";
import { storedJournal } from "../../soak/records.js";
import { openDesktop, until } from "../../support/desktop.js";
import { startTray } from "../../support/desktop-services.js";
import { startStandIn } from "../../support/standin.js";

test("an idea is checked on Binance, followed on paper and recalculated from the tray", async (t) => {
  const standIn = await startStandIn();
  const app = await openDesktop({ env: standIn.env });
  const tray = await startTray(app);
  t.after(async () => {
    tray.close();
    await app.close();
    standIn.close();
  });
  const shown = (selector, text) =>
    app.waitFor((selector, text) => document.querySelector(selector)?.textContent.includes(text), selector, text);

  await app.launch();
  await app.waitFor(() => document.body.hasAttribute("data-ready"));
  await app.evaluate(() => window.goWork("test", "one", { exchange: "binance", symbol: "ETHUSDT" }));
  await app.click("#run");
  await shown("#sumLine", "при планке 1.96");
  await app.waitFor(() =>
    [...document.querySelectorAll("#result canvas")].every((canvas) =>
      canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data.some(Boolean),
    ),
  );
  const [attempt] = storedJournal(app.dataDir);
  assert.deepEqual([attempt.exchange, attempt.symbol], ["binance", "ETHUSDT"]);

  await app.click("#toPaper");
  await app.click("#dCreate");
  await shown("#sessions", "DCA · ETHUSDT");
  await tray.choose((await tray.labels()).indexOf("Пересчитать бумажные сессии"));
  await until(async () => (await tray.tooltip()).includes("сессий пересчитано: 1"), "the tooltip");
  assert.deepEqual(app.errors, []);
});
