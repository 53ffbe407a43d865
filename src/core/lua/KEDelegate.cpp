/*
 * Keeps pairs per key in the order of the Add calls; removing an unknown key does nothing.
 */
#include "core/lua/KEDelegate.h"

#include <utility>

namespace orvessa {

void KEDelegate::Add(const std::string& key, std::any callback, std::any argument) {
  delegates_[key].push_back(DelegatePair{std::move(callback), std::move(argument)});
}

std::optional<KEDelegate::DelegateList> KEDelegate::GetDelegates(const std::string& key) const {
  // A lookup with find leaves no empty list behind for an unknown key.
  auto found = delegates_.find(key);
  if (found == delegates_.end()) return std::nullopt;
  return found->second;
}

void KEDelegate::RemoveDelegates(const std::string& key) {
  delegates_.erase(key);
}

}  // namespace orvessa
