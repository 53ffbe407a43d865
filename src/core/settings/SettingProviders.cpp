/*
 * Keeps one table of setting actions per process, keyed by script key and built on first use.
 */
#include "core/settings/SettingProviders.h"

#include <unordered_map>
#include <utility>

namespace orvessa {
namespace {

std::unordered_map<std::string, SettingActions>& Provided() {
  static std::unordered_map<std::string, SettingActions> provided;
  return provided;
}

}  // namespace

void ProvideSetting(const std::string& cfgName, SettingActions actions) {
  Provided()[cfgName] = std::move(actions);
}

// The pointer survives later insertions of other keys; providing the same key again changes what
// it points to.
const SettingActions* ProvidedSetting(const std::string& cfgName) {
  const auto found = Provided().find(cfgName);
  return found == Provided().end() ? nullptr : &found->second;
}

}  // namespace orvessa
