// The real executable updates itself from a stand-in feed, with a key pair made for the test.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { ADDRESSES, IDENTITY, UPDATE_PUBLIC_KEY } from "../../../config/app.js";
import { EXECUTABLE, openDesktop, until } from "../../support/desktop.js";
import { hostOf, startStandIn } from "../../support/standin.js";

/** Newer than the current version and just as long, so that it can take its place in the executable. */
const NEW_VERSION = IDENTITY.version.replace(/\d/g, "9");

let app;
let standIn;
let ownKey;
let oldProgram;
let newProgram;

const inHome = (name) => join(app.home, name);
const base64Of = (file) => readFileSync(file).toString("base64");

/** A copy of an executable as it would have been built with another setting. */
function withSetting(program, from, to) {
  assert.equal(to.length, from.length);
  assert.ok(program.includes(`${from}\0`));
  return Buffer.from(program.toString("latin1").replaceAll(`${from}\0`, `${to}\0`), "latin1");
}

function makeKey(name) {
  const [secret, publicFile] = [inHome(`${name}.key`), inHome(`${name}.pub`)];
  execFileSync("minisign", ["-G", "-W", "-s", secret, "-p", publicFile], { stdio: "ignore" });
  // The tool leaves out leading zeros of the key's id in the comment line.
  const file = readFileSync(publicFile, "utf8").replace(/\w+\n/, (id) => id.padStart(17, "0"));
  return {
    publicKey: btoa(file),
    sign(bytes, ...options) {
      writeFileSync(inHome("package"), bytes);
      execFileSync("minisign", ["-S", ...options, "-s", secret, "-m", inHome("package")], { stdio: "ignore" });
      return base64Of(inHome("package.minisig"));
    },
  };
}

/** @param {import("../../support/standin.js").Service} download */
function offer(signature, download) {
  const entry = { url: new URL("package", ADDRESSES.updateFeed), signature };
  const platforms = { "linux-x86_64": entry, "linux-aarch64": entry };
  standIn.serve(hostOf(ADDRESSES.updateFeed), (request, response) =>
    request.url.href === ADDRESSES.updateFeed
      ? { json: { version: NEW_VERSION, notes: "Что нового", platforms } }
      : download(request, response),
  );
}

before(async () => {
  standIn = await startStandIn();
  app = await openDesktop({ env: standIn.env });
  ownKey = makeKey("own");
  oldProgram = withSetting(readFileSync(EXECUTABLE), UPDATE_PUBLIC_KEY, ownKey.publicKey);
  newProgram = withSetting(oldProgram, IDENTITY.version, NEW_VERSION);
  mkdirSync(inHome("installed"));
  app.executable = inHome("installed/mirel-vask");
  writeFileSync(app.executable, oldProgram, { mode: 0o755 });
  offer("", () => ({ status: 404 }));
  await app.launch();
});
after(async () => {
  await app.close();
  standIn.close();
});

test("a changed byte, a foreign key, a forged comment, a cut download, another version or no program installs nothing", async () => {
  const signature = ownKey.sign(newProgram);
  const olderVersion = IDENTITY.version.replace(/\d$/, "0");
  const olderProgram = withSetting(oldProgram, IDENTITY.version, olderVersion);
  const notOffered = (version) =>
    `The update package holds version ${version}, not the ${NEW_VERSION} that the feed offers`;
  const changed = Buffer.from(newProgram);
  changed[changed.length >> 1] ^= 1;
  const whole = (body) => () => ({ body });
  const cut = (_, response) => {
    response.writeHead(200, { "content-length": newProgram.length });
    response.write(newProgram.subarray(0, 1000), () => response.destroy());
  };
  for (const [signed, download, message] of [
    [signature, whole(changed), "The signature verification failed"],
    [makeKey("foreign").sign(newProgram), whole(newProgram), /created with a different key/],
    [btoa(atob(signature).replace("timestamp", "timestomp")), whole(newProgram), "The signature verification failed"],
    [signature.slice(0, 120), whole(newProgram), /malformed/],
    [signature, cut, /./],
    [signature, () => ({ status: 503 }), "Download request failed with status: 503"],
    [ownKey.sign("a page of text", "-l"), whole("a page of text"), /holds no executable/],
    [ownKey.sign(olderProgram), whole(olderProgram), notOffered(olderVersion)],
    [ownKey.sign(oldProgram), whole(oldProgram), notOffered(IDENTITY.version)],
  ]) {
    offer(signed, download);
    await assert.rejects(app.invoke("update_install"), { message });
    assert.deepEqual(readdirSync(inHome("installed")), ["mirel-vask"]);
    assert.ok(readFileSync(app.executable).equals(oldProgram));
  }
});

test("the banner's button installs a zipped release, and the program comes back as the new version", async () => {
  writeFileSync(inHome("mirel-vask"), newProgram);
  writeFileSync(inHome("notes.txt"), "Что нового");
  const zip = execFileSync("zip", ["-1", "-q", "-j", "-", inHome("notes.txt"), inHome("mirel-vask")], {
    maxBuffer: Number.POSITIVE_INFINITY,
  });
  offer(ownKey.sign(zip), () => ({ body: zip }));
  assert.deepEqual(await app.invoke("update_check"), { version: NEW_VERSION, notes: "Что нового" });

  await app.click("#desktopUpdateGo");
  await until(() => readFileSync(`/proc/${app.program.pid}/exe`).equals(newProgram), "the restart");
  await app.attach();
  assert.equal(await app.invoke("update_check"), null);
  assert.equal(await app.invoke("mcp_exe_path"), app.executable);
  await until(async () => (await app.windows()).length === 1, "the window");
});
