/*
 * Publishes the sound manager to the scripts as a class of static fields and functions, together
 * with the common sound kinds as an enum and SoundController as a component class.
 * RegisterSoundManager is the entry point and binds first the state and then the operations on one
 * binder. C++ overloads share one script name and are given as a list of lambdas, so the choice
 * among them falls to the binder. No sound state is kept here: the field accessors read and write
 * the SoundManager statics at the moment of the call.
 */
#include <cstdint>
#include <string>

#include "device/DeviceSubsystem.h"
#include "device/sound/AudioSourceGroup.h"
#include "device/sound/EnumAudioCommonType.h"
#include "device/sound/SoundController.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using Kind = EnumAudioCommonType;

// Exposes the manager's values as fields, so that a plain assignment in a script runs a setter. Of
// all these setters only the one of EffectAdditive also refreshes playing sources. A script that
// writes volMusic or volSound has to call UpdateAllAudioSource itself for the new value to reach
// the sources at once.
void BindSoundState(lua::ClassBinder<>& binder) {
  // Lua names are case-sensitive, so IsInGuide, a function hook, and isInGuide, a flag, are two
  // separate fields. MusicVolume and volMusic, however, reach the same variable, as do SoundVolume
  // and volSound. The hook getters wrap the stored function in a lua::Value to hand it back to the
  // script.
  binder
      .StaticField(
          "IsResourceReady", [] { return SoundManager::IsResourceReady; },
          [](bool ready) { SoundManager::IsResourceReady = ready; })
      .StaticField(
          "isOpenMusic", [] { return SoundManager::isOpenMusic; },
          [](bool open) { SoundManager::isOpenMusic = open; })
      .StaticField(
          "isOpenSound", [] { return SoundManager::isOpenSound; },
          [](bool open) { SoundManager::isOpenSound = open; })
      .StaticField(
          "isOpenVoice", [] { return SoundManager::isOpenVoice; },
          [](bool open) { SoundManager::isOpenVoice = open; })
      .StaticField(
          "volMusic", [] { return SoundManager::volMusic; },
          [](float volume) { SoundManager::volMusic = volume; })
      .StaticField(
          "volSound", [] { return SoundManager::volSound; },
          [](float volume) { SoundManager::volSound = volume; })
      .StaticField("MusicVolume", &SoundManager::MusicVolume, &SoundManager::SetMusicVolume)
      .StaticField("SoundVolume", &SoundManager::SoundVolume, &SoundManager::SetSoundVolume)
      .StaticField("EffectAdditive", &SoundManager::EffectAdditive,
                   &SoundManager::SetEffectAdditive)
      .StaticField(
          "DebugLog", [] { return SoundManager::DebugLog; },
          [](int32_t level) { SoundManager::DebugLog = level; })
      .StaticField(
          "MusicFadeTimeDur", [] { return SoundManager::MusicFadeTimeDur; },
          [](float seconds) { SoundManager::MusicFadeTimeDur = seconds; })
      .StaticField(
          "IsInGuide", [] { return lua::Value(SoundManager::IsInGuide); },
          [](const lua::LuaFunction& hook) { SoundManager::IsInGuide = hook; })
      .StaticField(
          "isInGuide", [] { return SoundManager::isInGuide; },
          [](bool inGuide) { SoundManager::isInGuide = inGuide; })
      .StaticField(
          "OnPlaySound", [] { return lua::Value(SoundManager::OnPlaySound); },
          [](const lua::LuaFunction& hook) { SoundManager::OnPlaySound = hook; })
      .StaticField(
          "OnStopSound", [] { return lua::Value(SoundManager::OnStopSound); },
          [](const lua::LuaFunction& hook) { SoundManager::OnStopSound = hook; });
}

// Exposes the operations as static functions. Methods with a single signature are bound by
// address. The address of an overloaded method is ambiguous without a cast, so those go through
// lambdas, whose parameter lists fix which overload each one forwards to.
void BindSoundOperations(lua::ClassBinder<>& binder) {
  // Most overloads differ in their argument count: PlaySound takes eight, six or one, PlayMusic
  // eight, four or two, PlayeSoundByID five or one. Both forms of StopSound take one argument, so
  // only its type, an audio source or a path, tells them apart. A new overload must stay
  // distinguishable in the same way.
  binder.Static("GetActive", &SoundManager::GetActive)
      .Static("ActiveAudioListener", &SoundManager::ActiveAudioListener)
      .Static("Listener", &SoundManager::Listener)
      .Static(
          "PlaySound",
          [](const std::string& sound, float delay, int32_t sfxType, int32_t maxNum,
             int32_t interval, float volume, bool isChangVolume, bool isLoop) {
            // This form only queues a request and gives nothing back, unlike the clip form below,
            // which hands the script its audio source.
            SoundManager::PlaySound(sound, delay, sfxType, maxNum, interval, volume, isChangVolume,
                                    isLoop);
          },
          [](engine::AudioClip* clip, float volume, float pitch, bool ignorTimeScale,
             const lua::Value& luaTable, bool isBattle) {
            // The parameter is a plain lua::Value so that scripts may pass nil or something else
            // in its place; whatever is not a table becomes an empty one.
            const lua::LuaTable table = luaTable.GetKind() == lua::Value::Kind::Table
                                            ? luaTable.AsTable()
                                            : lua::LuaTable();
            // The result can be null, for example at a volume of 0.01 or less, so a script has to
            // test it before use.
            return SoundManager::PlaySound(clip, volume, pitch, ignorTimeScale, table, isBattle);
          },
          [](const std::string& sound) { SoundManager::PlaySound(sound); })
      .Static(
          "PlayMusic",
          [](const std::string& music, float delay, int32_t sfxType, int32_t maxNum,
             int32_t interval, float volume, bool isChangVolume, bool isLoop) {
            SoundManager::PlayMusic(music, delay, sfxType, maxNum, interval, volume, isChangVolume,
                                    isLoop);
          },
          [](engine::AudioClip* clip, float volume, float pitch, bool ignorTimeScale) {
            // Works on the clip directly, outside the request queue, so it is not ordered against
            // path requests that are still waiting.
            SoundManager::PlayMusic(clip, volume, pitch, ignorTimeScale);
          },
          [](const std::string& music, float delay) { SoundManager::PlayMusic(music, delay); })
      .Static("PlayVoice", &SoundManager::PlayVoice)
      .Static(
          "StopSound", [](engine::AudioSource* source) { SoundManager::StopSound(source); },
          [](const std::string& sound) { SoundManager::StopSound(sound); })
      .Static("StopMusic", &SoundManager::StopMusic)
      .Static("StopVoice", &SoundManager::StopVoice)
      .Static("LoadSound", &SoundManager::LoadSound)
      .Static("OpenMusic", &SoundManager::OpenMusic)
      .Static("OpenSound", &SoundManager::OpenSound)
      .Static("OpenVoice", &SoundManager::OpenVoice)
      .Static("CloseMusic", &SoundManager::CloseMusic)
      .Static("CloseSound", &SoundManager::CloseSound)
      .Static("CloseVoice", &SoundManager::CloseVoice)
      .Static("ClearMusic", &SoundManager::ClearMusic)
      .Static("ClearSound", &SoundManager::ClearSound)
      .Static("ClearVoice", &SoundManager::ClearVoice)
      .Static("UpdateAllAudioSource", &SoundManager::UpdateAllAudioSource)
      .Static("ReleaseAllClip", &SoundManager::ReleaseAllClip)
      .Static("OnLateUpdate", &SoundManager::OnLateUpdate)
      .Static("Init", &SoundManager::Init)
      .Static("Request", &SoundManager::Request)
      .Static(
          "PlayeSoundByID",
          [](int32_t sfxID, bool isChangVolume, float volume, float delay, bool isLoop) {
            // The values after the id are handed on to the scripts' OnPlaySound hook as they are,
            // so this call from a script ends in another script function.
            SoundManager::PlayeSoundByID(sfxID, isChangVolume, volume, delay, isLoop);
          },
          [](int32_t sfxID) { SoundManager::PlayeSoundByID(sfxID); })
      .Static("StopSoundByID", &SoundManager::StopSoundByID)
      .Static("PlayeSoundByType", &SoundManager::PlayeSoundByType)
      .Static("InitCommonAudioType", &SoundManager::InitCommonAudioType)
      .Static("GetCommonAudioId", &SoundManager::GetCommonAudioId);
}

}  // namespace

// Fills one Lua state with the manager class, the enum of kinds and the controller class. Both
// Bind functions receive the same binder, so the fields and the functions end up on one
// SoundManager class.
void RegisterSoundManager(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "SoundManager");
  BindSoundState(binder);
  BindSoundOperations(binder);
  // The names are listed by hand, so a kind added to EnumAudioCommonType stays unknown to the
  // scripts until it gets an entry here. InitCommonAudioType expects the numeric value of a kind
  // as enumId, not its name.
  lua::BindEnum<Kind>(state, "EnumAudioCommonType",
                      {{"ClickButton", Kind::ClickButton},
                       {"ClickReturnAndCloseButton", Kind::ClickReturnAndCloseButton},
                       {"ClickItem", Kind::ClickItem},
                       {"ClickBubble", Kind::ClickBubble},
                       {"PopPromptText", Kind::PopPromptText},
                       {"ClickReceive", Kind::ClickReceive},
                       {"SliderAddAndRe", Kind::SliderAddAndRe},
                       {"GetReceive", Kind::GetReceive},
                       {"BattleVictory", Kind::BattleVictory},
                       {"BattleDefeated", Kind::BattleDefeated},
                       {"ClickCityBuild", Kind::ClickCityBuild},
                       {"BuildFire", Kind::BuildFire},
                       {"PageTurning", Kind::PageTurning},
                       {"ResourceGather", Kind::ResourceGather},
                       {"PopWindows", Kind::PopWindows},
                       {"CameraJump", Kind::CameraJump},
                       {"BeginBattle", Kind::BeginBattle},
                       {"Number", Kind::Number},
                       {"None", Kind::None}});
  // The request code calls the same two methods natively: OnAudioClipBeforePlay ahead of a group
  // play, and SetEffectVolReduction for the "EffectVolReduction" request. A change to either
  // signature therefore touches both the scripts and SoundRequests.cpp.
  lua::ClassBinder<SoundController>(state, "SoundController")
      .Static("New", lua::ComponentConstructor<SoundController>())
      .Method("OnAudioClipBeforePlay", &SoundController::OnAudioClipBeforePlay)
      .Method("SetEffectVolReduction", &SoundController::SetEffectVolReduction);
}

}  // namespace orvessa
