#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvessa {

// A registry of callbacks waiting on a text key, each with an argument of its own: code that
// starts one load for many requesters keeps the requesters' (callback, argument) pairs here
// and runs them when the load ends. Both halves are held as any value; the code that adds a
// pair is the code that reads it back. Main thread only.
class KEDelegate {
 public:
  struct DelegatePair {
    std::any callback;
    std::any argument;
  };
  using DelegateList = std::vector<DelegatePair>;

  // Appends the pair to the key's list, creating the list.
  void Add(const std::string& key, std::any callback, std::any argument);
  // The key's pairs in the order they were added, or nothing when the key has none. A copy,
  // so callbacks run from it may add to the key or remove it meanwhile.
  std::optional<DelegateList> GetDelegates(const std::string& key) const;
  // Empties the key's list and removes the key.
  void RemoveDelegates(const std::string& key);

 private:
  std::map<std::string, DelegateList> delegates_;
};

}  // namespace orvessa
