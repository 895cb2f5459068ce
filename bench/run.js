// The body of scripts/bench. Each file of rows/ is an async generator of rows.
// Times are also given in U, the time of 1,000 bare passes over 20,000 candles in this same run.
import { readdirSync } from "node:fs";
import { kernel } from "./measure.js";

const args = process.argv.slice(2);
const asked = args.filter((arg) => !arg.startsWith("--"));
const folder = new URL("rows/", import.meta.url);
const files = asked.length ? asked.map((name) => `${name}.js`) : readdirSync(folder);
const rounded = (x) => Number(x.toPrecision(3));

const unit = await kernel("unit", { runs: 15, warmUps: 5 });
const rows = [];
for (const file of files) {
  const { default: rowsOf } = await import(new URL(file, folder));
  // A row may set its target against another row's time, in milliseconds of this run. A row of memory has MB.
  for await (const { name, ms, targetU, targetMs, mb, targetMb } of rowsOf()) {
    if (mb !== undefined) rows.push({ name, mb: Math.round(mb), targetMb: targetMb && Math.round(targetMb) });
    else
      rows.push({
        name,
        ms: rounded(ms),
        u: rounded(ms / unit),
        targetU: targetMs ? rounded(targetMs / unit) : targetU,
      });
  }
}

if (args.includes("--json")) {
  console.log(JSON.stringify(rows, null, 1));
} else {
  const width = Math.max(...rows.map((row) => row.name.length));
  const line = (name, ...cells) => name.padEnd(width) + cells.map((cell) => String(cell).padStart(10)).join("");
  console.log(line(`U = ${rounded(unit)} ms`, "ms", "U", "target"));
  for (const { name, ms, u, targetU, mb, targetMb } of rows) {
    if (mb !== undefined) {
      console.log(
        line(name, `${mb} MB`, "", targetMb ? `${targetMb} MB` : "-") + (mb > (targetMb ?? Infinity) ? "  over" : ""),
      );
    } else {
      console.log(line(name, ms, u, targetU ?? "-") + (u > (targetU ?? Infinity) ? "  over" : ""));
    }
  }
}
