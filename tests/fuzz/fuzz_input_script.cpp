// The input-script reader on arbitrary text, and the frames it drives: every event that comes
// back is one a script could have written, in frame order, and a player applying them keeps its
// promises (no touch twice, phases and tap counts in range).
#include <cmath>

#include <memory>

#include "FuzzSupport.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputScript.h"
#include "platform/engine/time/ClockSource.h"

namespace {

// One player for the whole run, stepped by a fixed frame delta.
engine::Player& SharedPlayer() {
  static engine::Player player(
      engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 1.0 / 50.0});
  return player;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto script = engine::ParseInputScript(fuzz_support::Text(data, size), "fuzz.input");
  int lastFrame = 0;
  for (const engine::ScriptedInput& input : script) {
    fuzz_support::Require(input.frame >= lastFrame, "events come in frame order");
    lastFrame = input.frame;
    fuzz_support::Require(std::isfinite(input.event.value.x) && std::isfinite(input.event.value.y),
                          "positions are finite");
  }

  // Frames that the first events name, played through a player's driver.
  engine::Player& player = SharedPlayer();
  int frames = 0;
  for (const engine::ScriptedInput& input : script) {
    if (input.frame > 64 || ++frames > 256) break;
    engine::InputDriver& driver = player.Inputs();
    const engine::InputEvent& e = input.event;
    using Kind = engine::InputEvent::Kind;
    switch (e.kind) {
      case Kind::TouchBegan:
        driver.TouchBegan(e.id, e.value);
        break;
      case Kind::TouchMoved:
        driver.TouchMoved(e.id, e.value);
        break;
      case Kind::TouchEnded:
        driver.TouchEnded(e.id, e.value);
        break;
      case Kind::TouchCanceled:
        driver.TouchCanceled(e.id);
        break;
      case Kind::MouseDown:
        driver.MouseButtonPressed(e.id);
        break;
      case Kind::MouseUp:
        driver.MouseButtonReleased(e.id);
        break;
      case Kind::MouseMove:
        driver.MouseMoved(e.value);
        break;
      case Kind::Scroll:
        driver.MouseScrolled(e.value);
        break;
      case Kind::KeyDown:
        driver.KeyPressed(e.key);
        break;
      case Kind::KeyUp:
        driver.KeyReleased(e.key);
        break;
      case Kind::Message:
        // A message goes to a scene object, not to the input driver.
        break;
      case Kind::WindowDrag:
        fuzz_support::Require(input.window.edge >= 1 && input.window.edge <= 8,
                              "a dragged edge is one of the window's eight");
        fuzz_support::Require(input.window.width >= 1 && input.window.height >= 1,
                              "a dragged window keeps a client size");
        break;
      case Kind::WindowClose:
        // Window events go to the desktop window, not to the input driver.
        break;
    }
    player.Step();
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
      const auto touch = engine::Input::GetTouch(i);
      fuzz_support::Require(touch && touch->tapCount >= 1, "every touch counts at least one tap");
      for (int j = 0; j < i; ++j)
        fuzz_support::Require(engine::Input::GetTouch(j)->fingerId != touch->fingerId,
                              "a finger is on the screen once");
    }
  }
  return 0;
}
