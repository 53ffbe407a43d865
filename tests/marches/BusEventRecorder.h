#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/lua/EnumGameEvent.h"
#include "core/lua/GEventArgs.h"
#include "core/lua/GameEventMgr.h"
#include "marches/TroopsOPEventArgs.h"

namespace troops_input_test {

// Hears the march-control events of the internal bus (0 to 18 and 20) that the march manager
// raises for the touch control, and keeps each with a copy of its argument object (of the
// raiser's class), in the order they came, while it lives.
class BusEventRecorder {
 public:
  struct HeardEvent {
    orvessa::EnumGameEvent event;
    std::shared_ptr<const orvessa::GEventArgs> args;
  };

  BusEventRecorder() {
    for (int code = 0; code <= static_cast<int>(orvessa::EnumGameEvent::MapTroopsRemove); ++code) {
      const auto event = static_cast<orvessa::EnumGameEvent>(code);
      if (event == orvessa::EnumGameEvent::MapTroopsCreate) continue;
      orvessa::GameEventMgr::EventCallback callback(
          [this, event](const orvessa::GEventArgs& args) { Hear(event, args); });
      if (orvessa::GameEventMgr::Add(event, callback)) subscriptions_.emplace_back(event, callback);
    }
  }
  ~BusEventRecorder() {
    for (const auto& [event, callback] : subscriptions_) {
      orvessa::GameEventMgr::Remove(event, callback);
    }
  }
  BusEventRecorder(const BusEventRecorder&) = delete;
  BusEventRecorder& operator=(const BusEventRecorder&) = delete;

  const std::vector<HeardEvent>& Heard() const { return heard_; }
  void Forget() { heard_.clear(); }

 private:
  void Hear(orvessa::EnumGameEvent event, const orvessa::GEventArgs& args) {
    std::shared_ptr<const orvessa::GEventArgs> copy;
    if (const auto* march = dynamic_cast<const orvessa::TroopsOPEventArgs*>(&args)) {
      copy = std::make_shared<orvessa::TroopsOPEventArgs>(*march);
    } else if (const auto* steps = dynamic_cast<const orvessa::TroopsMSOPEventArgs*>(&args)) {
      copy = std::make_shared<orvessa::TroopsMSOPEventArgs>(*steps);
    } else {
      copy = std::make_shared<orvessa::GEventArgs>(args);
    }
    heard_.push_back({event, std::move(copy)});
  }

  std::vector<std::pair<orvessa::EnumGameEvent, orvessa::GameEventMgr::EventCallback>>
      subscriptions_;
  std::vector<HeardEvent> heard_;
};

}  // namespace troops_input_test
