#include "core/settings/KToolTypes.h"

#include <map>
#include <mutex>

#include "core/helper/Log.h"

namespace orvessa {

namespace {

struct Registry {
  std::mutex mutex;
  // Nodes of a map never move, so Find may hand out pointers into it.
  std::map<std::string, ProgramType> byName;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void KToolTypes::Add(ProgramType type) {
  Registry& registry = TheRegistry();
  bool added = false;
  std::string name = type.qualifiedName;
  {
    std::lock_guard lock(registry.mutex);
    added = registry.byName.emplace(name, std::move(type)).second;
  }
  // Logged outside the lock: an error line may run listeners that look types up.
  if (!added) Log::Error("KToolTypes.Add: the type {0} is registered already", name);
}

const ProgramType* KToolTypes::Find(const std::string& qualifiedName) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.byName.find(qualifiedName);
  return it == registry.byName.end() ? nullptr : &it->second;
}

}  // namespace orvessa
