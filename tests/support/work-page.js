// Steps that journeys through the work stages share.
import assert from "node:assert/strict";

/** The stored choice that shows the nine stages instead of the guided tasks. */
export const TOOLS_MODE = { "quarvel.scenario": '{"mode":"tools"}' };

/** Opens the page of `startBrowser` among the stages and waits for its start to end. */
export async function openTools(browser, { storage, ...options } = {}) {
  const page = await browser.open({ ...options, storage: { ...TOOLS_MODE, ...storage } });
  await page.waitForSelector("body[data-ready]");
  return page;
}

/** Waits until the element shows a text that matches, and gives all of its text. */
export async function shown(page, selector, pattern = /\S/) {
  const element = page.locator(selector, { hasText: pattern }).first();
  await element.waitFor();
  const text = await element.textContent();
  assert.doesNotMatch(text, /undefined|NaN|\bnull\b|\[object|\[\[/, `${selector} shows a raw value`);
  return text;
}

/** Presses a button, and waits until it has done its work. */
export async function press(page, selector) {
  await page.click(selector);
  await page.waitForFunction(() => !document.querySelector("button[aria-busy=true]"));
}

/** Sets fields by their ids, also those of a stage or a box that is not on screen. */
export const setFields = (page, values) =>
  page.evaluate(async (values) => {
    const { setField } = await import("/ui/form/form.js");
    for (const [id, value] of Object.entries(values)) setField(id, value);
  }, values);

/** Runs a check of these form values; gives the result's text. */
export async function check(page, values = {}) {
  await page.click("[data-tab=test]");
  await setFields(page, values);
  await press(page, "#run");
  assert.equal(await page.textContent("#error"), "");
  return shown(page, "#result");
}

/** The nine stages, in their order on the side panel. */
export const STAGES = ["start", "coins", "state", "idea", "test", "journal", "paper", "ref", "settings"];

/** Opens each stage in turn, waits until it has loaded, and gives the visit's answers by stage. */
export async function visitStages(page, visit) {
  const answers = [];
  for (const stage of STAGES) {
    await page.evaluate((stage) => document.querySelector(`[data-tab=${stage}]`)?.click(), stage);
    await page.waitForFunction(() => !document.querySelector("[aria-busy=true]"));
    answers.push(...(await visit(stage)).map((answer) => `${stage}: ${answer}`));
  }
  return answers;
}
