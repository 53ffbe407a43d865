#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"

// What the state-indexed kinds share: the warning line, the bounds rule of the kinds that apply
// an entry of their list, and the switch rule of the kinds that turn entries on and off.
namespace orvessa::state_kinds {

// Sends `line` to the scripts' log as a warning; before the scripts' log exists it goes to the
// engine log as a warning, so a state change never throws.
void Warn(const std::string& line);

// Whether `state` indexes a list of `count` entries; otherwise warns "missing state <state>".
bool HasState(int32_t state, size_t count);

// Switches every present entry: with `offOption` the entry of `state` goes off and the others
// on, without it only the entry of `state` is on. A state matching no index picks no entry.
template <class T, class Switch>
void SwitchEntries(const std::vector<engine::Ref<T>>& entries, int32_t state, bool offOption,
                   Switch&& turn) {
  for (size_t i = 0; i < entries.size(); ++i) {
    T* entry = entries[i].Get();
    if (!entry) continue;
    const bool chosen = state >= 0 && static_cast<size_t>(state) == i;
    turn(*entry, offOption ? !chosen : chosen);
  }
}

}  // namespace orvessa::state_kinds
