/*
 * Runs a fade as a small state machine over one timer and one direction. FadeIn and FadeOut only
 * choose the direction; OnTick then advances the timer and writes the alpha through ApplyAlpha, to
 * a tile manager or to a list of sprites. When the time is up, the final alpha is written, the
 * state goes idle and the finished event is raised.
 */
#include "overlays/AnimS_FadeSimple.h"

#include <memory>

#include "overlays/TileCollideManager.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& AnimS_FadeSimple::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("AnimS_FadeSimple", &SpawnBehaviour::StaticType(),
                          [] { return std::make_unique<AnimS_FadeSimple>(); });
    info.AddField(engine::MakeField("_fadeInTimeout", &AnimS_FadeSimple::_fadeInTimeout))
        .AddField(engine::MakeField("_spriteArray", &AnimS_FadeSimple::_spriteArray))
        .AddField(engine::MakeField("_collideMgr", &AnimS_FadeSimple::_collideMgr))
        .AddField(MakeEnumField("_componentMode", &AnimS_FadeSimple::_componentMode,
                                ComponentMode::SpriteArray, "component mode"));
    return info;
  }();
  return type;
}

void AnimS_FadeSimple::FadeIn() {
  ApplyAlpha(0.0f);
  _isFadeIn = kFadingIn;
  _onFadeFinished.RemoveAllListeners();
}

void AnimS_FadeSimple::FadeOut() {
  _isFadeIn = kFadingOut;
  _onFadeFinished.RemoveAllListeners();
}

// A fade cut short here ends without raising the finished event, and its listeners do not carry
// over to the object's next use.
void AnimS_FadeSimple::OnUnSpawn() {
  ApplyAlpha(0.0f);
  _fadeInTimer = 0.0f;
  _isFadeIn = kIdle;
  _onFadeFinished.RemoveAllListeners();
}

void AnimS_FadeSimple::OnTick() {
  if (_isFadeIn == kIdle) return;
  _fadeInTimer += engine::Time::DeltaTime();
  const bool fadingIn = _isFadeIn == kFadingIn;
  // A timeout of 0 never enters this branch, so the division cannot be by zero and the fade ends
  // on its first tick. With 0.1 s gone of 0.3 s, a fade-in writes about 0.33 and a fade-out about
  // 0.67.
  if (_fadeInTimer < _fadeInTimeout) {
    const float progress = _fadeInTimer / _fadeInTimeout;
    ApplyAlpha(fadingIn ? progress : 1.0f - progress);
    return;
  }
  _fadeInTimer = 0.0f;
  ApplyAlpha(fadingIn ? 1.0f : 0.0f);
  // Timer and state are reset before the event, so a fade started by a listener counts from zero
  // and is not overwritten here.
  _isFadeIn = kIdle;
  _onFadeFinished.Invoke();
}

void AnimS_FadeSimple::OnDisable() {
  // The direction is kept, so an interrupted fade runs its full length again once ticks resume.
  _fadeInTimer = 0.0f;
}

void AnimS_FadeSimple::ApplyAlpha(float alpha) {
  // This mode returns even when the manager is missing; the sprite list is not used as a fallback.
  if (_componentMode == ComponentMode::TileManager) {
    if (TileCollideManager* manager = _collideMgr.Get()) manager->SetTargetAlpha(alpha);
    return;
  }
  for (const engine::Ref<engine::SpriteRenderer>& ref : _spriteArray) {
    engine::SpriteRenderer* sprite = ref.Get();
    if (!sprite) continue;
    // The colour is read back first so that only its alpha changes and the tint survives.
    engine::Color color = sprite->GetColor();
    color.a = alpha;
    sprite->SetColor(color);
  }
}

}  // namespace orvessa
