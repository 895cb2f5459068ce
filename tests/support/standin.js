// The outside world on loopback: one HTTPS server that answers under the real host names, behind a CONNECT proxy.
// The unmodified program finds it through the standard proxy and CA-file variables in `env`.
import { execFileSync } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import http from "node:http";
import https from "node:https";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { buffer } from "node:stream/consumers";
import { ADDRESSES, EXCHANGE_HOSTS } from "../../config/app.js";
import { exchangeServices } from "./exchanges/index.js";
import { createMarket } from "./market.js";

/** A host that the certificate covers but that is on none of the program's lists. */
export const FOREIGN_HOST = "elsewhere.example";

/**
 * A service answers with a record, or writes to `response` itself (to stall, or cut an answer short) and answers nothing.
 * @typedef {{method: string, url: URL, headers: http.IncomingHttpHeaders, body: Buffer}} Request
 * @typedef {{status?: number, headers?: object, json?: unknown, body?: string | Buffer}} Answer
 * @typedef {(request: Request, response: http.ServerResponse) => Answer | void | Promise<Answer | void>} Service
 */

export const hostOf = (address) => new URL(address).hostname;

function makeCertificate(folder) {
  const hosts = [...Object.values(EXCHANGE_HOSTS), ...Object.values(ADDRESSES).map(hostOf), FOREIGN_HOST];
  const [keyFile, caFile] = [join(folder, "key.pem"), join(folder, "ca.pem")];
  const names = `subjectAltName=${hosts.map((host) => `DNS:${host}`).join(",")}`;
  const request = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 30 -subj /CN=stand-in".split(" ");
  execFileSync("openssl", [...request, "-addext", names, "-keyout", keyFile, "-out", caFile], { stdio: "ignore" });
  return { caFile, key: readFileSync(keyFile), cert: readFileSync(caFile) };
}

/** @param {Answer} answer */
function send(response, { status = 200, headers, json, body }) {
  response.writeHead(status, { ...(json !== undefined && { "content-type": "application/json" }), ...headers });
  response.end(json === undefined ? body : JSON.stringify(json));
}

export async function listen(server) {
  await once(server.listen(0, "127.0.0.1"), "listening");
  return server.address().port;
}

class StandIn {
  /** Every request received, oldest first. @type {Request[]} */
  requests = [];
  /** Asked before the services, for faults: an answer, true when it used `response`, or nothing to pass. */
  intercept = null;

  #folder = mkdtempSync(join(tmpdir(), "standin-"));
  #certificate = makeCertificate(this.#folder);
  #proxy = http.createServer((_request, response) => send(response, { status: 502 }));
  #sockets = new Set();
  #services;
  #port = 0;

  constructor(market) {
    this.market = market;
    this.#services = new Map(Object.entries(exchangeServices(market)));
    /** For services that need more than requests, such as a WebSocket's "upgrade" event. */
    this.server = https.createServer(this.#certificate, (request, response) => this.#answer(request, response));
  }

  async start() {
    for (const server of [this.server, this.#proxy]) server.on("connection", (socket) => this.#track(socket));
    this.#proxy.on("connect", (request, socket) => this.#tunnel(request.url, socket));
    this.#port = await listen(this.server);
    this.proxyUrl = `http://127.0.0.1:${await listen(this.#proxy)}`;
    const { caFile } = this.#certificate;
    this.env = {
      https_proxy: this.proxyUrl,
      HTTPS_PROXY: this.proxyUrl,
      no_proxy: "",
      NO_PROXY: "",
      SSL_CERT_FILE: caFile,
      CURL_CA_BUNDLE: caFile,
    };
    return this;
  }

  /**
   * Puts a service under a host name. A host without one cannot be reached at all.
   * @param {string} host
   * @param {Service} service
   */
  serve(host, service) {
    this.#services.set(host, service);
  }

  /**
   * Makes a request from Node, as the program's own HTTP client would.
   * @returns {Promise<{status: number, body: string}>}
   */
  async fetch(address, { method = "GET", headers = [], body, signal } = {}) {
    const { hostname, pathname, search } = new URL(address);
    if (!this.#services.has(hostname)) throw new Error(`cannot reach ${hostname}`);
    const target = { host: "127.0.0.1", port: this.#port, servername: hostname, ca: this.#certificate.cert };
    const allHeaders = { host: hostname, ...Object.fromEntries(new Headers(headers)) };
    const request = https.request({ ...target, method, path: pathname + search, headers: allHeaders, signal });
    const [response] = await once(request.end(body), "response");
    return { status: response.statusCode, body: String(await buffer(response)) };
  }

  close() {
    for (const socket of this.#sockets) socket.destroy();
    this.server.close();
    this.#proxy.close();
    rmSync(this.#folder, { recursive: true, force: true });
  }

  #track(socket) {
    this.#sockets.add(socket);
    socket.on("close", () => this.#sockets.delete(socket)).on("error", () => socket.destroy());
  }

  #tunnel(authority, socket) {
    if (!this.#services.has(authority.split(":")[0])) return socket.end("HTTP/1.1 502 Bad Gateway\r\n\r\n");
    socket.write("HTTP/1.1 200 Connection established\r\n\r\n");
    this.server.emit("connection", socket);
  }

  async #answer(incoming, response) {
    const body = await buffer(incoming).catch(() => null);
    if (!body) return;
    const { method, headers } = incoming;
    const request = { method, headers, body, url: new URL(incoming.url, `https://${headers.host}`) };
    this.requests.push(request);
    const service = this.#services.get(request.url.hostname);
    const answer = (await this.intercept?.(request, response)) || (await service(request, response));
    if (answer && answer !== true) send(response, answer);
  }
}

/**
 * Starts the stand-in with the three exchanges. Close it when done.
 * @param {Parameters<typeof createMarket>[0]} [marketOptions]
 */
export const startStandIn = (marketOptions) => new StandIn(createMarket(marketOptions)).start();
