#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/entry/GameMode.h"
#include "core/entry/KSGame.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace orvessa {

class ObbDownloadHelper;
class SelfAudioPlayer;
struct FlowStart;
struct GameFlowRun;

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
  // Replaces the play mode chosen in the scene; read when the game-start phase picks its flow.
  void SetPlayMode(GameMode mode) { playMode_ = mode; }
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

  // The application configuration step every flow runs first (and the environment reset
  // again in the new script state): the Lua globals, the user settings, "AppInit",
  // "SettingRecomm", the quality level and the launcher's bundle index; one frame.
  engine::Routine ConfigPreloadAndAppInit();
  // The preload step: the asset cache, "PreloadConfig" with its script lists, "GameInit", the
  // scene's script behaviour, the preload lists and the top windows.
  engine::Routine PreloadResouceAndUI();

  // The play-mode flows, one per GameMode (OnEnterDefault for FullPlay and any other value).
  // A script error inside a step ends the flow there with an error line naming the step.
  engine::Routine OnEnterOfficial();
  engine::Routine OnEnterSimplePlay();
  engine::Routine OnEnterDefault();
  engine::Routine OnEnterBattleDemo();
  engine::Routine OnEnterGuideDemo();
  engine::Routine OnEnterUIDemo();

  // The end of start-up again after the scripts reconnected: plainly, or through the gate
  // with an update check and a fresh login. Nothing keeps two from running at once;
  // DownLoadHelper::IsReconnectCoroutine then shows the one set last.
  engine::Routine OnEnterReconnect();
  engine::Routine OnEnterReconnectGate();
  // Starts OnEnterReconnect on this component.
  void StartReconnect();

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
  // The flow of the current play mode.
  engine::Routine FlowOfPlayMode();
  // The bodies of the flows, each run inside a guard that names the step an error ended.
  engine::Routine OfficialFlow(std::shared_ptr<GameFlowRun> run);
  engine::Routine SimpleFlow(std::shared_ptr<GameFlowRun> run);
  // The opening both player flows share: the configuration step, the start windows loaded,
  // the logo faded, "Download" open for a frame, then "LoginMsgUI" over the faded cover.
  engine::Routine OpenStartWindows(std::shared_ptr<GameFlowRun> run, FlowStart start);
  // The opening of the development flows: the screen kept awake, the configuration and
  // preload steps, the cover faded.
  engine::Routine ConfigureAndPreload(std::shared_ptr<GameFlowRun> run);
  // The default flow and the battle and guide demos; `demoScript` empty for the default.
  engine::Routine DevelopmentFlow(std::shared_ptr<GameFlowRun> run, std::string demoScript);
  engine::Routine UIDemoFlow(std::shared_ptr<GameFlowRun> run);
  engine::Routine ReconnectFlow(std::shared_ptr<GameFlowRun> run);
  engine::Routine ReconnectGateFlow(std::shared_ptr<GameFlowRun> run);
  engine::Routine BeforeInitSteps(std::shared_ptr<GameFlowRun> run);
  engine::Routine GameStartSteps(std::shared_ptr<GameFlowRun> run);
  // Expansion files in use: logo, cover and the wait for the files (part of before-init).
  engine::Routine AwaitExpansionFiles(ObbDownloadHelper& obb);

  engine::Ref<engine::SceneObject> splashObject_;
  engine::Ref<engine::ui::Image> splashImage_;
  engine::Ref<engine::SceneObject> splashIcon_;
  bool quitFlag_ = false;
  GameMode playMode_ = GameMode::SimplePlay;
  int64_t departureTime = 0;
  // The start-up's own run: a script error in before-init or game start stops what follows.
  std::shared_ptr<GameFlowRun> startup_;
};

}  // namespace orvessa
