// The browser edition's data folder: the shell's store commands, served by IndexedDB. Records are kept as their texts.

const SMALL = "small";
const BIG = "big";

/** @template T @param {IDBRequest<T>} request @returns {Promise<T>} */
const resultOf = (request) =>
  new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });

/**
 * @param {string} name
 * @returns {Promise<IDBDatabase>}
 */
function openDatabase(name) {
  const request = indexedDB.open(name, 1);
  request.onupgradeneeded = () => {
    request.result.createObjectStore(SMALL);
    request.result.createObjectStore(BIG);
  };
  return resultOf(request);
}

/**
 * Settles when the change is committed: a full disk shows only then, after the request itself has succeeded.
 * @param {IDBDatabase} database
 * @param {string} table
 * @param {(store: IDBObjectStore) => void} change
 * @returns {Promise<null>}
 */
const write = (database, table, change) =>
  new Promise((resolve, reject) => {
    const transaction = database.transaction(table, "readwrite");
    transaction.oncomplete = () => resolve(null);
    transaction.onabort = () => reject(transaction.error ?? new Error("Браузер не сохранил запись"));
    change(transaction.objectStore(table));
  });

const asText = (/** @type {unknown} */ value) => (typeof value === "string" ? value : JSON.stringify(value));

/**
 * Kept with the small records but, as on the desktop, read on demand: the whole journal, the logs and the journal's
 * index, which is no JSON record.
 */
const onDemand = (/** @type {IDBValidKey} */ key) => key === "journal.json" || !String(key).endsWith(".json");

/** @param {IDBDatabase} database */
async function snapshot(database) {
  const store = database.transaction(SMALL).objectStore(SMALL);
  const [keys, values] = await Promise.all([resultOf(store.getAllKeys()), resultOf(store.getAll())]);
  return Object.fromEntries(keys.flatMap((key, index) => (onDemand(key) ? [] : [[key, asText(values[index])]])));
}

/** A big record, or one of those read on demand. @param {IDBDatabase} database @param {string} key */
async function load(database, key) {
  const transaction = database.transaction([BIG, SMALL]);
  const value =
    (await resultOf(transaction.objectStore(BIG).get(key))) ??
    (await resultOf(transaction.objectStore(SMALL).get(key)));
  return value === undefined ? null : asText(value);
}

/** A log is one text. @param {IDBDatabase} database @param {{key: string, line: string}} entry */
const append = (database, { key, line }) =>
  write(database, SMALL, (store) => {
    const request = store.get(key);
    request.onsuccess = () => store.put(`${request.result ?? ""}${line}\n`, key);
  });

/** @type {Record<string, (database: IDBDatabase, args: any) => Promise<unknown>>} */
const COMMANDS = {
  store_snapshot: snapshot,
  store_set: (database, { key, text }) => write(database, SMALL, (store) => store.put(text, key)),
  store_load: (database, { key }) => load(database, key),
  store_save: (database, { key, text }) => write(database, BIG, (store) => store.put(text, key)),
  store_append: append,
  store_clear_candles: (database) => write(database, BIG, (store) => store.clear()),
};

/** @returns {import("./bridge.js").Rpc} */
export function idbCommands(name = "quarvel") {
  const opening = openDatabase(name);
  return async (cmd, args) => COMMANDS[cmd](await opening, args);
}
