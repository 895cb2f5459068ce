// The worker's side of the bridge: it cannot call the shell itself, so it asks the window to (see `serveWorker`).

/** @typedef {(cmd: string, args?: Record<string, unknown>) => Promise<any>} Rpc */

/**
 * @param {(message: {bridge: number, cmd: string, args?: object}) => void} post
 * @returns {{rpc: Rpc, reply: (message: any) => boolean}} `reply` tells whether the message was an awaited answer
 */
export function makeRpc(post) {
  const waiting = new Map();
  let counter = 0;
  return {
    rpc: (cmd, args) =>
      new Promise((resolve, reject) => {
        const bridge = ++counter;
        waiting.set(bridge, { resolve, reject });
        post({ bridge, cmd, args });
      }),
    reply(message) {
      const call = waiting.get(message?.bridge);
      if (!call) return false;
      waiting.delete(message.bridge);
      if (message.error != null) call.reject(new Error(message.error));
      else call.resolve(message.data);
      return true;
    },
  };
}

/**
 * Reads an exchange through the shell, which has its own time-out and list of hosts.
 * @param {Rpc} rpc
 * @returns {(url: string) => Promise<{status: number, body: string}>}
 */
export const bridgeFetch = (rpc) => (url) => rpc("net_get", { url });
