// Prints config/app.js as a C++ header: `EXCHANGE_HOSTS.bybit` becomes `mv::config::exchangeHosts::bybit`.
import * as config from "../config/app.js";

const camelCase = (name) => name.toLowerCase().replace(/_(.)/g, (_, letter) => letter.toUpperCase());

function declare(name, value) {
  if (typeof value === "string") return `inline constexpr std::string_view ${name} = ${JSON.stringify(value)};`;
  const members = Object.entries(value).map(([key, text]) => declare(key, text));
  return [`namespace ${name} {`, ...members, "}"].join("\n");
}

const settings = Object.entries(config).map(([name, value]) => declare(camelCase(name), value));
console.log(["#pragma once", "#include <string_view>", "namespace mv::config {", ...settings, "}"].join("\n"));
