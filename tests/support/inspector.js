// Runs script in the real window's page through the web view's remote inspector. Unlike a WebDriver session it leaves
// the program as a user has it, with its own dialogs and storage, and can join a program that something else started.
import { once } from "node:events";
import WebSocket from "ws";

/** Runs in the page. A plain value is answered at once, before the page can navigate or open a dialog. */
function outcomeOf(compute) {
  const kept = (value) => JSON.stringify({ value });
  const failed = (failure) => JSON.stringify({ failure: String(failure?.message ?? failure) });
  try {
    const value = compute();
    return value instanceof Promise ? value.then(kept).catch(failed) : kept(value);
  } catch (failure) {
    return failed(failure);
  }
}

export class Inspector {
  /** The texts of the errors that the page has logged or left uncaught. @type {string[]} */
  errors = [];

  #socket;
  #target;
  #waiting = new Map();
  #lastId = 0;

  /** Rejects while no page is open for inspection. @param {string} address "host:port" */
  static async connect(address) {
    const listing = await (await fetch(`http://${address}/`, { headers: { connection: "close" } })).text();
    const path = listing.match(/\/socket\/\d+\/\d+\/WebPage/)?.[0];
    if (!path) throw new Error("no page to inspect");
    const inspector = new Inspector(new WebSocket(`ws://${address}${path}`));
    await once(inspector.#socket, "page", { signal: AbortSignal.timeout(5000) });
    await inspector.#send("Console.enable");
    return inspector;
  }

  constructor(socket) {
    this.#socket = socket;
    socket.on("message", (text) => this.#receive(JSON.parse(String(text))));
    socket.on("error", () => socket.terminate());
    socket.on("close", () => this.#abandonCalls("the page is gone"));
  }

  /** The value of an expression, awaited and copied as JSON. */
  async evaluate(expression) {
    const call = { expression: `(${outcomeOf})(() => (${expression}))`, emulateUserGesture: true };
    let { result, wasThrown } = await this.#send("Runtime.evaluate", call);
    if (wasThrown) throw new Error(result.description);
    if (result.objectId) ({ result } = await this.#send("Runtime.awaitPromise", { promiseObjectId: result.objectId }));
    const { value, failure } = JSON.parse(result.value);
    if (failure !== undefined) throw new Error(failure);
    return value;
  }

  close() {
    this.#socket.terminate();
  }

  #send(method, params) {
    const id = ++this.#lastId;
    const envelope = { targetId: this.#target, message: JSON.stringify({ id, method, params }) };
    return new Promise((resolve, reject) => {
      this.#waiting.set(id, { resolve, reject });
      const text = JSON.stringify({ id, method: "Target.sendMessageToTarget", params: envelope });
      this.#socket.send(text, (failure) => failure && reject(failure));
    });
  }

  #receive({ id, error, method, params }) {
    if (error) this.#settle({ id, error });
    if (method === "Target.dispatchMessageFromTarget") this.#receiveFromPage(JSON.parse(params.message));
    if (method === "Target.targetCreated" && params.targetInfo.type === "page") {
      this.#abandonCalls("the page was replaced");
      this.#target = params.targetInfo.targetId;
      this.#socket.emit("page");
    }
  }

  #receiveFromPage(message) {
    if (message.id) return this.#settle(message);
    const logged = message.method === "Console.messageAdded" && message.params.message;
    if (logged?.level === "error") this.errors.push(logged.text);
  }

  #settle({ id, result, error }) {
    const call = this.#waiting.get(id);
    this.#waiting.delete(id);
    if (error) call?.reject(new Error(error.message));
    else call?.resolve(result);
  }

  #abandonCalls(reason) {
    for (const id of this.#waiting.keys()) this.#settle({ id, error: { message: reason } });
  }
}
