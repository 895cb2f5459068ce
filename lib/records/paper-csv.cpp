/*
 * Turns a session's trades into CSV text. The session kind selects the columns, and the header and
 * the trades then pass through one row builder, so they cannot differ in order or number of cells.
 * Cells are looked up by key, so the keys here have to match the members that the session runners
 * put into allTrades.
 */
#include "records/paper-csv.h"

#include <algorithm>

#include "support/dates.h"
#include "support/text.h"

namespace mv {
namespace {

// Spreadsheet programs use the mark to recognise UTF-8; without it the Cyrillic titles may come
// out garbled.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kDigits = 10;

std::string timeCell(const Json& value) { return isoMinute(toNumber(value)); }
std::string numberCell(const Json& value) { return numberText(roundToSignificant(toNumber(value), kDigits)); }
// Returns are stored as fractions: 0.0523 becomes 5.23.
std::string percentCell(const Json& value) { return numberCell(toNumber(value) * 100); }

// Anything that is neither a liquidation nor a buy is written as a sale.
std::string sideCell(const Json& side) {
  if (isText(side, "liq")) return "ликвидация";
  return isText(side, "buy") ? "покупка" : "продажа";
}

struct Column {
  std::string_view title;  ///< "{0}" stands for the pair's quote currency
  std::string_view key;
  // A column without its own function is numeric.
  std::string (*cell)(const Json& value) = numberCell;
};

std::vector<Column> columnsOf(SessionKind kind) {
  const Column time{"Время (UTC)", "t", timeCell};
  const Column price{"Цена", "px"};
  const Column coins{"Количество монеты", "qty"};
  const Column entry{"Вход (UTC)", "entryT", timeCell};
  const Column exit{"Выход (UTC)", "exitT", timeCell};
  const Column result{"Результат, %", "ret", percentCell};
  const Column note{"Примечание", kind == SessionKind::grid ? "why" : "note", toText};
  switch (kind) {
    case SessionKind::grid:
      return {time, {"Сделка", "side", sideCell}, price, coins, {"Прибыль круга ({0})", "profit"}, note};
    case SessionKind::dca: return {time, {"Сумма ({0})", "amount"}, price, coins};
    case SessionKind::ladder: return {time, {"Продано монеты", "qty"}, price, {"Получено ({0})", "amount"}};
    case SessionKind::carry: return {entry, exit, result, note};
    // Leaves the switch for the return below it.
    case SessionKind::signal: break;
  }
  return {entry, {"Цена входа", "entryPx"}, exit, {"Цена выхода", "exitPx"}, result, note};
}

// Semicolons are quoted as well, because some spreadsheet locales split cells at them. Inner
// quotes are doubled, so a"b becomes "a""b".
std::string inQuotesIfNeeded(std::string cell) {
  if (cell.find_first_of("\",\n;") == std::string::npos) return cell;
  return '"' + replaceAll(cell, "\"", "\"\"") + '"';
}

}  // namespace

std::string sessionCsv(const SessionStatus& status) {
  const std::vector<Column> columns = columnsOf(status.session.kind);
  std::string csv(kByteOrderMark);
  const auto addRow = [&](auto cellOf) {
    std::vector<std::string> cells;
    cells.reserve(columns.size());
    for (const Column& column : columns) cells.push_back(inQuotesIfNeeded(cellOf(column)));
    csv += join(cells, ",") + "\r\n";
  };
  addRow([&](const Column& column) { return fill(column.title, status.session.pair.quote); });
  for (const Json& trade : status.allTrades) {
    addRow([&](const Column& column) {
      const Json& value = member(trade, column.key);
      // A null, such as the exit time of an open trade, gives an empty cell and never reaches the
      // conversion to a number.
      return isNullish(value) ? std::string() : column.cell(value);
    });
  }
  return csv;
}

std::string sessionCsvName(const PaperSession& session) {
  std::string name = fill("{0}_{1}_{2}.csv", session.pair.symbol, session.strategy, session.id);
  const auto forbidden = [](char c) {
    // The cast matters where char is signed: the bytes of non-ASCII letters would be negative
    // there, compare below a space and turn into dashes.
    return static_cast<unsigned char>(c) < ' ' || std::string_view(R"(/\:*?"<>|)").find(c) != std::string_view::npos;
  };
  std::replace_if(name.begin(), name.end(), forbidden, '-');
  return name;
}

}  // namespace mv
