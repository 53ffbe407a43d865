#include "device/diagnostics/ErrorLogReportHelperPending.h"

#include <algorithm>
#include <unordered_set>

namespace orvessa {

bool PendingErrors::Add(const std::string& message, std::string value) {
  if (Contains(message)) return false;
  index_.emplace(message, entries_.size());
  entries_.emplace_back(message, std::move(value));
  return true;
}

void PendingErrors::Remove(const std::vector<std::string>& messages) {
  const std::unordered_set<std::string> gone(messages.begin(), messages.end());
  std::erase_if(entries_, [&gone](const Entry& entry) { return gone.count(entry.first) != 0; });
  Reindex();
}

void PendingErrors::Clear() {
  entries_.clear();
  index_.clear();
}

std::map<std::string, std::string> PendingErrors::ToMap() const {
  return {entries_.begin(), entries_.end()};
}

void PendingErrors::Reindex() {
  index_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

}  // namespace orvessa
