#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/helper/ConfigRegistry.h"

namespace orvessa::config_keys {

// The usual shapes of a configuration key, each with its value kind. A value of another kind
// is reported by the readings of HelperConfigValues.h and changes nothing.

// The value is not read; the action runs.
ConfigKey Action(std::function<void()> action);
// Accepted so that older scripts' tables stay quiet; it switches nothing.
ConfigKey Ignored();
// One value stored in its owner.
ConfigKey IntInto(int32_t& target);
ConfigKey BoolInto(bool& target);
// One value handed to a setter.
ConfigKey OnBool(std::function<void(bool)> apply);
ConfigKey OnInt(std::function<void(int32_t)> apply);
ConfigKey OnFloat(std::function<void(float)> apply);
ConfigKey OnText(std::function<void(const std::string&)> apply);

// Whether the profile-check log mask is set (the show keys then say what they changed).
bool ProfileCheck();
// "== <what> change to <flag>.\n".
std::string ChangeLine(const std::string& what, bool flag);

// A show key: reads its flag, applies it and, under the profile-check mask, says so.
ConfigKey ShowKey(std::function<void(bool)> apply);

// A show key over a manager that may not exist yet: without it only the line is written.
template <class Manager>
ConfigKey ShowOn(void (Manager::*show)(bool)) {
  return ShowKey([show](bool visible) {
    if (Manager* manager = Manager::Instance()) (manager->*show)(visible);
  });
}

}  // namespace orvessa::config_keys
