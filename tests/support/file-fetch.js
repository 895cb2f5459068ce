// Node's `fetch` cannot read files. Importing this lets the built page's modules fetch their neighbours, so that
// `loadCalc` of build/site/calc.js and the like work in a Node test.
import { readFile } from "node:fs/promises";

const networkFetch = globalThis.fetch;

globalThis.fetch = async (url, request) =>
  String(url).startsWith("file:") ? new Response(await readFile(new URL(url))) : networkFetch(url, request);
