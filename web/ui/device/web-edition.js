// What only the browser edition has: the offline copy and the notice of a new address.

import { isDesktop } from "../../desktop.js";
import { $ } from "../dom.js";

function showMovedNotice() {
  const address = document.querySelector('meta[name="quarvel-moved"]')?.getAttribute("content");
  if (!address) return;
  Object.assign($("movedLink"), { href: address, textContent: address });
  $("movedOut").onclick = () => $("syncOut").click();
  $("moved").hidden = false;
}

export function initWebEdition() {
  if (isDesktop) return;
  showMovedNotice();
  // Without it the page merely needs the network.
  if (window.isSecureContext) navigator.serviceWorker?.register("sw.js").catch(() => {});
}
