#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Internal.h"
#include "device/diagnostics/ErrorLogReportHelperPending.h"

namespace orvessa {

// One upload's text and the pending messages it carries.
struct ORVESSA_INTERNAL ErrorBatch {
  std::string text;
  std::vector<std::string> messages;
};

// The longest batch text one upload carries: the report service is a peer outside the client,
// and a backlog of long stack texts must not become one huge request.
inline constexpr size_t kMaxErrorBatchBytes = size_t{64} * 1024;

// The batch of the pending errors, in their order: `prefix`, then "Error<i>:<value>" for
// i = 1, 2, ..., with a line feed between two entries. Entries are taken while the text stays
// within `maxBytes`; the rest wait for a later upload. A first entry too long on its own is cut
// (at a character boundary) so that the batch still goes.
ErrorBatch BuildErrorBatch(const PendingErrors& pending, std::string_view prefix,
                           size_t maxBytes = kMaxErrorBatchBytes);

// Reports carry the game's keys: they go to https addresses only, and to plain http only on
// this machine (127.0.0.1, ::1, localhost).
bool IsErrorReportAddressAllowed(std::string_view url);

}  // namespace orvessa
