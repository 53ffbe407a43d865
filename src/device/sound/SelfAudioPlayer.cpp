/*
 * Plays a resource clip on the object's own audio source and later fades it out, optionally
 * destroying the object. PlaySound works at once, while StopSound only builds a tween sequence
 * whose completion callback does the real stopping. Because that callback runs later, it holds
 * references it can test instead of raw pointers.
 */
#include "device/sound/SelfAudioPlayer.h"

#include "core/settings/TweenHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

namespace {
constexpr const char* kNoAudioSource = "Not found AudioSource component!\n";
}

const engine::TypeInfo& SelfAudioPlayer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfAudioPlayer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfAudioPlayer>(); });
    info.AddField(engine::MakeField("audioPath", &SelfAudioPlayer::audioPath))
        .AddField(engine::MakeField("destroyOnStop", &SelfAudioPlayer::destroyOnStop));
    return info;
  }();
  return type;
}

void SelfAudioPlayer::PlaySound() {
  auto* clip = engine::Resources::Load<engine::AudioClip>(audioPath);
  if (!clip) {
    engine::Debug::LogWarning("Not found audio asset, " + audioPath + "\n");
    return;
  }
  auto* source = GetComponent<engine::AudioSource>();
  if (!source) {
    engine::Debug::LogWarning(kNoAudioSource);
    return;
  }
  // Both lookups have succeeded by now, so a failed call leaves the source's earlier clip in
  // place.
  source->SetClip(clip);
  source->Play();
}

void SelfAudioPlayer::StopSound() {
  auto* found = GetComponent<engine::AudioSource>();
  if (!found) {
    engine::Debug::LogWarning(kNoAudioSource);
    return;
  }
  engine::Ref<engine::AudioSource> source(found);
  engine::Ref<SelfAudioPlayer> self(this);
  // Left running, an earlier fade would write the volume alongside the new one, and its completion
  // could stop the source or destroy the object too early.
  if (fade_) fade_->Kill();
  // The fade starts from full volume, whatever the source's volume was.
  found->SetVolume(1.0f);
  // The getter returns a constant, so the start value never depends on the source. Halfway
  // through, at 0.25 of the 0.5 seconds, the linear ease gives volume 0.5.
  auto volume = engine::tween::Tweens::To([] { return 1.0f; },
                                          [source](float value) {
                                            if (source) source->SetVolume(value);
                                          },
                                          0.0f, FadeOutSeconds);
  volume->SetEase(engine::tween::Ease::Linear);
  // The fade runs under the id of the transform's moves, so killing those stops it too.
  fade_ = TweenHelper::GetSequence(GetTransform(), TweenHelper::ETweenType::ETT_Move);
  fade_->Append(volume);
  fade_->OnComplete([source, self] {
    if (source) {
      source->Stop();
      source->SetClip(nullptr);
    }
    // destroyOnStop is read when the fade ends, not when StopSound is called, so a change made
    // during the fade still counts.
    if (!self || !self->destroyOnStop) return;
    // The tweens go before the object, so none is left working on a destroyed transform.
    engine::tween::Tweens::Kill(self->GetTransform());
    engine::Destroy(self->GetSceneObject());
  });
}

}  // namespace orvessa
