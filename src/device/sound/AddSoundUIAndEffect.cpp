/*
 * Ties a sound to the enabled time of a component: enabling can start it, disabling can stop it
 * and start a closing sound. StopSfx gives scripts and messages the stop alone. No handle to the
 * playing sound is kept, so each stop goes by the current value of openSoundID.
 */
#include "device/sound/AddSoundUIAndEffect.h"

#include <memory>

#include "device/sound/ControlSound.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/serial/FieldBinding.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

const engine::TypeInfo& AddSoundUIAndEffect::StaticType() {
  static const engine::TypeInfo type = [] {
    using S = AddSoundUIAndEffect;
    engine::TypeInfo info("AddSoundUIAndEffect", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<S>(); });
    // These names are the keys of the scene fields, so renaming a string cuts it off from data
    // stored under the old name.
    info.AddField(engine::MakeField("isOpenPlay", &S::isOpenPlay))
        .AddField(engine::MakeField("openSoundID", &S::openSoundID))
        .AddField(engine::MakeField("volume", &S::volume))
        .AddField(engine::MakeField("delay", &S::delay))
        .AddField(engine::MakeField("isLoopSound", &S::isLoopSound))
        .AddField(engine::MakeField("isClosePlay", &S::isClosePlay))
        .AddField(engine::MakeField("closeSoundID", &S::closeSoundID))
        .AddField(engine::MakeField("isChangVolume", &S::isChangVolume));
    info.AddMessage("StopSfx", &S::StopSfx);
    return info;
  }();
  return type;
}

void AddSoundUIAndEffect::OnEnable() {
  if (!isOpenPlay || openSoundID == 0) return;
  control_sound::PlayById(openSoundID, isChangVolume, volume, delay, isLoopSound);
}

void AddSoundUIAndEffect::OnDisable() {
  // isClosePlay governs the whole close step: when it is false the open sound is not stopped here
  // either, even if it loops.
  if (KResourceModule::ApplicationIsQuitting || !isClosePlay) return;
  control_sound::LogStop("$$ Disable Sound", openSoundID, GetSceneObject());
  SoundManager::StopSoundByID(openSoundID);
  // The closing sound uses the short form, so volume, delay and isLoopSound shape the opening
  // sound only.
  if (closeSoundID != 0) control_sound::PlayById(closeSoundID);
}

void AddSoundUIAndEffect::StopSfx() {
  control_sound::LogStop("$$ StopSfx Sound", openSoundID, GetSceneObject());
  SoundManager::StopSoundByID(openSoundID);
}

}  // namespace orvessa
