// Steps that journeys through the guided tasks share.
import assert from "node:assert/strict";
import { shown } from "./work-page.js";

export const ready = (page) => page.waitForSelector("body[data-ready]");

/** Presses the visible button of the guided mode that has this text. */
export const tap = (page, text) => page.locator("#scenario button:visible", { hasText: text }).first().click();

/** Waits until the guided mode shows a text, and checks that no raw value stands beside it. */
export const says = (page, pattern) => shown(page, "#scenario", pattern);

/** Opens the page, with a stored scenario if one is given, and presses these buttons one after another. */
export async function openTasks(browser, { active, ...options } = {}, ...buttons) {
  const storage = active ? { "quarvel.scenario": JSON.stringify({ active }) } : {};
  const page = await browser.open({ storage, ...options });
  await ready(page);
  for (const text of buttons) await tap(page, text);
  return page;
}

export async function reloadAndContinue(page) {
  await page.reload();
  await ready(page);
  await tap(page, /^Продолжить$/);
}

export const ask = (page, route) => page.evaluate((url) => window.quarvelApi(url), route);

export const attempts = async (page) => (await ask(page, "api/journal")).filter((entry) => !entry.repeatOf).length;

export async function assertFitsWidth(page) {
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), "the page scrolls sideways");
}

/** Keeps the exchanges from answering about a coin. `reached` settles when they are asked; `release` lets them answer. */
export function holdBack(t, standIn, symbol) {
  let [reach, release] = [];
  const reached = new Promise((done) => (reach = done));
  const released = new Promise((done) => (release = done));
  standIn.intercept = ({ url }) => {
    if (!url.search.includes(symbol)) return;
    reach();
    return released;
  };
  t.after(() => release());
  return { reached, release: () => release() };
}
