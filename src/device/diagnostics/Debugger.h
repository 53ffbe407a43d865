#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The log-file writer, on a child named "Debugger" of the entry's scene object. Here: its
// capture switch, which the file-log configuration key turns off when file logging ends; the
// writer itself comes with the log-file work. Main thread only.
class Debugger : public engine::Behaviour {
  ENGINE_COMPONENT(Debugger)

 public:
  // Whether engine log lines are captured for the file; on until switched off.
  bool EnableLog() const { return enableLog_; }
  void SetEnableLog(bool enable) { enableLog_ = enable; }

 private:
  bool enableLog_ = true;
};

}  // namespace orvessa
