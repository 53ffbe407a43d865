/*
 * Keeps the quality preset list and the current index in one process-wide state, made on first
 * use. Configure and SetCurrentIndex are the places that change it, and both keep the index inside
 * a list that is never empty.
 */
#include "platform/engine/render/QualitySettings.h"

#include "platform/engine/app/Debug.h"

namespace engine {

namespace {

struct QualityState {
  std::vector<std::string> names = QualitySettings::DefaultNames();
  // Reads names, so it must be declared after it: members are initialised in declaration order.
  // Six default names give index 5.
  int current = static_cast<int>(names.size()) - 1;
};

QualityState& State() {
  static QualityState state;
  return state;
}

}  // namespace

std::vector<std::string> QualitySettings::DefaultNames() {
  return {"Lowest", "Low", "Medium", "High", "Higher", "Highest"};
}

void QualitySettings::Configure(const std::vector<std::string>& names) {
  QualityState& state = State();
  state.names = names.empty() ? DefaultNames() : names;
  state.current = static_cast<int>(state.names.size()) - 1;
}

void QualitySettings::Reset() {
  Configure({});
}

const std::vector<std::string>& QualitySettings::Names() {
  return State().names;
}

int QualitySettings::Count() {
  return static_cast<int>(State().names.size());
}

int QualitySettings::CurrentIndex() {
  return State().current;
}

const std::string& QualitySettings::CurrentName() {
  return State().names[static_cast<size_t>(State().current)];
}

void QualitySettings::SetCurrentIndex(int index) {
  if (index < 0 || index >= Count()) {
    Debug::LogWarning("QualitySettings: there is no preset " + std::to_string(index) + " (" +
                      std::to_string(Count()) + " presets); the preset stays");
    return;
  }
  State().current = index;
}

}  // namespace engine
