#pragma once

#include <string>

#include "records/paper-status.h"

namespace mv {

/// Every trade of a session for a spreadsheet: UTF-8 with a byte order mark, commas, CRLF.
std::string sessionCsv(const SessionStatus& status);

/// The name to save it under, free of anything that a file name cannot hold.
std::string sessionCsvName(const PaperSession& session);

}  // namespace mv
