#pragma once

#include <type_traits>
#include <utility>

namespace testing_support {

// Saves a settings struct's stored value (Settings::Current, see AppliedSettings) when made and
// applies it again when it goes, so a test that stops at a failed assertion still leaves the
// next test the settings it found. Made with a replacement, it applies that for its lifetime.
template <class Settings>
class ScopedSettings {
 public:
  ScopedSettings() : saved_(Settings::Current()) {}
  explicit ScopedSettings(Settings replacement) : ScopedSettings() {
    Settings::Apply(std::move(replacement));
  }
  ~ScopedSettings() { Settings::Apply(saved_); }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  Settings saved_;
};

// The same for a process-wide setting kept in a variable (AppDefine::LogDev, ...): saved when
// made, written back when it goes.
template <class Value>
class ScopedValue {
 public:
  explicit ScopedValue(Value& variable) : variable_(variable), saved_(variable) {}
  ScopedValue(Value& variable, std::type_identity_t<Value> replacement) : ScopedValue(variable) {
    variable_ = std::move(replacement);
  }
  ~ScopedValue() { variable_ = std::move(saved_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  Value& variable_;
  Value saved_;
};

}  // namespace testing_support
