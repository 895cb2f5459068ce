// What the screens say reads as words: parameters by their labels, sentences with one full stop, and a box that
// answers when its site is out of reach.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { startBrowser } from "../../support/browser.js";
import { check, openTools, press, shown } from "../../support/work-page.js";

const browser = await startBrowser();
after(() => browser.close());

/** An idea of three parameters, one of whose labels holds a bracket of its own. */
const CHECK = { strategy: "er_regime", symbol: "BTCUSDT", tf: "1D" };

test("the full analysis names the variants it tried by their parameters' labels, in each language", async () => {
  const cases = [
    [
      "ru",
      /Лучший: Окно ER, свечей \(в проекте 720 для часовых свечей\): \d+; Разминка для ранга, свечей: \d+; Держать, когда ранг выше: [\d.]+ \([-\d.]+\s%\); худший: Окно ER/,
    ],
    [
      "en",
      /Best: ER window, candles \(720 in the project for hourly candles\): \d+; .*: [\d.]+ \([-\d.]+%\); worst: ER/,
    ],
  ];
  for (const [lang, neighbours] of cases) {
    const page = await openTools(browser, { storage: { "quarvel.lang": lang } });
    await check(page, CHECK);
    await press(page, "#deep");
    const text = await shown(page, "#deepBody", neighbours);
    assert.doesNotMatch(text, /[{}"]/);
    const chosen = await page.$$eval("#wfBox table", (tables) =>
      [...tables.at(-1).querySelectorAll("td:nth-child(3)")].map((cell) => cell.textContent),
    );
    assert.ok(chosen.length > 0);
    for (const cell of chosen)
      assert.match(cell, /^(ER|Окно ER).*: [\d.]+( \((исходные|original)\))?$|^(исходные|original)$/);
    await page.context().close();
  }
});

test("a waiting session's next action ends with one full stop, whether or not its text brings one", async () => {
  const page = await openTools(browser);
  const carry =
    "Ждать: средний фандинг ниже порога входа. Средний фандинг за 3 выплат: 5.0 % годовых (вход выше 10, выход ниже 3.29).";
  const signal = "Ждать сигнала, позиции нет";
  const shownActions = await page.evaluate(
    async (actions) => {
      const [{ statusView }, { fill }] = await Promise.all([import("/ui/paper/status.js"), import("/ui/dom.js")]);
      const box = document.createElement("div");
      return actions.map((actionText) => {
        fill(box, statusView({ waiting: true, actionText, lastBarT: 1_700_000_000 }));
        return box.querySelector("b")?.textContent;
      });
    },
    [carry, signal],
  );
  // A number keeps its "%" on its line: the page joins them with a no-break space.
  assert.deepEqual(shownActions, [carry.replace("5.0 %", "5.0\u00a0%"), `${signal}.`]);
  await page.context().close();
});

test("downloading every video while the media site is out of reach says so, and asks the site again", async () => {
  const page = await openTools(browser);
  await page.evaluate(async () => {
    const site = { up: false, asked: 0, fetched: [] };
    const manifest = { files: { "m00-1.mp4": { sha256: "a1", size: 2e6 } } };
    const answers = {
      media_dir: () => "/media",
      media_index: () => ({}),
      media_manifest() {
        site.asked++;
        if (!site.up) throw "Нет связи с сайтом: could not resolve host";
        return JSON.stringify(manifest);
      },
      media_fetch: ({ rel }) => void site.fetched.push(rel),
    };
    const invoke = async (command, args) => answers[command](args);
    window.quarvelMediaFiles = async () => ["m00-1.mp4"];
    window.site = site;
    const { startMedia } = await import("/ui/device/media-box.js");
    await startMedia({ invoke, fileUrl: (path) => path });
  });
  await page.evaluate(() => window.goWork("journal"));
  await shown(page, "#mediaStatus", "Нет связи с сайтом: список роликов недоступен.");
  await page.$eval("#mediaAll", (button) => button.click());
  await shown(page, "#mediaStatus", /^Нет связи с сайтом: список роликов недоступен\. Скачать ролики сейчас нельзя: /);
  assert.equal(await page.evaluate(() => window.site.asked), 2);

  await page.evaluate(() => (window.site.up = true));
  await page.$eval("#mediaAll", (button) => button.click());
  await shown(page, "#mediaStatus", "Скачано файлов роликов: 1 из 1 (2 из 2 МБ)");
  assert.deepEqual(await page.evaluate(() => window.site.fetched), ["m00-1.mp4"]);
  await page.context().close();
});

test("a word used in two senses reads in the sense of its place, no two columns share a heading, and Russian stands as it is", async () => {
  const cases = [
    ["ru", { answers: /эталон «[^»]+»: (да|нет) \(.* Выше планки: (да|нет) \(/, beat: /^(да|нет)$/, exit: "Выход" }],
    ["en", { answers: /benchmark: (yes|no) \(.* Above the bar: (yes|no) \(/, beat: /^(yes|no)$/, exit: "Exit" }],
  ];
  for (const [lang, expected] of cases) {
    const page = await openTools(browser, { storage: { "quarvel.lang": lang } });
    assert.match(await check(page, { symbol: "BTCUSDT", tf: "1D" }), expected.answers);
    await press(page, "#deep");
    await shown(page, "#deepBody", /\d/);
    const tables = await page.$$eval("#deepBody table", (found) =>
      found.map((table) => ({
        head: [...table.querySelectorAll("th")].map((cell) => cell.textContent),
        last: [...table.querySelectorAll("td:last-child")].map((cell) => cell.textContent),
      })),
    );
    const starts = tables.find(({ head }) => head.length === 7);
    assert.ok(starts.last.length > 0);
    for (const answer of starts.last) assert.match(answer, expected.beat);
    assert.equal(tables[0].head[2], expected.exit);
    const twice = tables.filter(({ head }) => new Set(head).size < head.length).map(({ head }) => head.join(" | "));
    assert.deepEqual(twice, [], "two columns of one table under one heading");
    await page.context().close();
  }
});
