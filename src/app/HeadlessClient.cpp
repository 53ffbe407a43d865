#include "HeadlessClient.h"

#include <memory>
#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "flow/GameFlowSteps.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/StoredPreferences.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/serial/SceneFile.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/FramePacer.h"

namespace orvessa::app {

int HeadlessClient::Run() {
  engine::Application::Configure(settings_.application);
  engine::Screen::Configure(settings_.screen);
  engine::SystemInfo::Configure(settings_.device);
  engine::QualitySettings::Configure(settings_.qualityLevels);
  for (const auto& [layer, name] : settings_.layerNames)
    engine::LayerMask::SetLayerName(layer, name);

  const auto clock = std::make_shared<engine::SystemClockSource>();
  engine::Player player(engine::PlayerOptions{clock, settings_.frameDelta});
  // A phone has a touch screen and no mouse; every other platform the other way round.
  const engine::PlatformKind platform = settings_.application.platform;
  const bool phone =
      platform == engine::PlatformKind::Android || platform == engine::PlatformKind::IPhonePlayer;
  player.Inputs().SetTouchSupported(phone);
  player.Inputs().SetMousePresent(!phone);
  // The desktop player shows the game in its window (the input script may drag or close it).
  if (platform == engine::PlatformKind::WindowsPlayer) engine::DesktopWindows::CreatePlayerWindow();
  if (!settings_.inputScript.empty() && !player.Inputs().LoadScript(settings_.inputScript)) {
    return 2;
  }
  if (!settings_.resourcesFolder.empty()) engine::Resources::SetFolder(settings_.resourcesFolder);
  // The first scene carries the system's components (the entry among them), and the entry
  // opens the script state: every subsystem registers its types and bindings before it loads.
  RegisterSubsystems();
  for (const std::string& scene : settings_.scenes) engine::SceneFile::RegisterFile(scene);

  const std::string first =
      settings_.firstScene.empty() ? settings_.scenes.front() : settings_.firstScene;
  engine::Scene scene = engine::SceneManager::LoadScene(first);
  if (!scene.IsValid()) {
    engine::Debug::LogError("orvessa: the first scene '" + first + "' could not be loaded");
    return 1;
  }
  engine::Debug::Log("orvessa: playing '" + scene.GetName() + "' (" +
                     std::to_string(scene.RootCount()) + " root objects)");

  // Following the real clock, frames come at the engine's target frame rate and the client sleeps
  // between them; with a fixed frame delta they come as fast as they can be stepped.
  const bool followsRealClock = settings_.frameDelta == 0.0;
  engine::FramePacer pacer(clock);
  int frame = 0;
  while (settings_.frames == 0 || frame < settings_.frames) {
    if (followsRealClock) pacer.WaitForNextFrame();
    player.Step();
    ++frame;
    if (engine::Application::QuitRequested() && engine::Application::ConfirmQuit()) break;
  }
  engine::Application::SetQuitting(true);
  player.NotifyQuit();
  engine::StoredPreferences::Save();
  engine::Debug::Log("orvessa: stopped after " + std::to_string(frame) + " frames");
  // A flow that a script error stopped never reaches its end: the run failed, with its line.
  const std::vector<std::string>& stops = GameFlowStops();
  if (!stops.empty()) {
    engine::Debug::LogError("orvessa: " + stops.back());
    return 3;
  }
  return 0;
}

}  // namespace orvessa::app
