#pragma once

#include <cstdint>
#include <memory>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

class EditorFpsWatcher;

// A developer helper for test scenes: at start it reseeds the engine's random generator, puts
// the camera at the start distance 0.3 s later, places the city hall's declutter items at their
// offset and sets the target frame rate; each frame it shows the frame-rate overlay while
// `_showFps` is set. It also offers a scripted camera move and the three quality presets.
// Main thread only.
class GameUtil : public engine::Behaviour {
  ENGINE_COMPONENT(GameUtil)

 public:
  // Scene-set fields.
  bool _showFps = false;
  bool _lastShowFps = false;
  float _startDistance = 10.0f;
  engine::Vector3 _cityHallOffset;
  int32_t frameRate = 60;

  // The overlay shown while `_showFps` is set, made (with sensitivity 0.95) when first read.
  ORVESSA_PROPERTY static std::shared_ptr<EditorFpsWatcher> RenderWatcher();
  // Back to no overlay, as at start-up.
  static void ResetStatics() { renderWatcher.reset(); }

  // A camera move of the pivot mover: over `time1` seconds to `v`, then over `time2` seconds (0.3
  // when `time2` ≤ 0) to the sight distance `distanceV`, the player's gestures and taps off until
  // the zoom has ended; `callback` (optional) runs at the end. Nothing without a scene input
  // dispatcher or the rig's mover; while a tween plays on the mover the engine log gets "Camera
  // IsPlaying..\n" and nothing moves. With no time at all the move is immediate, and `v` is then
  // not kept in the move area.
  static void SetCameraPos2(const engine::Vector3& v, float time1, float distanceV, float time2,
                            const lua::LuaFunction& callback);
  // SetCameraPos2 to the mover's current target at `_startDistance`: 0.1 s, then 0.3 s.
  void SetStartCamera();
  // The quality level 2, 1 or 0, applied.
  void ChangeQualityFast();
  void ChangeQualityGood();
  void ChangeQualityBest();

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  static inline std::shared_ptr<EditorFpsWatcher> renderWatcher;
};

}  // namespace orvessa
