import assert from "node:assert/strict";
import { test } from "node:test";
import { ADDRESSES } from "../../config/app.js";
import { serveCloud } from "../support/cloud.js";
import { startLayer } from "../support/layer.js";
import { seededRandom } from "../support/market.js";
import { startStandIn } from "../support/standin.js";

const TOKEN = "secret-device-token";
const EMAIL = "me@example.org";
const START = Date.UTC(2025, 5, 15) / 1000;
const RECORDS = ["journal.json", "oos-views.json", "progress.json", "paper.json", "rules.json"];
const IDEA = { symbol: "BTCUSDT", strategy: "sma_trend", params: { period: 20 }, maxBars: 300 };
const SPEC = { entry: { conditions: [{ left: "close", op: ">", right: "open" }] } };

const envelope = (data, changes) => JSON.stringify({ kind: "quarvel-cloud", v: 1, enc: null, data, ...changes });
const entry = (symbol) => ({ time: "2025-01-01T00:00:00.000Z", symbol });
const isUpload = ({ url }) => url.pathname.startsWith("/upload/");
const isDownload = ({ url }) => url.searchParams.get("alt") === "media";
const sync = (device) => device.api("api/cloud/run", {});

async function setUp(t) {
  const standIn = await startStandIn({ now: () => START });
  t.after(() => standIn.close());
  const cloud = serveCloud(standIn, TOKEN);

  async function startDevice(records = {}) {
    const files = new Map(Object.entries(records).map(([key, value]) => [key, JSON.stringify(value)]));
    const device = await startLayer({ standIn, files, token: TOKEN, now: START });
    t.after(() => device.close());
    return device;
  }

  /** A device that has connected and finished its first pass. */
  async function connectedDevice(records) {
    const device = await startDevice(records);
    cloud.email = EMAIL;
    await device.api("api/cloud/check", {});
    await sync(device);
    return device;
  }

  /** Runs `fault` in place of the services for the next `times` requests that match. */
  function failNext(times, matches, fault) {
    let left = times;
    standIn.intercept = (request, response) => matches(request) && left-- > 0 && fault(response);
  }

  return { standIn, cloud, startDevice, connectedDevice, failNext };
}

test("connecting puts the five records on the Drive, and an idle device writes nothing more", async (t) => {
  const { standIn, cloud, startDevice } = await setUp(t);
  const device = await startDevice({ "journal.json": [entry("A")] });
  const { url } = await device.api("api/cloud/connect", { lang: "fr" });
  assert.equal(url, `${ADDRESSES.sync}/cloud/google/start?t=ru`);
  assert.equal((await device.api("api/cloud/check", {})).connected, false);

  cloud.email = EMAIL;
  assert.equal((await device.api("api/cloud/check", {})).running, true);
  const at = "2025-06-15T00:00:00.000Z";
  const state = { connected: true, email: EMAIL, lastRun: at, lastError: null, running: false, changed: false };
  assert.deepEqual(await sync(device), state);
  assert.deepEqual(device.events.at(-1), { event: "cloud", state });
  assert.deepEqual(
    cloud.files.map((file) => [file.name, JSON.parse(file.text).data]),
    [[entry("A")], [], { lessons: {} }, [], []].map((data, i) => [RECORDS[i], data]),
  );
  assert.equal(cloud.files[1].text, `{"kind":"quarvel-cloud","v":1,"enc":null,"at":"${at}","data":[]}`);

  await sync(device);
  assert.equal(standIn.requests.filter(isUpload).length, 5);
  assert.equal(cloud.accessTokens.size, 1);
  device.setNow(START + 3541);
  await sync(device);
  assert.equal(cloud.accessTokens.size, 2, "access is renewed a minute before it expires");
});

test("a pass takes the checks that only the journal's log holds, and leaves them in the journal's record", async (t) => {
  const { cloud, connectedDevice } = await setUp(t);
  const device = await connectedDevice({ "journal.json": [entry("A")] });
  await device.api("api/test", IDEA);
  assert.deepEqual(device.record("journal.json"), [entry("A")], "the check went to the log alone");
  await sync(device);
  const journal = device.journal();
  assert.deepEqual(
    journal.map(({ symbol }) => symbol),
    ["A", "BTCUSDT"],
  );
  assert.deepEqual(JSON.parse(cloud.file("journal.json").text).data, journal);
  assert.equal(device.files.get("journal.json"), JSON.stringify(journal, null, 1));
  assert.equal(device.files.get("journal-log.jsonl"), "");
});

test("a file of another format is neither read nor overwritten, and the others go on", async (t) => {
  const { cloud, connectedDevice } = await setUp(t);
  const device = await connectedDevice({ "journal.json": [entry("A")] });
  const foreign = [{ v: 2 }, { enc: "aes" }, { kind: "other" }, { data: {} }].map((form) =>
    envelope([entry("B")], form),
  );
  for (const [i, text] of [...foreign, "", "{cut"].entries()) {
    cloud.file("journal.json").text = text;
    cloud.file("rules.json").text = envelope([{ id: `r${i}`, updated: "1" }]);
    assert.equal((await sync(device)).lastError, "format", text);
    assert.equal(cloud.file("journal.json").text, text);
    assert.deepEqual(device.record("journal.json"), [entry("A")]);
    assert.equal(device.record("rules.json").length, i + 1);
  }
});

test("each failure ends as its code, and no token reaches a record or the page", async (t) => {
  const { cloud, connectedDevice, failNext } = await setUp(t);
  const device = await connectedDevice();
  const onDrive = ({ url }) => url.origin === ADDRESSES.drive;
  const onService = ({ url }) => url.origin === ADDRESSES.sync;
  const cases = [
    [onDrive, 1, { status: 401 }, null],
    [onDrive, 2, { status: 401 }, "offline"],
    [onDrive, 1, { status: 403, body: '"storageQuotaExceeded"' }, "quota"],
    [onDrive, 1, { status: 403, body: '"userRateLimitExceeded"' }, "offline"],
    [onDrive, 1, { status: 429 }, "offline"],
    [onDrive, 1, { body: "<html>sign in to the hotel network" }, "error"],
    [onService, 1, { status: 503, json: { code: "revoked" } }, "offline"],
    [onService, 1, { status: 400, json: { code: TOKEN, error: TOKEN } }, "error"],
    [onService, 1, { status: 401, json: { code: "revoked" } }, "revoked"],
  ];
  for (const [where, times, answer, code] of cases) {
    if (where === onService) cloud.accessTokens.clear();
    failNext(times, where, () => answer);
    const { lastError, connected } = await sync(device);
    assert.deepEqual([lastError, connected], [code, code !== "revoked"], JSON.stringify(answer));
  }
  assert.equal(cloud.files.length, 5);
  assert.doesNotMatch(JSON.stringify([[...device.files], device.events]), /secret-device-token|drive-access/);
});

test("the oldest of two files is used, and a write displaced by another device is made again", async (t) => {
  const { standIn, cloud, connectedDevice, failNext } = await setUp(t);
  const oldest = cloud.add("journal.json", envelope([]));
  const younger = cloud.add("journal.json", envelope([entry("Z")]));
  const afterOurWrite = (request) => isDownload(request) && standIn.requests.some(isUpload);
  failNext(1, afterOurWrite, () => void Object.assign(oldest, { text: envelope([entry("B")]) }));
  const device = await connectedDevice({ "journal.json": [entry("A")] });

  const methods = standIn.requests.filter(isUpload).map((request) => request.method);
  assert.deepEqual(methods.slice(0, 3), ["PATCH", "PATCH", "POST"], "again within the same pass");
  assert.deepEqual(JSON.parse(oldest.text).data, [entry("A"), entry("B")]);
  assert.deepEqual(device.record("journal.json"), [entry("A"), entry("B")]);
  assert.equal(younger.text, envelope([entry("Z")]));
});

test("a pass loses no entry of a journal that holds two of one time and key", async (t) => {
  const { cloud, connectedDevice } = await setUp(t);
  // As older versions wrote two equal checks of one millisecond.
  const journal = [entry("A"), entry("A"), entry("B")];
  cloud.add("journal.json", envelope([entry("A")]));
  const device = await connectedDevice({ "journal.json": journal });
  assert.deepEqual(device.record("journal.json"), journal);
  assert.deepEqual(JSON.parse(cloud.file("journal.json").text).data, journal);
});

test("a disconnect during a pass stops its writes", async (t) => {
  const { standIn, cloud, connectedDevice, failNext } = await setUp(t);
  const device = await connectedDevice({ "journal.json": [entry("A")] });
  cloud.file("journal.json").text = envelope([entry("B")]);
  standIn.requests.length = 0;
  failNext(1, isDownload, async () => void (await device.api("api/cloud/disconnect", {})));

  const { connected, lastError, changed } = await sync(device);
  assert.deepEqual([connected, lastError, changed], [false, null, false]);
  assert.deepEqual(device.record("journal.json"), [entry("A")]);
  assert.deepEqual(device.record("sync.json").cloud.fileIds, {});
  assert.deepEqual(standIn.requests.filter(isUpload), []);
});

/** What a user can do to the five records; `pick` chooses from a list. */
const EDITS = [
  (api, pick) => api("api/test", { ...IDEA, params: { period: pick([10, 20, 30]) } }),
  (api, pick) => {
    const quiz = { [pick([0, 1])]: { pick: pick([0, 1, 2]), at: pick([1, 2]) } };
    return api("api/progress", { lessons: { [pick(["a", "b"])]: { done: pick([true, false]), quiz } } });
  },
  (api) => api("api/paper/create", IDEA),
  (api) => api("api/rules/save", { name: "Правила", spec: SPEC }),
  async (api, pick) => {
    const [list, route] = pick([
      ["api/rules", "api/rules/rename"],
      ["api/rules", "api/rules/delete"],
      ["api/paper", "api/paper/delete"],
    ]);
    const record = pick(await api(list));
    if (record) await api(route, { id: record.id, name: pick(["Один", "Другой"]) });
  },
];

const FAULTS = [
  (response) => Boolean(response.destroy()),
  ...[401, 429, 500].map((status) => () => ({ status })),
  () => ({ status: 403, body: "storageQuotaExceeded" }),
];

for (const seed of ["one", "two", "three"]) {
  test(`two devices that edit and sync over a failing network end with equal records (${seed})`, async (t) => {
    const { standIn, cloud, connectedDevice } = await setUp(t);
    const random = seededRandom(seed);
    const pick = (list) => list[Math.floor(random() * list.length)];
    const devices = [await connectedDevice(), await connectedDevice()];
    const recorded = new Set();
    const identities = (device) => device.journal().map((each) => JSON.stringify(each));
    cloud.files.length = 0; // racing to create them anew leaves duplicates

    for (let round = 1; round <= 12; round++) {
      standIn.intercept = null;
      for (const device of devices) {
        device.setNow(START + round);
        for (const edit of [EDITS[round % EDITS.length], pick(EDITS)]) await edit(device.api, pick);
        for (const identity of identities(device)) recorded.add(identity);
      }
      standIn.intercept = (_request, response) => random() < 0.06 && pick(FAULTS)(response);
      await Promise.all(devices.filter(() => random() < 0.8).map(sync));
    }

    standIn.intercept = null;
    for (const device of [...devices, devices[0]]) assert.equal((await sync(device)).lastError, null);
    for (const key of RECORDS) {
      for (const device of devices)
        assert.deepEqual(device.record(key) ?? [], JSON.parse(cloud.file(key).text).data, key);
    }
    assert.deepEqual(new Set(identities(devices[0])), recorded);

    standIn.requests.length = 0;
    for (const device of devices) assert.equal((await sync(device)).changed, false);
    assert.deepEqual(standIn.requests.filter(isUpload), []);
  });
}
