#pragma once

#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace engine {

// Which scale a particle system's particles follow: the whole hierarchy's, its own object's
// only, or none but the emitter shape's.
enum class ParticleSystemScalingMode : int { Hierarchy = 0, Local = 1, Shape = 2 };

// Draws the particles of the particle system on its object with a shared material. Headless
// it only holds whether it would draw and with what. Scene fields: "enabled" (true when left
// out), "sharedMaterial" (an asset reference, none when left out).
class ParticleSystemRenderer : public Component {
  ENGINE_COMPONENT(ParticleSystemRenderer)

 public:
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // None when no material is set or the material was destroyed.
  const Ref<Material>& GetSharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(Ref<Material> material) { sharedMaterial_ = std::move(material); }

  // The draw order within the sorting layer (scene field "sortingOrder", 0 when left out).
  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  bool enabled_ = true;
  Ref<Material> sharedMaterial_;
  int sortingOrder_ = 0;
};

// A particle emitter as data: whether it plays, how far its clock has run, how many times its
// particles were cleared and whether it runs on unscaled (real) time. Its renderer is the
// ParticleSystemRenderer on the same object. Scene fields: "playOnAwake" (true when left out):
// the system plays from its wake on; "useUnscaledTime" (false when left out); "duration"
// (seconds of one emission cycle, 5 when left out); "startDelayMultiplier" (the start delay's
// multiplier, 0 when left out); "scalingMode" (0 Hierarchy, 1 Local, 2 Shape; Local when left
// out).
class ParticleSystem : public Component {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  bool IsPlaying() const { return playing_; }
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }

  // Seconds the system's clock has run: advanced since it was made, or since it was last set.
  float GetTime() const { return time_; }
  // Moves the clock to `seconds` (0 starts the emission cycle over) without restarting the
  // system or clearing its particles; negative or non-finite times are ignored.
  void SetTime(float seconds);
  // Advances the system by `seconds` without restarting it (what runs it on a clock of the
  // caller's choice); negative or non-finite steps are ignored.
  void Simulate(float seconds);

  // Removes the particles alive now; whether the system plays and its clock stay.
  void Clear() { ++clears_; }
  // How many times Clear was called.
  int GetClearCount() const { return clears_; }

  // Whether the system runs on unscaled (real) time instead of game time.
  bool GetUseUnscaledTime() const { return useUnscaledTime_; }
  void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }

  bool GetPlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Seconds of one emission cycle.
  float GetDuration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }

  float GetStartDelayMultiplier() const { return startDelayMultiplier_; }
  void SetStartDelayMultiplier(float multiplier) { startDelayMultiplier_ = multiplier; }

  ParticleSystemScalingMode GetScalingMode() const { return scalingMode_; }
  void SetScalingMode(ParticleSystemScalingMode mode) { scalingMode_ = mode; }

  // The renderer on the same object, or none.
  ParticleSystemRenderer* GetRenderer() const;

 protected:
  void OnWake() override {
    if (playOnAwake_) playing_ = true;
  }

 private:
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool useUnscaledTime_ = false;
  float time_ = 0.0f;
  int clears_ = 0;
  float duration_ = 5.0f;
  float startDelayMultiplier_ = 0.0f;
  ParticleSystemScalingMode scalingMode_ = ParticleSystemScalingMode::Local;
};

}  // namespace engine
