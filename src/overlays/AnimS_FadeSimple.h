#pragma once

#include <cstdint>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "resources/cache/SpawnBehaviour.h"

namespace orvessa {
class TileCollideManager;
}

namespace orvessa {

// The small pooled fader of a map object: fades in or out over `_fadeInTimeout` seconds of
// scaled time, either every item of a declutter manager (through its target alpha) or a list
// of sprites, and raises OnFadeFinished when a fade ends.
class AnimS_FadeSimple : public SpawnBehaviour {
  ENGINE_COMPONENT(AnimS_FadeSimple)

 public:
  // What a fade writes its alpha to.
  enum class ComponentMode : int32_t { TileManager = 0, SpriteArray = 1 };

  // The length of a fade, in seconds.
  float _fadeInTimeout = 0.3f;
  // The sprites whose alpha the fade writes; missing ones are skipped.
  std::vector<engine::Ref<engine::SpriteRenderer>> _spriteArray;
  // The declutter manager whose items the fade writes (mode TileManager).
  engine::Ref<TileCollideManager> _collideMgr;
  ComponentMode _componentMode = ComponentMode::TileManager;

  // Alpha 0 at once, then up to 1. Both fades first drop the finished event's run-time
  // listeners, so a caller adds its listener after starting the fade.
  void FadeIn();
  // Down to 0 from the next frame on; the alpha is left alone until then.
  void FadeOut();
  // Raised once at the end of each fade.
  ORVESSA_PROPERTY engine::Event<>& OnFadeFinished() { return _onFadeFinished; }

  // Back in the pool: alpha 0, idle, no listeners.
  void OnUnSpawn() override;

 protected:
  void OnTick() override;
  void OnDisable() override;

 private:
  // What a frame of a running fade does; 0 is idle.
  enum FadeState : int32_t { kFadingOut = -1, kIdle = 0, kFadingIn = 1 };

  void ApplyAlpha(float alpha);

  // Seconds into the current fade. Starting a fade keeps it, so a fade-out that interrupts a
  // fade-in goes on from the time already gone; it is reset when a fade ends, when the
  // component is disabled and when the object goes back to its pool.
  float _fadeInTimer = 0.0f;
  int32_t _isFadeIn = kIdle;
  engine::Event<> _onFadeFinished;
};

}  // namespace orvessa
