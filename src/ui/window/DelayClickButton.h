#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// Turns a button press into a click that fires a short time later and swallows repeated
// presses: a press is accepted when no click is pending and the tolerance after the last
// accepted press has run out; the click (`onClick`) fires on the first tick `delay` seconds
// after it. All times are the engine's real time since start, unaffected by the time scale.
// With the defaults at most one press in 0.5 s is accepted and clicks 0.2 s after it.
// Press, OpenWindow and CloseWindow are bound to the button's press and to the delayed click
// in the window's template.
class DelayClickButton : public engine::Behaviour {
  ENGINE_COMPONENT(DelayClickButton)

 public:
  // Seconds from an accepted press to its click.
  float delay = 0.2f;
  // Seconds from an accepted press during which further presses are ignored.
  float clickTolerance = 0.5f;
  // Real time of the accepted press; 0 while idle.
  float invokeTime = 0.0f;
  // max(0, clickTolerance - delay), worked out on the first tick.
  float actualTolernace = 0.0f;
  // The delayed click.
  engine::Event<> onClick;
  // Whether the pending click has fired.
  bool isExecute = false;

  // A press now: accepted unless a click is pending or the tolerance after it still runs; an
  // idle button accepts every press.
  void Press();
  // Opens (closes) the window named like the object: through the window manager.
  void OpenWindow(engine::SceneObject* object);
  void CloseWindow(engine::SceneObject* object);

 protected:
  void OnStart() override;
  void OnTick() override;
};

}  // namespace orvessa
