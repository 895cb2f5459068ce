// Every figure and simulator of the course, drawn in the real page in every language that has a dictionary.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { LANGUAGES } from "../../../scripts/i18n/lines.js";
import { DESKTOP, PHONE, startBrowser } from "../../support/browser.js";
import { SITE_URL } from "../../support/layer.js";

const TRANSLATED = LANGUAGES.filter((lang) => existsSync(new URL(`i18n/${lang}.json`, SITE_URL)));

function serveInspection(request, response) {
  if (request.url !== "/inspection.js") return false;
  const script = readFileSync(new URL("../../support/picture-inspection.js", import.meta.url));
  return response.writeHead(200, { "content-type": "text/javascript" }).end(script);
}

let browser;
before(async () => (browser = await startBrowser({ serve: serveInspection })));
after(() => browser.close());

async function inspect(what, lang, viewport) {
  const page = await browser.open({ viewport, storage: { "quarvel.mode": "learn", "quarvel.lang": lang } });
  await page.waitForSelector(".lessons");
  const faults = await page.evaluate(async (name) => (await import("/inspection.js"))[name](), what);
  await page.close();
  assert.deepEqual(faults, []);
}

for (const [lang, viewport] of [["ru", DESKTOP], ["ru", PHONE], ...TRANSLATED.map((lang) => [lang, PHONE])]) {
  test(`figures are sound in ${lang} at ${viewport.width} px`, () => inspect("figureFaults", lang, viewport));
  test(`simulators are sound at their extremes in ${lang} at ${viewport.width} px`, () =>
    inspect("simulatorFaults", lang, viewport));
}

test("a label that sticks out is moved in or compressed, the same way every time", () =>
  inspect("fittingFaults", "ru", DESKTOP));
