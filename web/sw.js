// The browser edition's service worker: keeps the program's files, so that the course opens offline.
// The network is always asked first, so a new page never meets an old script.

const scope = /** @type {any} */ (self);

/**
 * The events of a service worker, which the page's own declarations do not know.
 * @typedef {Event & {waitUntil(promise: Promise<unknown>): void}} ExtendableEvent
 * @typedef {ExtendableEvent & {request: Request, respondWith(response: Promise<Response>): void}} FetchEvent
 */

// Both are filled in by the build.
const CACHE = "quarvel-BUILD_ID";
const SHELL = ["SITE_FILES"];

/** What the course needs from a local calculation server. */
const KEEP_API = /\/api\/(meta|progress)$/;
/** Older versions may be kept under "v/" of the same origin, each with a worker and a cache of its own. */
const BASE = new URL(scope.registration.scope).pathname;
const MINE = `${CACHE}@${BASE}`;

async function install() {
  const cache = await caches.open(MINE);
  await Promise.allSettled(SHELL.map((path) => cache.add(new Request(path, { cache: "reload" }))));
  await scope.skipWaiting();
}

/** @param {string} name */
function isOutdated(name) {
  if (name.includes("@")) return name !== MINE && name.endsWith(`@${BASE}`);
  return BASE === "/" && name.startsWith("quarvel-");
}

async function activate() {
  await Promise.all((await caches.keys()).filter(isOutdated).map((name) => caches.delete(name)));
  await scope.clients.claim();
}

/** @param {Request} request */
function isMine(request) {
  const { origin, pathname } = new URL(request.url);
  if (request.method !== "GET" || origin !== location.origin) return false;
  if (pathname.includes("/api/")) return KEEP_API.test(pathname);
  return !pathname.includes("/media/") && !pathname.startsWith(`${BASE}v/`);
}

/** A file is kept once, whatever query it was asked with. @param {FetchEvent} event */
async function networkFirst(event) {
  const { request } = event;
  const address = request.url.split(/[?#]/)[0];
  try {
    const response = await fetch(request, { cache: "no-cache" });
    const copy = response.clone();
    if (response.ok) event.waitUntil(caches.open(MINE).then((cache) => cache.put(address, copy)));
    return response;
  } catch {
    const kept = (/** @type {string} */ path) => caches.match(path, { cacheName: MINE });
    return (await kept(address)) ?? (request.mode === "navigate" ? await kept("index.html") : null) ?? Response.error();
  }
}

scope.addEventListener("install", (/** @type {ExtendableEvent} */ event) => event.waitUntil(install()));
scope.addEventListener("activate", (/** @type {ExtendableEvent} */ event) => event.waitUntil(activate()));
scope.addEventListener(
  "fetch",
  (/** @type {FetchEvent} */ event) => isMine(event.request) && event.respondWith(networkFirst(event)),
);
