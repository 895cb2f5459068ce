// A scan shared among helper workers (scan-helper.js), each with an instance of the layer of its own. The worker's
// instance downloads the candles of every group and records the attempts; the helpers work out the groups, as many
// at once as there are helpers. The answer is the one that the worker's instance gives alone, byte for byte (the
// routes "device/scan/..." of lib/service/scan.h).

const decoder = new TextDecoder();

/**
 * How many helpers a scan gets on a machine of `cores` logical cores: one core is left to the window, and more than
 * six gain little.
 * @param {number} cores
 */
export const helpersFor = (cores) => Math.max(0, Math.min(6, Math.floor(cores) - 1));

/** How long helpers wait for the next scan. */
const IDLE_MS = 60_000;

/** The candle files, the only records that a helper reads or writes. */
const isCandleFile = (/** @type {string} */ key) => /^cache\/(?!(funding|pairs)_)[^/]+\.json$/.test(key);

/** The routes that only this file asks for: the page may not hand the worker parts of a scan. */
export const isScanPart = (/** @type {string} */ url) => url.replace(/^\/+/, "").startsWith("device/scan/");

/**
 * @typedef {Awaited<ReturnType<typeof import("./layer.js").loadLayer>>} Layer
 * @typedef {Pick<import("./layer.js").Host, "store" | "netFetch">} Outside what the helpers' questions go to
 */

class Helper {
  #worker;
  #lastJob = 0;
  /** @type {Map<number, {resolve: (text: string) => void, reject: (error: any) => void}>} */
  #jobs = new Map();

  /**
   * @param {{compiled: WebAssembly.Module, desktop: boolean}} start
   * @param {(question: {cmd: string, args: any}) => Promise<unknown>} answer what the helper asks of the worker
   * @param {() => void} onFailure
   */
  constructor(start, answer, onFailure) {
    this.#worker = new Worker(new URL("./scan-helper.js", import.meta.url), { type: "module" });
    this.#worker.addEventListener("message", ({ data: message }) => {
      if (message.bridge != null) {
        const reply = (/** @type {object} */ outcome) =>
          this.#worker.postMessage({ bridge: message.bridge, ...outcome });
        answer(message).then(
          (data) => reply({ data: data ?? null }),
          (error) => reply({ error: String(error?.message || error) }),
        );
        return;
      }
      const job = this.#jobs.get(message.job);
      this.#jobs.delete(message.job);
      if ("error" in message)
        job?.reject(Object.assign(new Error(message.error), message.code && { code: message.code }));
      else job?.resolve(decoder.decode(message.text));
    });
    this.#worker.addEventListener("error", (event) => {
      event.preventDefault?.();
      console.error("Помощник скана остановился", event.message);
      this.#fail(Object.assign(new Error("Помощник скана остановился"), { lost: true }));
      onFailure();
    });
    this.#worker.postMessage({ start });
  }

  /**
   * The answer's text of a route of the helper's layer.
   * @param {string} url
   * @param {string} text the request's JSON
   * @returns {Promise<string>}
   */
  ask(url, text) {
    return new Promise((resolve, reject) => {
      this.#jobs.set(++this.#lastJob, { resolve, reject });
      this.#worker.postMessage({ job: this.#lastJob, url, text });
    });
  }

  /** @param {Error} error */
  #fail(error) {
    for (const job of this.#jobs.values()) job.reject(error);
    this.#jobs.clear();
  }

  close() {
    this.#fail(Object.assign(new Error("Помощник скана остановился"), { lost: true }));
    this.#worker.terminate();
  }
}

export class ScanHelpers {
  /** @type {Helper[]} */
  #helpers = [];
  /** How many scans are under way. */
  #scans = 0;
  /** @type {unknown} the timer that closes the helpers once no scan has come for a while */
  #idle;
  /** The helpers' downloads, one at a time, as a scan alone makes them. @type {Promise<unknown>} */
  #network = Promise.resolve();

  /**
   * @param {object} options
   * @param {WebAssembly.Module} options.compiled
   * @param {boolean} options.desktop
   * @param {Outside} options.outside
   * @param {number} options.count
   * @param {(action: () => void, ms: number) => unknown} [options.later] the clock's timers
   * @param {(timer: unknown) => void} [options.cancel]
   */
  constructor({
    compiled,
    desktop,
    outside,
    count,
    later = (action, ms) => setTimeout(action, ms),
    cancel = (timer) => clearTimeout(Number(timer)),
  }) {
    this.start = { compiled, desktop };
    this.outside = outside;
    this.count = count;
    this.later = later;
    this.cancel = cancel;
  }

  /**
   * The scan's answer, packed as the layer packs it.
   * @param {Layer} layer the worker's own instance, which keeps the records
   * @param {unknown} body the scan's request
   * @param {{whole?: boolean}} [options]
   */
  async scan(layer, body, options) {
    const request = JSON.stringify(body ?? {});
    const ask = async (/** @type {string} */ url, /** @type {string} */ text) =>
      decoder.decode((await layer.packedCallText("POST", url, text, { whole: true })).text);
    /** @type {{id: string, ticket: number, groups: (number | null)[]}} */
    const { id, ticket, groups } = JSON.parse(await ask("device/scan/start", request));
    // The longest first, so that no helper is left with a long group at the end.
    const waiting = groups.flatMap((bars, index) => (bars == null ? [] : [{ index, bars }]));
    waiting.sort((a, b) => b.bars - a.bars || a.index - b.index);
    const work = async (/** @type {Helper | null} */ helper) => {
      for (let next = waiting.shift(); next; next = waiting.shift()) {
        const text = `{"request":${request},"id":${JSON.stringify(id)},"group":${next.index}}`;
        const mine = () => ask("device/scan/group", text);
        const part = await (helper?.ask("device/scan/group", text) ?? mine()).catch((error) => {
          if (!error.lost) throw error;
          // A helper that stopped leaves its group, and those it would have taken next, to the worker's instance.
          helper = null;
          return mine();
        });
        // The worker's instance reads each part while the helpers work on, so that the join has only to join.
        await ask("device/scan/part", `{"ticket":${ticket},"group":${next.index},"part":${part}}`);
      }
    };
    this.#scans++;
    this.cancel(this.#idle);
    try {
      // A single group is not worth a helper's start.
      await Promise.all((waiting.length > 1 ? this.#ready().slice(0, waiting.length) : [null]).map(work));
      return await layer.packedCallText("POST", "device/scan/join", `{"ticket":${ticket}}`, options);
    } catch (error) {
      waiting.length = 0;
      ask("device/scan/drop", `{"ticket":${ticket}}`).catch(() => {});
      throw error;
    } finally {
      // Each helper's memory has grown to a group's: a minute after the last scan it is given back, while scans in a
      // row find their helpers warm, with the candles read.
      if (--this.#scans === 0) this.#idle = this.later(() => this.close(), IDLE_MS);
    }
  }

  #ready() {
    while (this.#helpers.length < this.count) {
      const helper = new Helper(
        this.start,
        (question) => this.#answer(question),
        () => this.#drop(helper),
      );
      this.#helpers.push(helper);
    }
    return this.#helpers;
  }

  /** @param {Helper} helper */
  #drop(helper) {
    this.#helpers = this.#helpers.filter((each) => each !== helper);
    helper.close();
  }

  /**
   * A helper sees no records of the device: only the candle files, which it reads, and writes when it has to
   * download.
   * @param {{cmd: string, args: any}} question
   */
  #answer({ cmd, args }) {
    if (cmd === "netFetch") {
      const fetched = this.#network.then(() => this.outside.netFetch(args.url, args.timeoutMs));
      this.#network = fetched.catch(() => {});
      return fetched;
    }
    if (cmd === "store" && args.cmd === "store_snapshot") return Promise.resolve("{}");
    if (cmd === "store" && (args.cmd === "store_load" || args.cmd === "store_save") && isCandleFile(args.key)) {
      return this.outside.store(args.cmd, args.key, args.text);
    }
    const asked = [cmd, args?.cmd, args?.key].filter(Boolean).join(" ");
    return Promise.reject(new Error(`Помощнику скана это не дано: ${asked}`));
  }

  close() {
    for (const helper of this.#helpers) helper.close();
    this.#helpers = [];
  }
}
