#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// The error reporter's pending errors: message text -> report value (message, line feed, stack
// text), each message once, enumerated in the order they were first added.
class ORVESSA_INTERNAL PendingErrors {
 public:
  using Entry = std::pair<std::string, std::string>;

  bool Contains(const std::string& message) const { return index_.count(message) != 0; }
  // False (and nothing changes) when the message is pending already.
  bool Add(const std::string& message, std::string value);
  // Takes out the given messages; those not pending are passed over.
  void Remove(const std::vector<std::string>& messages);
  void Clear();

  const std::vector<Entry>& Entries() const { return entries_; }
  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  // The entries as a dictionary (for the scripts, who see no order).
  std::map<std::string, std::string> ToMap() const;

 private:
  void Reindex();

  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace orvessa
