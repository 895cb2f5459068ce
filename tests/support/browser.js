// The browser edition in Chromium: build/site on a plain static server, with the stand-in as the whole outside world.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { readFile } from "node:fs/promises";
import http from "node:http";
import { delimiter, extname, join } from "node:path";
import { chromium } from "playwright-core";
import { SITE_URL } from "./layer.js";
import { listen, startStandIn } from "./standin.js";

export const DESKTOP = { width: 1280, height: 860 };
export const PHONE = { width: 360, height: 740 };

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".woff2": "font/woff2",
};

function findChromium() {
  const candidates = (process.env.PATH ?? "")
    .split(delimiter)
    .flatMap((folder) => ["chromium", "chromium-browser"].map((name) => join(folder, name)));
  return process.env.CHROMIUM ?? candidates.find(existsSync);
}

async function serveFile(request, response) {
  const { pathname } = new URL(request.url, "http://site");
  const path = pathname === "/" ? "/index.html" : pathname;
  const content = await readFile(new URL(`.${path}`, SITE_URL)).catch(() => null);
  response.writeHead(content ? 200 : 404, { "content-type": TYPES[extname(path)] ?? "application/octet-stream" });
  response.end(content);
}

/** Chromium logs every failed request as an error. Those for the site's own files are faults; others are answers. */
function isFault(message, origin) {
  if (message.type() !== "error") return false;
  if (!message.text().startsWith("Failed to load resource")) return true;
  const { url } = message.location();
  return url.startsWith(origin) && !/\/(api\/|favicon\.ico)/.test(url);
}

/**
 * Starts the site, the stand-in and Chromium. `close` fails when a page logged an error or threw.
 * @param {Parameters<typeof startStandIn>[0] & {serve?: http.RequestListener}} [options] `serve` is asked before the
 *   static files, and answers true when it took the request
 */
export async function startBrowser({ serve, ...marketOptions } = {}) {
  const standIn = await startStandIn(marketOptions);
  const site = http.createServer((request, response) => serve?.(request, response) || serveFile(request, response));
  const origin = `http://127.0.0.1:${await listen(site)}`;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ["--disable-quic", "--ignore-certificate-errors", `--proxy-server=${standIn.proxyUrl}`],
  });
  const errors = [];

  /**
   * Opens the page in a profile of its own, in Russian unless `locale` says otherwise.
   * @param {import("playwright-core").BrowserContextOptions & {path?: string, storage?: Record<string, string>}} [options]
   *   `storage` is the local storage that the profile starts with
   */
  async function open({ path = "/", storage = {}, ...contextOptions } = {}) {
    const localStorage = Object.entries(storage).map(([name, value]) => ({ name, value }));
    const context = await browser.newContext({
      locale: "ru-RU",
      viewport: DESKTOP,
      serviceWorkers: "block",
      storageState: { cookies: [], origins: [{ origin, localStorage }] },
      ...contextOptions,
    });
    context.setDefaultTimeout(90_000);
    const page = await context.newPage();
    page.on(
      "console",
      (message) => isFault(message, origin) && errors.push(`${message.text()} (${message.location().url})`),
    );
    page.on("pageerror", (error) => errors.push(error.stack ?? error.message));
    await page.goto(origin + path);
    return page;
  }

  async function close() {
    await browser.close();
    site.close();
    standIn.close();
    assert.deepEqual(errors, [], "the page logged errors");
  }

  return { origin, standIn, errors, open, close };
}
