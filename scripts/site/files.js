import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = fileURLToPath(new URL("../../", import.meta.url));

/** The files below a folder, as sorted relative paths. */
export function filesBelow(folder) {
  if (!existsSync(folder)) return [];
  return readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory() ? filesBelow(join(folder, entry.name)).map((path) => `${entry.name}/${path}`) : entry.name,
    )
    .sort();
}

/** Writes a file, and its folders, unless it already has that content: what depends on it is then not rebuilt. */
export function writeIfChanged(path, content) {
  if (existsSync(path) && readFileSync(path).equals(Buffer.from(content))) return;
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, content);
}

export function copyFiles(from, to, paths = filesBelow(from)) {
  for (const path of paths) writeIfChanged(join(to, path), readFileSync(join(from, path)));
}

/** Makes `to` hold exactly the files of `from`. */
export function mirror(from, to) {
  const paths = filesBelow(from);
  for (const path of filesBelow(to)) if (!paths.includes(path)) rmSync(join(to, path));
  copyFiles(from, to, paths);
}
