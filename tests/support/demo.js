// The body of scripts/demo.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { hasRealMarket, MARKET_DIR } from "./market.js";
import { startStandIn } from "./standin.js";

function describeData() {
  if (!hasRealMarket) return "All prices are SYNTHETIC: seeded random walks, not market history.";
  const files = readdirSync(MARKET_DIR).filter((name) => name.endsWith(".csv"));
  return [
    `All three exchanges serve the real Binance history in ${MARKET_DIR}, which ends where its files end:`,
    ...files.map((name) => `  ${name}`),
    "4h candles are added up from 1h ones where needed. Every other series, and all futures quotes, are SYNTHETIC.",
  ].join("\n");
}

const standIn = await startStandIn({ real: hasRealMarket });
const home = mkdtempSync(join(tmpdir(), "mirel-vask-demo-"));
const folders = {
  XDG_DATA_HOME: join(home, "data"),
  XDG_CONFIG_HOME: join(home, "config"),
  XDG_CACHE_HOME: join(home, "cache"),
};
console.log(`${describeData()}\nRecords are kept in ${home} and deleted when the program ends.`);
console.log("If Mirel Vask is already running, quit it first: a second start only raises the first one's window.");

const env = { ...process.env, ...standIn.env, ...folders };
const program = spawn("build/mirel-vask", process.argv.slice(2), { stdio: "inherit", env });
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => program.kill());
const [code] = await once(program, "exit");
standIn.close();
rmSync(home, { recursive: true, force: true });
process.exitCode = code ?? 0;
