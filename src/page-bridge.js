// Installed in the page before any of its scripts; web/desktop.js is its only user.
// `assetBase` is supplied by the shell, which runs this file as the body of a function.

const port = webkit.messageHandlers.shell;
const listeners = new Map();

/** Half of a surrogate pair has no UTF-8 form and would cut a text short on its way to the shell. */
const wellFormed = (value) => (typeof value === "string" ? value.toWellFormed() : value);

const shell = {
  async invoke(command, given = {}) {
    const args = Object.fromEntries(Object.entries(given).map(([name, value]) => [name, wellFormed(value)]));
    try {
      return (await port.postMessage({ command, args })) ?? null;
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
