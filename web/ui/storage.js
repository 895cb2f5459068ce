// The page's choices in local storage. Where the browser refuses storage, they last until the page is closed.

/** @type {Map<string, string>} Values that could not be stored. */
const unsaved = new Map();

/** @type {(key: string) => string | null} */
export function readText(key) {
  try {
    return unsaved.get(key) ?? localStorage.getItem(key);
  } catch {
    return null;
  }
}

/** @type {(key: string, text: string) => void} */
export function writeText(key, text) {
  try {
    localStorage.setItem(key, text);
    unsaved.delete(key);
  } catch {
    unsaved.set(key, text);
  }
}

/** @param {string} key */
export function removeText(key) {
  unsaved.delete(key);
  try {
    localStorage.removeItem(key);
  } catch {
    // Where storage is refused, nothing was stored.
  }
}

/** The record stored under a key; anything else there reads as an empty one. @type {(key: string) => Record<string, any>} */
export function readRecord(key) {
  try {
    const value = JSON.parse(readText(key) ?? "");
    return value && typeof value === "object" && !Array.isArray(value) ? value : {};
  } catch {
    return {};
  }
}

/** Lays `changes` over the stored record. @type {(key: string, changes: Record<string, unknown>) => void} */
export const updateRecord = (key, changes) => writeText(key, JSON.stringify({ ...readRecord(key), ...changes }));
