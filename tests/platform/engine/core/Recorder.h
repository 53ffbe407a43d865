#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"

namespace testing_support {

// A behaviour that writes every callback it receives into one shared journal as
// "<object>:<callback>", so tests can check the order across components.
class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder)

 public:
  static std::vector<std::string>& Journal();
  void Note(const std::string& what) { Journal().push_back(GetName() + ":" + what); }

  // Optional actions run from inside a callback.
  std::function<void(Recorder&)> onTick;
  std::function<void(Recorder&)> onStart;
  std::function<void(Recorder&)> onWake;
  std::function<void(Recorder&)> onPing;
  bool recordTicks = true;
  // Off by default so that the journals of the other callbacks stay as they are.
  bool recordChildren = false;

 protected:
  void OnWake() override {
    Note("wake");
    if (onWake) onWake(*this);
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override {
    Note("start");
    if (onStart) onStart(*this);
  }
  void OnTick() override {
    if (recordTicks) Note("tick");
    if (onTick) onTick(*this);
  }
  void OnLateTick() override {
    if (recordTicks) Note("late");
  }
  void OnFixedStep() override {
    if (recordTicks) Note("fixed");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }
  void OnParentChanged() override { Note("parent"); }
  void OnChildrenChanged() override {
    if (recordChildren) Note("children");
  }

 public:
  void Ping() {
    Note("ping");
    if (onPing) onPing(*this);
  }
};

}  // namespace testing_support
