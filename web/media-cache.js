// The saved copies of lesson videos, over the shell's media commands. A `rel` is a path inside the media folder.

/**
 * @typedef {{files: Record<string, {sha256: string, size: number}>}} Manifest What the media site offers.
 * @typedef {Record<string, string>} MediaIndex The fingerprint of each saved copy.
 * @typedef {{n: number, haveN: number, total: number, have: number}} Progress Files and bytes: offered, and saved.
 * @typedef {{invoke: import("./desktop.js").Invoke, fileUrl: (path: string) => string}} Shell
 * @typedef {ReturnType<typeof createMediaCache>} MediaCache
 */

/** The saved copies that the site has changed or dropped. @param {Manifest} manifest @param {MediaIndex} index */
export const staleFiles = (manifest, index) =>
  Object.keys(index).filter((rel) => manifest.files[rel]?.sha256 !== index[rel]);

/** @type {(rels: string[], manifest: Manifest | null, index: MediaIndex) => Progress} */
export function progress(rels, manifest, index) {
  const files = manifest?.files ?? {};
  const offered = rels.filter((rel) => files[rel]);
  const saved = offered.filter((rel) => index[rel] === files[rel].sha256);
  const bytes = (/** @type {string[]} */ some) => some.reduce((total, rel) => total + files[rel].size, 0);
  return { n: offered.length, haveN: saved.length, total: bytes(offered), have: bytes(saved) };
}

/** @param {Shell & {dir: string, index: MediaIndex, manifest?: Manifest | null}} options */
export function createMediaCache({ invoke, fileUrl, dir, index, manifest = null }) {
  let stopped = false;

  /** The fingerprint to download the file by, unless that copy is saved already or the site has none. @param {string} rel */
  function wanted(rel) {
    const sha = manifest?.files[rel]?.sha256;
    return sha === index[rel] ? undefined : sha;
  }

  /** Saves what is missing, and stops at the first failure. @param {string[]} rels */
  async function fetch(rels) {
    for (const rel of rels) {
      const sha = wanted(rel);
      if (!sha) continue;
      await invoke("media_fetch", { rel, sha });
      index[rel] = sha;
    }
  }

  /** Saves what is missing, one file at a time, going on past failures. @param {string[]} rels @param {(progress: Progress) => void} onStep */
  async function fetchAll(rels, onStep) {
    /** @type {unknown[]} */
    const failures = [];
    stopped = false;
    for (const rel of rels) {
      if (stopped) break;
      if (!wanted(rel)) continue;
      await fetch([rel]).catch((failure) => failures.push(failure));
      onStep(progress(rels, manifest, index));
    }
    return { failed: failures.length, error: failures[0] ?? null };
  }

  /** @param {Manifest} next */
  async function setManifest(next) {
    manifest = next;
    for (const rel of staleFiles(next, index)) {
      // A copy that cannot be removed now is overwritten by its next download.
      await invoke("media_remove", { rel }).catch(() => {});
      delete index[rel];
    }
  }

  /** Asks the site for its manifest and answers whether there is one now. */
  async function refresh() {
    const answer = await invoke("media_manifest")
      .then(JSON.parse)
      .catch(() => null);
    // Other JSON, such as a proxy's error page, would make every saved copy look dropped.
    if (answer?.files instanceof Object) await setManifest(answer);
    return manifest !== null;
  }

  return {
    get online() {
      return manifest !== null;
    },
    /** @param {string[]} rels */
    has: (rels) => rels.length > 0 && rels.every((rel) => Object.hasOwn(index, rel)),
    /** @param {string} rel */
    url: (rel) => fileUrl(`${dir.replace(/\/+$/, "")}/${rel}`),
    /** @param {string} rel @returns {Promise<string>} */
    text: (rel) => invoke("media_text", { rel }),
    /** @param {string[]} rels */
    progress: (rels) => progress(rels, manifest, index),
    /** Ends a running `fetchAll` after its current file. */
    stop() {
      stopped = true;
    },
    fetch,
    fetchAll,
    setManifest,
    refresh,
  };
}

/** The cache starts without a manifest: saved copies play at once, with or without a network. @param {Shell} shell */
export async function openMediaCache(shell) {
  const [dir, index] = await Promise.all([shell.invoke("media_dir"), shell.invoke("media_index")]);
  return createMediaCache({ ...shell, dir, index });
}
