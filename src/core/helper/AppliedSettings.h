#pragma once

#include <utility>

namespace orvessa {

// The one stored value of a settings struct: the configuration code applies the deployment's
// values at start-up, everything else reads them. A struct gets Current and Apply by deriving
// from this with itself (struct NetworkSettings : AppliedSettings<NetworkSettings>); until
// Apply runs, Current holds the struct's built-in values. Main thread only.
template <class Settings>
class AppliedSettings {
 public:
  static const Settings& Current() { return Stored(); }
  static void Apply(Settings settings) { Stored() = std::move(settings); }

 private:
  static Settings& Stored() {
    static Settings stored;
    return stored;
  }
};

}  // namespace orvessa
