#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/entry/GameMode.h"
#include "core/entry/KSGame.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace orvessa {

class SelfAudioPlayer;

// The game's entry component, on a scene object of the first scene. Besides what KSGame does
// it prepares process-wide services when it wakes, drives the sound manager and the Lua state
// from its late tick, quits on request, reports pause and focus changes, and owns the splash
// cover, the start-up music and the full-screen cover fade that scripts request.
//
// Scene fields: "_playMode" (a GameMode number), "_splashObject" (the full-screen cover, shown
// from the first frame), "_splashImage" (the cover's image, whose alpha is faded), "_splashIcon"
// (the logo on the cover, carrying an Anim_Widget). Children: "BGM" with a SelfAudioPlayer.
class Game : public KSGame {
  ENGINE_COMPONENT(Game)

 public:
  using Action = std::function<void()>;

  static constexpr float SplashFadeSeconds = 0.2f;
  // Not read by the engine side.
  static constexpr int logicLog = 1;
  // The windows opened at the end of the preload step.
  static constexpr std::array<const char*, 2> TopCommonUIs = {"TopComHudLabel", "TopCommon"};

  // Asks to quit; the next late tick quits the application.
  void Quit() { quitFlag_ = true; }
  bool QuitFlag() const { return quitFlag_; }

  GameMode PlayMode() const { return playMode_; }
  // Whole seconds since 1970-01-01 UTC at the last pause.
  int64_t DepartureTime() const { return departureTime; }

  // Sends the progress pulse "EUI.Down.PulseStepUpdate" with `v` to the scripts.
  void PulseStepUpdate(int v);
  // The scripts' "GameConfig.Net_Log", 0 without it.
  int GetNetLog() const;

  // Plays the "BGM" child's start-up music, after making sure the main camera hears it.
  void PlayBGM();
  // Fades the "BGM" child's start-up music out.
  void StopBGM();

  // Fades the cover out over SplashFadeSeconds, then hides it and destroys what it carries.
  void FadeOutSplash();
  // Plays the logo's fade-out and waits, one end of frame at a time, until it completes or
  // the logo is gone.
  engine::Routine FadeOutSplashIcon();
  // Fades the full-screen cover: a fade-in uncovers the screen (alpha 1 to 0), a fade-out
  // covers it (0 to 1) and, unless `hold`, hides the cover at the end. Checks once a frame;
  // once done it calls `endcall` (when given) and ends. Without a cover it calls `endcall`
  // at once.
  engine::Routine TopFadeInOut(bool isFadeIn, float dur, bool hold, Action endcall);

  engine::Routine OnBeforeInit() override;
  engine::Routine OnGameStart() override;

 protected:
  // The base list with the sprite-atlas module after the Lua host.
  ModuleList CreateModules() override;
  void OnWake() override;
  void OnStart() override;
  void OnLateTick() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focus) override;

 private:
  SelfAudioPlayer* FindBgmPlayer() const;

  engine::Ref<engine::SceneObject> splashObject_;
  engine::Ref<engine::ui::Image> splashImage_;
  engine::Ref<engine::SceneObject> splashIcon_;
  bool quitFlag_ = false;
  GameMode playMode_ = GameMode::SimplePlay;
  int64_t departureTime = 0;
};

}  // namespace orvessa
