import { spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { ADDRESSES, IDENTITY } from "../../config/app.js";
import { filesBelow, ROOT } from "./files.js";

/** The same files give the same id, and any change gives another. */
function buildId(site) {
  const hash = createHash("sha256");
  for (const path of filesBelow(site)) hash.update(path).update(readFileSync(join(site, path)));
  return hash.digest("hex").slice(0, 10);
}

/** The day of the last commit; today's outside a checkout. */
function releaseDate() {
  const { stdout } = spawnSync("git", ["log", "-1", "--format=%cs"], { cwd: ROOT, encoding: "utf8" });
  return stdout?.trim() || new Date().toISOString().slice(0, 10);
}

/** Writes version.json, fills in the page's placeholders and gives the build id, which covers all files so far. */
export function stampVersion(site) {
  const build = buildId(site);
  writeFileSync(
    join(site, "version.json"),
    JSON.stringify({ version: IDENTITY.version, releaseDate: releaseDate(), build }),
  );
  for (const path of filesBelow(site)
    .filter((name) => name.endsWith(".html"))
    .map((name) => join(site, name))) {
    writeFileSync(
      path,
      readFileSync(path, "utf8").replaceAll("BUILD_ID", build).replaceAll("MEDIA_ADDRESS", ADDRESSES.media),
    );
  }
  return build;
}
