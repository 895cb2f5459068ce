// The three boxes of the settings stage that are drawn anew, by modules of their own, each time it opens.

import { invoke, isDesktop } from "../../desktop.js";
import { api, hasWorker, newestOnly } from "../api.js";
import { $ } from "../dom.js";
import { language, T } from "../translate.js";
import { remoteOn, setRemote } from "./assistants.js";
import { copyText } from "./message.js";

/**
 * A function that draws a box after stopping the timers of its previous drawing.
 * @param {string} logPrefix
 * @param {() => Promise<(() => void) | undefined>} draw
 */
function redrawer(logPrefix, draw) {
  const begin = newestOnly();
  /** @type {(() => void) | undefined} */
  let stopPrevious;
  return async () => {
    const isNewest = begin();
    stopPrevious?.();
    try {
      const stop = await draw();
      if (isNewest()) stopPrevious = stop;
      else stop?.();
    } catch (failure) {
      console.error(logPrefix, failure);
    }
  };
}

export const renderMcpBox = redrawer("MCP connect:", async () => {
  const { renderConnect } = await import("../../assistant/mcp-connect.js");
  return renderConnect($("mcpBox"), {
    desktop: isDesktop,
    invoke,
    state: () => window.quarvelMcp?.state(),
    copy: copyText,
  });
});

export const renderCloudBox = redrawer("Облако:", async () => {
  const { renderCloud } = await import("./cloud-ui.js");
  return renderCloud($("cloudBox"), { device: hasWorker(), desktop: isDesktop, api, invoke, tr: T, lang: language() });
});

export const renderRemoteBox = redrawer("MCP remote:", async () => {
  $("mcpRemoteBox").hidden = !hasWorker();
  if (!hasWorker()) return;
  const [{ renderRemote }, { pageToken }] = await Promise.all([
    import("../../assistant/mcp-remote-ui.js"),
    import("../../assistant/mcp-line.js"),
  ]);
  const line = () => window.quarvelLine;
  return renderRemote($("mcpRemoteBox"), {
    desktop: isDesktop,
    copy: copyText,
    token: pageToken,
    line,
    enabled: remoteOn,
    setEnabled: setRemote,
  });
});
