// The shell's HTTP client against the stand-in: exchange reads, and lesson videos from the site to the player.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, readFileSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { ADDRESSES, EXCHANGE_HOSTS } from "../../../config/app.js";
import { startDesktop } from "../../support/desktop.js";
import { FOREIGN_HOST, hostOf, startStandIn } from "../../support/standin.js";

let app;
let standIn;

before(async () => {
  standIn = await startStandIn();
  // Saved videos must also play for a user whose plain HTTP goes through a proxy.
  app = await startDesktop({ env: { ...standIn.env, http_proxy: standIn.proxyUrl } });
  await app.openBlankPage();
});
after(async () => {
  await app.close();
  standIn.close();
});

const netGet = (url) => app.invoke("net_get", { url });
const okx = (path) => `https://${EXCHANGE_HOSTS.okx}${path}`;

function cutShort(response) {
  response.writeHead(200, { "content-length": 100 }).write("half", () => response.destroy());
}

test("net_get reads candles from an exchange and refuses another host, port or scheme", async () => {
  const path = "/v5/market/kline?category=spot&symbol=BTCUSDT&interval=D&limit=3";
  const { status, body } = await netGet(`https://${EXCHANGE_HOSTS.bybit}${path}`);
  assert.deepEqual([status, JSON.parse(body).result.list.length], [200, 3]);
  assert.equal(standIn.requests.at(-1).headers["user-agent"], "tamrik-kvarvel-desktop (personal backtesting tool)");

  for (const origin of [`https://${FOREIGN_HOST}`, `${okx("")}:8443`, `http://${EXCHANGE_HOSTS.bybit}`]) {
    await assert.rejects(netGet(origin + path), { message: `Адрес не из списка бирж: ${origin}${path}` });
  }
});

test("net_get follows nine redirects among the exchanges and none that leaves them", async () => {
  const redirect = (location) => ({ status: 302, headers: { location } });
  standIn.serve(FOREIGN_HOST, () => ({ body: "foreign" }));
  standIn.serve(EXCHANGE_HOSTS.okx, ({ url }) => {
    const hops = Number(url.searchParams.get("hops"));
    if (url.pathname === "/away") return redirect(`https://${FOREIGN_HOST}/`);
    return hops ? redirect(`/?hops=${hops - 1}`) : { status: 429, body: Buffer.from([0x61, 0xff]) };
  });
  assert.deepEqual(await netGet(okx("/?hops=9")), { status: 429, body: "a\ufffd" });
  assert.equal((await netGet(okx("/?hops=10"))).status, 302);
  assert.equal((await netGet(okx("/away"))).status, 302);
  assert.ok(standIn.requests.every(({ url }) => url.hostname !== FOREIGN_HOST));
});

test("reads overlap, and one that breaks says whether an answer had begun", async () => {
  const held = [];
  standIn.serve(EXCHANGE_HOSTS.okx, ({ url }, response) => {
    if (url.pathname === "/silent") return void response.destroy();
    if (url.pathname === "/cut") return cutShort(response);
    if (held.push(response) === 2) for (const waiting of held) waiting.end("both");
  });
  assert.deepEqual(
    (await Promise.all([netGet(okx("/1")), netGet(okx("/2"))])).map(({ body }) => body),
    ["both", "both"],
  );
  await assert.rejects(netGet(okx("/silent")), { message: /^Нет связи с биржей: ./ });
  await assert.rejects(netGet(okx("/cut")), { message: /^(?!Нет связи)./ });
});

test("a downloaded video plays and seeks through its asset address, which reaches nothing else", async () => {
  const made = join(app.home, "made.mp4");
  const source = "-v error -f lavfi -i testsrc=duration=30:size=160x120:rate=5 -pix_fmt yuv420p -g 5".split(" ");
  execFileSync("ffmpeg", [...source, made]);
  const video = readFileSync(made);
  const sha = createHash("sha256").update(video).digest("hex");
  standIn.serve(hostOf(ADDRESSES.media), ({ url }, response) =>
    url.pathname === "/media/en/m01-1.mp4" ? { body: video } : cutShort(response),
  );

  await assert.rejects(app.invoke("media_fetch", { rel: "cut.mp4", sha }));
  assert.equal(existsSync(app.mediaDir), false);
  await app.invoke("media_fetch", { rel: "en/m01-1.mp4", sha });
  assert.deepEqual(await app.invoke("media_index"), { "en/m01-1.mp4": sha });

  const addressOf = (path) => app.evaluate((file) => window.__MIREL_VASK__.assetUrl(file), path);
  const address = await addressOf(`${await app.invoke("media_dir")}/en/m01-1.mp4`);
  await app.evaluate((src) => {
    window.player = document.body.appendChild(Object.assign(document.createElement("video"), { src, muted: true }));
    return player.play();
  }, address);
  await app.evaluate(() => (player.currentTime = 25));
  await app.waitFor(() => !player.seeking && player.currentTime > 25.2 && player.videoWidth === 160);

  // A range past the end is cut at the end, a suffix longer than the file takes all of it, and a request that the file
  // cannot satisfy at all is refused; a header that is not a range set, or whose parts overlap, is ignored.
  const size = video.length;
  for (const [range, status, contentRange, from, to] of [
    ["bytes=4-11", 206, `bytes 4-11/${size}`, 4, 12],
    [`bytes=0-${size}`, 206, `bytes 0-${size - 1}/${size}`, 0, size],
    [`bytes=${size - 100}-${size + 99}`, 206, `bytes ${size - 100}-${size - 1}/${size}`, size - 100, size],
    [`bytes=-${size + 500}`, 206, `bytes 0-${size - 1}/${size}`, 0, size],
    ["bytes=-100", 206, `bytes ${size - 100}-${size - 1}/${size}`, size - 100, size],
    [`bytes=${size - 1}-`, 206, `bytes ${size - 1}-${size - 1}/${size}`, size - 1, size],
    [`bytes=0-1, ${size}-`, 206, `bytes 0-1/${size}`, 0, 2],
    [`bytes=${size}-`, 416, `bytes */${size}`, 0, 0],
    [`bytes=${size}-${size + 10},-0`, 416, `bytes */${size}`, 0, 0],
    ["bytes=5-4", 200, null, 0, size],
    ["bytes=1-2-3", 200, null, 0, size],
    ["items=0-1", 200, null, 0, size],
    ["bytes=0-, 0-", 200, null, 0, size],
  ]) {
    const part = await fetch(address, { headers: { range } });
    assert.deepEqual([part.status, part.headers.get("content-range")], [status, contentRange], range);
    assert.ok(Buffer.from(await part.arrayBuffer()).equals(video.subarray(from, to)), range);
  }
  const parts = await fetch(address, { headers: { range: `bytes=0-1,100-101,${size - 1}-${size + 5}` } });
  assert.match(parts.headers.get("content-type"), /^multipart\/byteranges/);
  assert.match(await parts.text(), new RegExp(`Content-Range: bytes ${size - 1}-${size - 1}/${size}`, "i"));
  assert.doesNotMatch(app.log, /CRITICAL/);

  await app.invoke("store_set", { key: "journal.json", text: "[]" });
  symlinkSync(join(app.dataDir, "journal.json"), join(app.mediaDir, "link.mp4"));
  for (const refused of [
    await addressOf(`${app.mediaDir}/../data/journal.json`),
    await addressOf(`${app.mediaDir}/link.mp4`),
    address.replace(/\/[0-9a-f]{64}\//, `/${"0".repeat(64)}/`),
  ]) {
    assert.equal((await fetch(refused)).status, 403, refused);
  }
});
