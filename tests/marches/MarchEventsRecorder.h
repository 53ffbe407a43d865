#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/lua/EnumGameEvent.h"
#include "core/lua/GameEventMgr.h"

namespace march_events_test {

// Records the internal bus's march events 19 (created) and 20 (removed) into `events` as
// "19:<id>" and "20:<id>", in the order they are raised. The caller clears the bus
// (GameEventMgr::Clear) before `events` goes.
inline void RecordMarchEvents(std::vector<std::string>& events) {
  for (const auto event :
       {orvessa::EnumGameEvent::MapTroopsCreate, orvessa::EnumGameEvent::MapTroopsRemove}) {
    const std::string code = std::to_string(static_cast<int>(event)) + ":";
    orvessa::GameEventMgr::Add(
        event,
        orvessa::GameEventMgr::EventCallback([&events, code](const orvessa::GEventArgs& args) {
          events.push_back(code + std::to_string(std::any_cast<int64_t>(args.args->at(0))));
        }));
  }
}

}  // namespace march_events_test
