import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const nothing = async () => null;
const EMPTY_HOST = { desktop: false, store: nothing, deviceToken: nothing, emit() {} };

/** meta.json: the calculation layer's own answer to "GET api/meta", for a page whose worker does not start. */
export async function addMeta(site) {
  const { loadLayer } = await import(pathToFileURL(join(site, "layer.js")).href);
  const layer = await loadLayer(readFileSync(join(site, "wasm/layer.wasm")));
  await layer.start(EMPTY_HOST);
  writeFileSync(join(site, "meta.json"), JSON.stringify(await layer.call("GET", "api/meta")));
}
