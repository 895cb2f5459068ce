import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { LANGUAGES } from "../i18n/lines.js";
import { filesBelow } from "./files.js";

/** Not kept at installation: what is never needed offline, and translations, which are kept once they are used. */
const LEFT_OUT = new RegExp(`^(sw\\.js|version\\.json|i18n/|course/(${LANGUAGES.join("|")})/|fonts/OFL)`);

const rewrite = (path, change) => writeFileSync(path, change(readFileSync(path, "utf8")));

/** Gives sw.js this build's id and its list of files. */
export function addServiceWorker(site, build) {
  const shell = ["./", ...filesBelow(site).filter((path) => !LEFT_OUT.test(path))];
  rewrite(join(site, "sw.js"), (source) =>
    source.replace("BUILD_ID", build).replace('["SITE_FILES"]', JSON.stringify(shell)),
  );
}

/** Makes the page point its users to a new address. */
export function markMoved(site, address) {
  if (!address) return;
  const element = `<meta name="quarvel-moved" content="${new URL(address).href.replaceAll("&", "&amp;")}">`;
  rewrite(join(site, "index.html"), (page) => page.replace("</head>", () => `  ${element}\n</head>`));
}
