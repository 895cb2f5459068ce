// The calculation layer (C++ compiled to WebAssembly) as a JavaScript object. Its other side is lib/wasm/.
import { unpack } from "./answer.js";

/**
 * The outside world, as the layer asks for it.
 * @typedef {object} Host
 * @property {boolean} desktop
 * @property {(cmd: string, key: string, text: string) => Promise<string | null>} store
 * @property {(url: string, timeoutMs: number) => Promise<Answer>} netFetch
 * @property {(url: string, request: WebRequest) => Promise<Answer>} webFetch
 * @property {() => Promise<string | null>} deviceToken
 * @property {(event: string, state: unknown) => void} emit
 *
 * @typedef {{status: number, body: string}} Answer
 * @typedef {{method?: string, headers?: [string, string][], body?: string, timeoutMs: number}} WebRequest
 * @typedef {(progress: {done: number, total: number}) => void} OnProgress
 * @typedef {{resolve(data: any): void, reject(error: Error): void, onProgress?: OnProgress}} Waiting
 *
 * The compiled module's exports; every id is a ticket that `receive` answers.
 * @typedef {object} Module
 * @property {(id: number, desktop: boolean) => void} _mv_start
 * @property {(id: number, whole: boolean) => void} _mv_call
 * @property {(id: number) => void} _mv_evaluate
 * @property {(size: number) => number} _mv_push the address of room for that many bytes, 0 without it
 * @property {(id: number) => void} _mv_timer
 * @property {(ticket: number, status: number) => void} _mv_answer
 * @property {Uint8Array} HEAPU8
 * @property {Uint32Array} HEAPU32
 */

/** The statuses of lib/wasm/js-host.h that are not HTTP's. */
const [FAILED, NULL, TEXT] = [-1, 0, 1];

const encoder = new TextEncoder();
const decoder = new TextDecoder();

/**
 * The long texts, the candle files, are ASCII: their size is known, which saves `encode` its counting pass.
 * @param {string} text
 */
function utf8Of(text) {
  const bytes = new Uint8Array(text.length);
  return encoder.encodeInto(text, bytes).read === text.length ? bytes : encoder.encode(text);
}

/** @param {string | null} text */
const asAnswer = (text) => (text == null ? { status: NULL, body: "" } : { status: TEXT, body: text });

const address = (/** @type {string} */ name) => new URL(`./wasm/${name}`, import.meta.url).href;

/** Compiles the module while its bytes arrive; a server that does not call them application/wasm has them read whole. */
async function compileFetched() {
  try {
    return await WebAssembly.compileStreaming(fetch(address("layer.wasm")));
  } catch {
    return WebAssembly.compile(await (await fetch(address("layer.wasm"))).arrayBuffer());
  }
}

class Layer {
  /** @type {Module} */
  #module = /** @type {Module} */ (/** @type {unknown} */ (null));
  #lastId = 0;
  /** @type {Map<number, Waiting>} */
  #waiting = new Map();
  /** @type {Host} */
  #host = /** @type {any} */ (null);

  /** @param {WebAssembly.Module} compiled */
  constructor(compiled) {
    /** The compiled module, which another instance can be made from without compiling it again. */
    this.compiled = compiled;
  }

  /** @param {BufferSource | WebAssembly.Module} [code] */
  static async load(code) {
    const [{ default: instantiate }, compiled] = await Promise.all([
      import(address("layer.js")),
      code instanceof WebAssembly.Module ? code : code ? WebAssembly.compile(code) : compileFetched(),
    ]);
    const layer = new Layer(compiled);
    /** @param {number} id @param {number} table @param {number} count */
    const receive = (id, table, count) => {
      const [kind, ...views] = layer.#read(table, count);
      return layer.#receive(id, kind, ...views);
    };
    // The module's glue hands its imports over here and waits for the instance; a failure reaches only `refused`.
    /** @type {(reason: unknown) => void} */
    let refuse = () => {};
    const refused = new Promise((_, reject) => (refuse = reject));
    /** @type {(imports: WebAssembly.Imports, accept: (instance: WebAssembly.Instance) => void) => object} */
    const instantiateWasm = (imports, accept) => {
      WebAssembly.instantiate(compiled, imports).then(accept, refuse);
      return {};
    };
    layer.#module = await Promise.race([instantiate({ instantiateWasm, receive }), refused]);
    return layer;
  }

  /**
   * Opens the store. Requests may be sent once this has resolved.
   * @param {Host} host
   */
  start(host) {
    this.#host = host;
    return new Promise((resolve, reject) => this.#module._mv_start(this.#expect({ resolve, reject }), host.desktop));
  }

  /**
   * Answers a request, after its writes have reached the store.
   * @param {string} method
   * @param {string} url
   * @param {unknown} body
   * @param {OnProgress} [onProgress]
   * @param {{whole?: boolean}} [options] whole: every array written in the answer's text, as one that is passed on
   *   as text wants it; otherwise the long numeric columns (the chart's candles) arrive as `Float64Array`s
   */
  async call(method, url, body, onProgress, options) {
    return unpack(await this.packedCall(method, url, body, onProgress, options));
  }

  /**
   * The same answer packed, for another thread to read: it moves there without a copy (answer.js).
   * @param {string} method
   * @param {string} url
   * @param {unknown} body
   * @param {OnProgress} [onProgress]
   * @param {{whole?: boolean}} [options]
   * @returns {Promise<import("./answer.js").PackedAnswer>}
   */
  packedCall(method, url, body, onProgress, options) {
    return this.packedCallText(method, url, JSON.stringify(body ?? {}), options, onProgress);
  }

  /**
   * The same with the body as its JSON text, which is handed over as it stands.
   * @param {string} method
   * @param {string} url
   * @param {string} text
   * @param {{whole?: boolean}} [options]
   * @param {OnProgress} [onProgress]
   * @returns {Promise<import("./answer.js").PackedAnswer>}
   */
  packedCallText(method, url, text, { whole = false } = {}, onProgress = undefined) {
    return new Promise((resolve, reject) => {
      this.#push(method, url, text);
      this.#module._mv_call(this.#expect({ resolve, reject, onProgress }), whole);
    });
  }

  /**
   * Runs one of the layer's pure functions at once; this needs no host.
   * @param {string} name
   * @param {unknown} argument
   * @returns {any}
   */
  evaluate(name, argument) {
    /** @type {{data?: unknown, error?: Error}} */
    const outcome = {};
    const resolve = (/** @type {import("./answer.js").PackedAnswer} */ packed) =>
      Object.assign(outcome, { data: unpack(packed) });
    const reject = (/** @type {Error} */ error) => Object.assign(outcome, { error });
    this.#push(name, JSON.stringify(argument ?? null));
    this.#module._mv_evaluate(this.#expect({ resolve, reject }));
    if (outcome.error) throw outcome.error;
    return outcome.data;
  }

  /** @param {Waiting} waiting */
  #expect(waiting) {
    this.#waiting.set(++this.#lastId, waiting);
    return this.#lastId;
  }

  /** @param {string[]} texts */
  #push(...texts) {
    for (const bytes of texts.map(utf8Of)) {
      const address = this.#module._mv_push(bytes.length);
      if (!address) throw new Error("Не хватило памяти для расчёта");
      this.#module.HEAPU8.set(bytes, address);
    }
  }

  /** The bytes that a table of addresses and sizes points to, as views of the module's memory. @param {number} table @param {number} count */
  #read(table, count) {
    const { HEAPU8, HEAPU32 } = this.#module;
    return Array.from({ length: count }, (_, index) => {
      const [address, size] = HEAPU32.subarray(table / 4 + index * 2);
      return HEAPU8.subarray(address, address + size);
    });
  }

  /**
   * Called from inside the module, so nothing here may call back into it before a later turn, and the views are
   * copied before this returns.
   * @param {number} id
   * @param {Uint8Array} kindBytes
   * @param {Uint8Array[]} views
   */
  #receive(id, kindBytes, ...views) {
    if (decoder.decode(kindBytes) === "data") return this.#take(id)?.resolve(this.#answerOf(views));
    const [kind, first, second, third] = [kindBytes, ...views].map((bytes) => decoder.decode(bytes));
    switch (kind) {
      case "error":
        return this.#take(id)?.reject(Object.assign(new Error(first), second ? { code: second } : {}));
      case "progress":
        return this.#waiting.get(id)?.onProgress?.({ done: Number(first), total: Number(second) });
      case "event":
        return this.#host.emit(first, JSON.parse(second));
      case "setTimeout":
        return setTimeout(() => this.#module._mv_timer(id), Number(first));
      case "store":
        return this.#answer(id, this.#host.store(first, second, third).then(asAnswer));
      case "deviceToken":
        return this.#answer(id, this.#host.deviceToken().then(asAnswer));
      case "netFetch":
        return this.#answer(id, this.#host.netFetch(first, Number(second)));
      case "webFetch":
        return this.#answer(id, this.#host.webFetch(first, { ...JSON.parse(second), body: third || undefined }));
    }
  }

  /**
   * An answer's text and, when it has them apart, the places and doubles of its packed columns, copied out of the
   * module's memory into buffers of their own.
   * @param {Uint8Array[]} views
   * @returns {import("./answer.js").PackedAnswer}
   */
  #answerOf([text, places, ...columns]) {
    return {
      text: text.slice().buffer,
      places: places && columns.length ? JSON.parse(decoder.decode(places)) : [],
      columns: columns.map((column) => column.slice().buffer),
    };
  }

  /** @param {number} id */
  #take(id) {
    const waiting = this.#waiting.get(id);
    this.#waiting.delete(id);
    return waiting;
  }

  /** @param {number} ticket @param {Promise<Answer>} pending */
  async #answer(ticket, pending) {
    let status = FAILED;
    try {
      const answer = await pending;
      this.#push(answer.body);
      status = answer.status;
    } catch (error) {
      this.#push(String(error?.message || error));
    }
    this.#module._mv_answer(ticket, status);
  }
}

/**
 * A new instance of the calculation layer.
 * @param {BufferSource | WebAssembly.Module} [code] the module's bytes where they cannot be fetched, or another
 *   instance's `compiled`
 */
export const loadLayer = (code) => Layer.load(code);
