// Reads the check form and the general settings into a request of the calculation layer.

import { getCustom } from "../builder/builder.js";
import { $, all, field, numberIn } from "../dom.js";

/** @typedef {ReturnType<typeof currentReq>} TestRequest */
/** @typedef {ReturnType<typeof gridReq>} GridParams */

export const paramFields = () => all($("params"), "input");

export function gridReq() {
  const direction = field("gDir").value;
  const perp = field("gMarket").value === "perp";
  const futures = {
    market: "perp",
    direction,
    leverage: numberIn("gLev"),
    perpFeePct: numberIn("gPerpFee"),
    maintPct: numberIn("gMaint"),
  };
  return {
    mode: field("gMode").value,
    lowerPct: numberIn("gLowPct"),
    upperPct: numberIn("gUpPct"),
    lower: numberIn("gLow"),
    upper: numberIn("gUp"),
    levels: numberIn("gLevels"),
    spacing: field("gSpacing").value,
    stopPx: numberIn("gStop"),
    takePx: numberIn("gTake"),
    intrabar: field("gIntrabar").value,
    startBuy: field("gStartBuy").checked,
    ...(perp ? futures : {}),
    // A neutral grid has no direction to follow the price in.
    trailing: field("gTrailing").checked && !(perp && direction === "neutral"),
  };
}

export const carryReq = () => ({
  payments: numberIn("cN"),
  entryApr: numberIn("cIn"),
  exitApr: numberIn("cOut"),
  emergencyApr: numberIn("cEm"),
  perpFeePct: numberIn("cPerpFee"),
  haircut: numberIn("cHaircut"),
});

/** What every check, scan and new paper session shares. */
export const generalSettings = () => ({
  exchange: field("exchange").value,
  feePct: numberIn("fee"),
  slipPct: numberIn("slip"),
  reportCcy: field("reportCcy").value,
  maxBars: numberIn("maxBars"),
  benchmark: field("benchmark").value,
  cashYieldPct: numberIn("cashYield"),
  cashFlat: field("cashFlat").checked,
});

export function currentReq() {
  const strategy = field("strategy").value;
  return {
    ...generalSettings(),
    symbol: field("symbol").value,
    tf: field("tf").value,
    strategy,
    params: Object.fromEntries(paramFields().map((input) => [input.dataset.key, Number(input.value)])),
    spec: strategy === "custom" ? getCustom() : undefined,
    grid: strategy === "grid" ? gridReq() : undefined,
    carry: strategy === "carry" ? carryReq() : undefined,
    leverage: numberIn("lev"),
    carryPct: numberIn("carry"),
    maintPct: numberIn("maint"),
    positionPct: numberIn("positionPct"),
    fundingHistory: field("fundHist").checked,
  };
}
