import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { ADDRESSES, EXCHANGE_HOSTS } from "../../../config/app.js";
import { MODULES } from "../../../web/course/index.js";
import { startBrowser } from "../../support/browser.js";
import { lessonFiles, SUBTITLE } from "../../support/lesson-files.js";
import { hostOf } from "../../support/standin.js";

const LESSONS = MODULES.flatMap((module) => module.lessons);
const lessonWith = (matches) => LESSONS.find(({ blocks }) => blocks.some(matches));

let browser;
let page;

before(async () => {
  browser = await startBrowser();
  page = await browser.open({ storage: { "quarvel.mode": "learn" } });
  await page.waitForSelector(".lessons");
});
after(() => browser.close());

const openLesson = ({ id }) =>
  page.evaluate((lesson) => {
    window.quarvelLesson(lesson);
    return window.initCourse();
  }, id);

const press = (name, within = page) => within.getByRole("button", { name, exact: true }).click();
const heading = () => page.textContent("#learnArea h2");

async function openSimulator(name) {
  await openLesson(lessonWith((block) => block.sim === name));
  const position = lessonWith((block) => block.sim === name)
    .blocks.filter(({ sim }) => sim)
    .findIndex(({ sim }) => sim === name);
  return page.locator(".sim").nth(position);
}

test("every lesson opens with its markup turned into terms", async () => {
  for (const lesson of LESSONS) {
    await openLesson(lesson);
    assert.equal(await heading(), lesson.title);
    assert.doesNotMatch(await page.textContent("#learnArea"), /\[\[|\*\*|undefined|NaN|\[object/, lesson.id);
    assert.equal(await page.locator('.term[data-term*="\u00a0"]').count(), 0, "a term's key must stay as written");
  }
});

test("the menu and the done button lead through the course, across modules and home from the end", async () => {
  const [last, first] = [MODULES[0].lessons.at(-1), MODULES[1].lessons[0]];
  await page.click("[data-mod=m00]");
  await page.click(`[data-lesson=${last.id}]`);
  await press("Урок пройден");
  assert.equal(await heading(), first.title);
  assert.equal(await page.getAttribute("#sideCourse .cur", "data-mod"), "m01");

  const doneAt = () => page.evaluate((id) => JSON.parse(localStorage["quarvel.progress"]).lessons[id].doneAt, last.id);
  const firstDoneAt = await doneAt();
  await press(`← ${last.title}`);
  await press("Дальше");
  assert.equal(await doneAt(), firstDoneAt);

  await openLesson(LESSONS.at(-1));
  await press("Урок пройден");
  await page.getByText(`Пройдено уроков: 2 из ${LESSONS.length}.`).waitFor();
  await openLesson({ id: "m99-1" });
  assert.equal(await heading(), "Курс");
});

test("entering the course again while it loads leaves the reader where they moved meanwhile", async () => {
  await page.evaluate(() => window.initCourse());
  const shown = await page.evaluate(async () => {
    const entering = window.initCourse();
    document.querySelector("[data-mod=m01]").click();
    await entering;
    return document.querySelector("#sideCourse .on")?.dataset.mod;
  });
  assert.equal(shown, "m01");
});

test("a term opens its definition, a finding its hypothesis, and a try button the work mode", async () => {
  await openLesson(lessonWith((block) => block.refs?.length));
  await page.locator(".lesson .term:visible").first().click();
  assert.doesNotMatch(await page.textContent(".termpop"), /не добавлено/);
  await page.locator(".measured .hypo-link").first().click();
  await press("Закрыть");

  const isPreset = (block) => block.type === "try" && block.strategy === "donchian";
  await openLesson(lessonWith(isPreset));
  await press(`${lessonWith(isPreset).blocks.find(isPreset).label} →`);
  await page.waitForSelector("body[data-mode=work]");
  await page.click("#side [data-mode=learn]");
  await page.getByRole("heading", { name: lessonWith(isPreset).title }).waitFor();
});

test("with no media site a lesson keeps its transcript and shows a note instead of a player", async () => {
  await openLesson(LESSONS[0]);
  await page.getByText("Ролик появится позже.").waitFor();
  await page.getByText("Текст ролика").click();
  assert.equal(await page.locator("video").count(), 0);
  assert.ok(await page.locator(".video details p").first().isVisible());
});

test("a video streams with its subtitles, even without a poster, and is saved on its first play", async (t) => {
  const [, lesson] = LESSONS;
  const files = lessonFiles(lesson.id);
  const names = [...files.keys()];
  files.delete(`${lesson.id}.jpg`);
  browser.standIn.serve(hostOf(ADDRESSES.media), ({ url }) => {
    const body = files.get(url.pathname.slice("/media/".length));
    return { status: body ? 200 : 404, headers: { "access-control-allow-origin": "*" }, body };
  });
  await page.evaluate(() => {
    window.quarvelMediaLocal = { has: () => false, fetch: async (rels) => (window.saved = rels) };
  });
  t.after(() => page.evaluate(() => delete window.quarvelMediaLocal));

  await openLesson(lesson);
  await page.waitForSelector("video");
  assert.equal(await page.evaluate(() => window.saved), undefined);
  await page.$eval("video", (video) => Object.assign(video, { muted: true }).play());
  await page.waitForFunction(
    (text) => document.querySelector("video").textTracks[0].activeCues?.[0]?.text === text,
    SUBTITLE,
  );
  assert.deepEqual(await page.evaluate(() => window.saved), names);
});

test("the live order book prices a purchase, and says when the exchange is out of reach", async (t) => {
  const sim = await openSimulator("liveBook");
  const asked = () => browser.standIn.requests.filter(({ url }) => url.pathname.endsWith("/orderbook"));
  assert.equal(asked().length, 0);
  await press("Загрузить", sim);
  await sim.getByText(/спред 1,00 б\.п\. Покупка на 100\s000 USDT: средняя цена [\d\s,]+ уровней \d+/).waitFor();
  assert.equal(
    asked()[0].url.href,
    `https://${EXCHANGE_HOSTS.bybit}/v5/market/orderbook?category=spot&symbol=BTCUSDT&limit=200`,
  );
  await sim.getByRole("spinbutton").fill("1e12");
  await sim.getByText("сумма больше, чем видно в стакане").waitFor();

  browser.standIn.intercept = (_request, response) => Boolean(response.destroy());
  t.after(() => (browser.standIn.intercept = null));
  await sim.getByRole("combobox").selectOption("ETHUSDT");
  await sim.getByText("Не удалось загрузить стакан").waitFor();
  assert.doesNotMatch(await sim.textContent(), /Первые 5 уровней/);
});

test("simulators answer with their models' numbers", async () => {
  const cases = [
    ["book", { "объём рыночной заявки": "3" }, /Средняя цена 100,0190, худшая 100,03, уровней 3\. .* 0,9 б\.п\./],
    ["liq", { плечо: "1" }, /Без плеча лонг не ликвидируется/],
    ["liq", { плечо: "20" }, /≈ 1\s910,00: достаточно движения на 4,5\s% .* несколько раз в месяц/],
    ["lending", { "упала на": "40" }, /1\s200,00: 0,96\. .*погашено \$500 долга, забрано 0,4375 ETH.*\$25/],
    ["il", { "изменилась в": "-100" }, /Удержание: \$550\. .*\$316 \(−42,5\s%\).*\$364 — хуже удержания на 33,9\s%/],
    ["option", {}, /Премия по модели: 3,27/],
    ["possize", { стоп: "99.5" }, /200 монеты на \$20\s000 .*потеря \$100, .*понадобится плечо/],
    ["ruin", { "доля выигрышей": "40", "выигрыш, R": "1.5" }, /нет преимущества/],
    ["onramp", { "комиссия способа": "10" }, /По рынку: 540,54 USDT\. Дойдёт: 480,62 USDT/],
  ];
  for (const [name, inputs, expected] of cases) {
    const sim = await openSimulator(name);
    for (const [label, value] of Object.entries(inputs)) await sim.getByLabel(label).fill(value);
    assert.match(await sim.textContent(), expected);
  }
});

test("the nonce search finds a hash that one changed letter spoils", async () => {
  const sim = await openSimulator("block");
  await sim.getByRole("combobox").selectOption("4");
  await press("Подобрать nonce", sim);
  await sim.getByText("Найден nonce").waitFor();
  assert.match(await sim.locator(".hash.good").textContent(), /^0000[0-9a-f]{60}$/);
  await sim.getByRole("textbox").fill("Алиса → Боб: 9 BTC");
  await sim.getByText("Не подходит: нужно 4 нуля").waitFor();
});

test("as time passes an animation plays to its end and checked facts age", async () => {
  await page.clock.install({ time: new Date("2026-12-31") });
  const lesson = lessonWith((block) => block.fig === "rollup");
  await openLesson(lesson);
  const animation = page.locator(".anim");
  await press("▶ Показать по шагам", animation);
  await page.clock.runFor(20 * 3500);
  assert.match(await animation.textContent(), /одна запись.*Показать по шагам.*Шаг 4 из 4/);
  await press("← Назад", animation);
  assert.match(await animation.textContent(), /Шаг 3 из 4/);

  assert.doesNotMatch(await page.textContent(".checked"), /могут устареть/);
  await page.clock.setSystemTime(new Date("2036-01-01"));
  await openLesson(lesson);
  assert.match(await page.textContent(".checked"), /^Факты проверены \d\d\.\d\d\.\d{4}\. Сведения могут устареть\./);
});

test("in Spanish a translated module plays the English video with both subtitles, and the rest stays Russian", async () => {
  const [lesson] = LESSONS;
  const script = (t) => `export default { m00: { scenes: [{ t: "${t}" }] } };`;
  const overlay = {
    title: "Inicio",
    summary: [],
    lessons: { [lesson.id]: { title: "Hola", blocks: [{ text: "[[Хеш|huella]]" }] } },
  };
  const terms = JSON.stringify({ Хеш: ["Hash", "Una huella"] });
  const files = {
    "i18n/es.json*": JSON.stringify({ "Проверьте себя:": "Compruébalo:" }),
    "course/es/index.js": `export const MODULES = { m00: ${JSON.stringify(overlay)} }, TERMS = ${terms};`,
    "course/es/glossary.js": `export default ${terms};`,
    "course/es/videos.js": script("Bienvenidos"),
    "course/en/videos.js": script("Welcome"),
    [`media/en/${lesson.id}.jpg`]: lessonFiles(lesson.id).get(`${lesson.id}.jpg`),
  };
  const headers = { "access-control-allow-origin": "*", "content-type": "text/javascript" };
  for (const [path, body] of Object.entries(files))
    await page.route(`**/${path}`, (route) => route.fulfill({ headers, body }));
  await page.goto(`${browser.origin}/?lang=es&lesson=${lesson.id}`);

  await page.getByRole("heading", { name: "Hola" }).waitFor();
  await press("huella");
  assert.equal(await page.textContent(".termpop"), "HashUna huella");
  assert.match(await page.textContent(".lesson"), /^(?!.*не переведён).*Bienvenidos.*Compruébalo:/s);
  await page.waitForSelector("video");
  const tracks = await page.$$eval("track", (all) => all.map(({ label, track }) => `${label} ${track.mode}`));
  assert.deepEqual(tracks, ["English disabled", "Español showing"]);

  await openLesson(MODULES[1].lessons[0]);
  assert.match(await page.textContent(".lesson"), /Этот модуль пока не переведён/);
});
