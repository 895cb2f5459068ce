// How the page starts: a desktop window whose worker is slow to start, and a page that one of its optional modules
// cannot reach.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { startBrowser } from "../../support/browser.js";
import { TOOLS_MODE } from "../../support/work-page.js";

/** The site's path that answers 404 for now, or "". */
let missing = "";
const browser = await startBrowser({
  serve(request, response) {
    if (!missing || request.url.split("?")[0] !== `/${missing}`) return false;
    response.writeHead(404).end();
    return true;
  },
});
after(() => browser.close());

/** The few native commands that a start asks for. The data folder is read only once the test lets it. */
function fakeShell() {
  let letRead = () => {};
  const read = new Promise((resolve) => (letRead = resolve));
  Object.assign(window, { letStoreRead: () => letRead({}) });
  const answers = { store_snapshot: read, data_dir: Promise.resolve("/home/user/.local/share/mirel-vask") };
  window.__MIREL_VASK__ = {
    invoke: (command) => answers[command] ?? Promise.resolve(null),
    listen: () => () => {},
    assetUrl: (path) => path,
  };
}

test("a desktop window waits for its worker however long it reads, and says why the work mode is not there yet", async () => {
  const page = await browser.open({ path: "/version.json", storage: TOOLS_MODE });
  await page.addInitScript(fakeShell);
  await page.clock.install();
  await page.goto(browser.origin);
  await page.waitForSelector("#starting", { state: "visible" });
  assert.equal(await page.isVisible("#startSlow"), false);

  // A page without the desktop program would have given up on its worker by now.
  await page.clock.runFor(30_000);
  await page.waitForSelector("#startSlow", { state: "visible", timeout: 20_000 });
  assert.match(await page.textContent("#startSlow"), /дольше обычного.*Рабочий режим откроется сам/);
  assert.deepEqual([await page.isVisible("#noServer"), await page.getAttribute("body", "data-ready")], [false, null]);

  await page.evaluate(() => window.letStoreRead());
  await page.waitForSelector("body[data-ready][data-mode=work]");
  assert.deepEqual(await Promise.all(["#startSlow", "#noServer", "#tab-start"].map((id) => page.isVisible(id))), [
    false,
    false,
    true,
  ]);
  await page.click("[data-tab=test]");
  await page.waitForSelector("#run", { state: "visible" });
  await page.context().close();
});

/** The optional modules, and what each costs the page when it cannot be loaded. */
const OPTIONAL = [
  ["ui/hypo.js"],
  ["ui/terms.js", "no term buttons"],
  ["ui/wizard/wizard.js"],
  ["ui/wizard/steps.js"],
  ["ui/charts/candles.js"],
  ["scenarios/scenario-ui.js"],
  ["ui/deeplink.js"],
  ["ui/device/boxes.js", "settings say so"],
  ["calc.js", "no bar"],
  ["layer.js", "learn only"],
];

test("without any one of its optional modules the page starts, its stages or the course work, and the course opens", async () => {
  for (const [module, cost] of OPTIONAL) {
    missing = module;
    const page = await browser.open({ path: "/?go=test", storage: TOOLS_MODE });
    await page.waitForSelector("body[data-ready]", { timeout: 20_000 });
    const lead = await page.textContent("#tab-start .lead");
    assert.match(lead, /Выберите монету/, module);
    assert.doesNotMatch(lead, /\[\[/, module);
    assert.equal((await page.locator(".term").count()) > 0, cost !== "no term buttons", module);

    if (cost === "learn only") {
      await page.click("[data-side=work]");
      assert.equal(await page.isVisible("#noServer"), true, module);
    } else {
      await page.click("[data-tab=test]");
      await page.waitForSelector("#run", { state: "visible" });
      assert.match(await page.textContent("#journalPill"), cost === "no bar" ? /—$/ : /\d,\d\d$/, module);
    }
    if (cost === "settings say so") {
      await page.click("[data-tab=settings]");
      await page.locator("#mcpBox", { hasText: "не загрузилась" }).waitFor();
    }
    await page.click("[data-mode=learn]");
    await page.waitForSelector(".lessons");
    const lesson = page.locator(".lessons button").first();
    const title = await lesson.textContent();
    await lesson.click();
    await page.locator("#learnArea h2", { hasText: title ?? "" }).waitFor();
    await page.context().close();

    // Chromium reports the missing file itself, and nothing else may go wrong.
    const own = browser.errors.filter((error) => !error.includes(`/${module}`));
    assert.deepEqual(own, [], module);
    browser.errors.length = 0;
  }
  missing = "";
});
