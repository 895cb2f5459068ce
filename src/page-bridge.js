// Installed in the page before any of its scripts; web/desktop.js is its only user.
// `assetBase` is supplied by the shell, which runs this file as the body of a function.

const port = webkit.messageHandlers.shell;
const listeners = new Map();

/** From this length on a text is uploaded: the web view carries a request's body several times faster than a message. */
const LONG_TEXT = 65536;

/** Settles when every earlier call has left, so that a call never overtakes one that is still uploading. */
let departures = Promise.resolve();

/** Half of a surrogate pair has no UTF-8 form and would cut a text short on its way to the shell. */
const wellFormed = (value) => (typeof value === "string" ? value.toWellFormed() : value);

/** Sends a call. The reply is wrapped, so that awaiting this does not await the command. */
async function depart(command, entries) {
  const [uploaded, body] = entries.find(([, value]) => typeof value === "string" && value.length >= LONG_TEXT) ?? [];
  if (uploaded) await fetch("/upload", { method: "POST", body });
  const args = Object.fromEntries(entries.filter(([name]) => name !== uploaded));
  return { reply: port.postMessage({ command, args, uploaded }) };
}

const shell = {
  async invoke(command, args = {}) {
    const entries = Object.entries(args).map(([name, value]) => [name, wellFormed(value)]);
    const departure = departures.then(() => depart(command, entries));
    departures = departure.catch(() => {});
    try {
      return (await (await departure).reply) ?? null;
    } catch (failure) {
      throw failure.message;
    }
  },

  listen(event, handler) {
    if (!listeners.has(event)) listeners.set(event, new Set());
    listeners.get(event).add(handler);
    return () => listeners.get(event).delete(handler);
  },

  /** Called by the shell. A listener that throws does not keep the event from the others. */
  deliver(event, payload) {
    for (const handler of listeners.get(event) ?? []) queueMicrotask(() => handler({ event, payload }));
  },

  assetUrl: (path) => assetBase + encodeURIComponent(path),
};

Object.defineProperty(window, "__MIREL_VASK__", { value: Object.freeze(shell) });
