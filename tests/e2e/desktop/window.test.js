// The window and its web view: what the page is served, what it may do, and what it may not.
import assert from "node:assert/strict";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { openDesktop, until } from "../../support/desktop.js";
import { recordLinks } from "../../support/desktop-services.js";

let app;
let openedLinks;

before(async () => {
  app = await openDesktop();
  openedLinks = recordLinks(app, ["https", "vscode", "mailto"]);
  await app.launch();
  await app.openBlankPage();
});
after(() => app.close());

test("the window opens at its size, keeps its minimum and takes the page's title", async () => {
  const [id] = await until(async () => (await app.windows()).length && app.windows());
  const sizeBecomes = (size) => app.waitFor((wanted) => `${innerWidth}x${innerHeight}` === wanted, size);
  await sizeBecomes("1280x860");
  await app.run("xdotool", "windowsize", id, "100", "100");
  await sizeBecomes("360x500");
  await app.run("xdotool", "windowsize", id, "1280", "860");
  await app.invoke("window_set_title", { title: "Мирел · Vask" });
  await until(async () => (await app.run("xdotool", "getwindowname", id)) === "Мирел · Vask");
});

test("page files come from the executable, and the start page answers for the rest", async () => {
  const built = (file) => readFileSync(new URL(`../../../build/site/${file}`, import.meta.url), "utf8");
  for (const [path, file, type] of [
    ["/", "index.html", "text/html"],
    ["/index/", "index.html", "text/html"],
    ["/no/such/file.js", "index.html", "text/html"],
    ["/worker.js?desktop=1", "worker.js", "text/javascript"],
  ]) {
    const served = await app.evaluate(async (address) => {
      const response = await fetch(address);
      return [response.headers.get("content-type").split(";")[0], await response.text()];
    }, path);
    assert.deepEqual(served, [type, built(file)], path);
  }
});

test("any text crosses the bridge whole, and a failure comes back as a plain text", async () => {
  const outcome = await app.evaluate(async () => {
    const { invoke } = window.__MIREL_VASK__;
    const roundTrip = (text) => {
      // Not awaited: calls must arrive in their order, however long each is.
      invoke("store_save", { key: "cache/text", text });
      return invoke("store_load", { key: "cache/text" });
    };
    const big = '{"имя":"\\"😀\0"}\n'.repeat(400_000);
    return {
      big: (await roundTrip(big)) === big,
      small: [await roundTrip(""), await roundTrip("é\0ÿ"), await roundTrip("a\ud800b")],
      nothing: await invoke("store_load", { key: "absent" }),
      rejection: await invoke("store_load", { key: "../ключ" }).catch((failure) => [typeof failure, failure]),
    };
  });
  assert.deepEqual(outcome, {
    big: true,
    small: ["", "é\0ÿ", "a\ufffdb"],
    nothing: null,
    rejection: ["string", "Неверный ключ хранилища: ../ключ"],
  });
});

test("no foreign document loads, in the window or in a frame; a web link opens outside", async () => {
  await app.evaluate(() => {
    const add = (tag, properties) => document.body.appendChild(Object.assign(document.createElement(tag), properties));
    addEventListener("message", () => (window.frameRan = true));
    add("iframe", { src: "data:text/html,<script>parent.postMessage(1, '*')</script>" });
    add("a", { href: "file:///etc/passwd" }).click();
    add("a", { href: "mailto:a@b.example", target: "_blank" }).click();
    add("a", { href: "https://a.example/new", target: "_blank" }).click();
  });
  await app.evaluate(() => location.assign("https://a.example/same"));
  await app.evaluate(() => void window.open("https://a.example/script"));
  await app.invoke("open_install_link", { url: "vscode:mcp/install?%7B%7D" });
  await assert.rejects(app.invoke("open_install_link", { url: "https://a.example/" }), /Ссылка не разрешена/);

  await until(() => openedLinks().length >= 4);
  const expected = ["new", "same", "script"].map((path) => `https://a.example/${path}`);
  assert.deepEqual(openedLinks().sort(), [...expected, "vscode:mcp/install?%7B%7D"]);
  assert.deepEqual(await app.evaluate(() => [location.protocol, "frameRan" in window]), ["mirel-vask:", false]);
});

test("confirmations and prompts carry the user's answer", async () => {
  for (const [ask, answer, expected] of [
    [() => confirm("Удалить?"), {}, true],
    [() => confirm("Удалить?"), { accept: false }, false],
    [() => prompt("Название", "old"), { text: "new" }, "new"],
    [() => prompt("Название", "old"), { accept: false }, null],
  ]) {
    const [result] = await Promise.all([app.evaluate(ask), app.answerDialog(answer)]);
    assert.equal(result, expected);
  }
});

test("the page saves a file under its own name, opens one, and copies to the clipboard", async () => {
  await app.evaluate(() => {
    const href = URL.createObjectURL(new Blob(["время;цена\n"], { type: "text/csv" }));
    Object.assign(document.createElement("a"), { href, download: "сделки.csv" }).click();
    URL.revokeObjectURL(href);
  });
  await app.answerDialog();
  await until(() => readFileSync(join(app.home, "сделки.csv"), "utf8") === "время;цена\n");

  const chosen = join(app.home, "chosen.json");
  writeFileSync(chosen, "[1]");
  await app.evaluate(() => {
    document.body.innerHTML = "<input type=file><textarea></textarea>";
    document.querySelector("input").click();
  });
  await app.answerDialog({ text: chosen });
  assert.equal(await app.waitFor(() => document.querySelector("input").files[0]?.text()), "[1]");

  await app.waitFor(() => document.hasFocus());
  await app.evaluate(() => navigator.clipboard.writeText("копия"));
  await app.evaluate(() => document.querySelector("textarea").focus());
  await app.press("ctrl+v");
  await app.waitFor(() => document.querySelector("textarea").value === "копия");
});

test("starting at login is an autostart entry that the desktop's own settings can switch off", async () => {
  const entry = join(app.configDir, "autostart/com.mirelvask.app.desktop");
  assert.equal(await app.invoke("autostart_is_enabled"), false);
  await app.invoke("autostart_enable");
  assert.equal(await app.invoke("autostart_is_enabled"), true);
  const text = readFileSync(entry, "utf8");
  assert.ok(text.includes(`Exec="${await app.invoke("mcp_exe_path")}" --tray\n`), text);
  writeFileSync(entry, `${text}Hidden=true\n`);
  assert.equal(await app.invoke("autostart_is_enabled"), false);
  await app.invoke("autostart_disable");
  assert.equal(existsSync(entry), false);
});
