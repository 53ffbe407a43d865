#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A diagnostic companion that reports its object's life: when it starts, each time it is
// enabled (with whether it has started) and each time it is disabled, one line to the scripts'
// log and the same line to the engine log as a warning. No settings.
class SelfStateChangeMonitor : public engine::Behaviour {
  ENGINE_COMPONENT(SelfStateChangeMonitor)

 public:
  // Whether its start has run.
  bool Inited() const { return inited_; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void Report(const std::string& line);

  bool inited_ = false;
};

}  // namespace orvessa
