/*
 * Connects configuration keys to the fog, the day-night cycle, the weather and the scene effects.
 * The registrar at the end ties each key to its handler: some store a static value, others look a
 * manager up when the key is applied and pass over a missing one. ShowEffect reaches furthest,
 * since switching effects off also acts on the weather and on particle systems throughout the
 * loaded scenes.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "camera/CameraManager.h"
#include "core/helper/ConfigKeys.h"
#include "core/helper/HelperConfigValues.h"
#include "core/helper/TextFormat.h"
#include "overlays/CloudsEmitMgr.h"
#include "overlays/DaynightMgr.h"
#include "overlays/FogMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/WeatherMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/ParticleSystem.h"

namespace orvessa {

namespace {

namespace values = config_values;
using config_keys::ProfileCheck;

// A key whose number goes to a manager that may not exist yet; nothing without it.
template <class Manager>
ConfigKey IntToManager(void (Manager::*apply)(int32_t)) {
  // The instance is looked up when the value arrives, so the key can be registered before its
  // manager exists. A value that arrives too early is not kept for later.
  return config_keys::OnInt([apply](int32_t value) {
    if (Manager* manager = Manager::Instance()) (manager->*apply)(value);
  });
}

// Exact words; any other does nothing.
void Weather(const std::string& word) {
  // Handled ahead of the weather lookup, so stepping the time of day works without a WeatherMgr.
  // Prev steps by -1 and Next by 1.
  if (word == "Prev" || word == "Next") {
    if (DaynightMgr* daynight = DaynightMgr::Instance()) {
      daynight->ChangeTimePoint(word == "Prev" ? -1 : 1);
    }
    return;
  }
  WeatherMgr* weather = WeatherMgr::Instance();
  if (!weather) return;
  if (word == "Snow") {
    weather->PlaySnow();
  } else if (word == "Rain") {
    weather->PlayRain(false);
  } else if (word == "Thunder") {
    weather->PlayRain(true);
  } else if (word == "StopRain") {
    weather->StopRain();
  } else if (word == "Stop") {
    weather->StopAll();
  }
}

// {map x, map y, radius in fog cells}.
void FogLog(const std::string& key, const lua::LuaTable& table) {
  const std::optional<lua::LuaTable> items = values::Table(table, key);
  if (!items) return;
  // All three numbers are read before the fog is touched, so one bad entry stops the whole
  // command: with text in third place, the report names entry [3] of the key and nothing is shown.
  int32_t numbers[3] = {};
  for (int64_t i = 1; i <= 3; ++i) {
    const lua::Value item = items->Get(i);
    const std::optional<int32_t> number = values::IntOf(item);
    if (!number) {
      values::ReportWrongKind(Format("{0}[{1}]", key, i), item, "32-bit whole number");
      return;
    }
    // Lua arrays count from 1 and this one from 0, hence the shift.
    numbers[i - 1] = *number;
  }
  if (FogMgr* fog = FogMgr::Instance()) fog->DebugShow(numbers[0], numbers[1], numbers[2]);
}

// Every particle system under the active root objects of the valid loaded scenes.
void StopSceneParticles() {
  for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
    const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
    if (!scene.IsValid()) continue;
    for (engine::SceneObject* root : scene.GetRootObjects()) {
      // An inactive root is skipped with everything below it, while inactive children of an active
      // root are still searched.
      if (!root || !root->ActiveSelf()) continue;
      for (engine::ParticleSystem* particles :
           root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->Stop();
      }
    }
  }
}

// The clouds under the camera rig; when hiding, the weather effects and the scenes' particle
// systems too.
void ShowEffect(const std::string& key, const lua::LuaTable& table) {
  const std::optional<bool> show = values::Bool(table, key);
  if (!show) return;
  CameraManager* rig = CameraManager::Instance();
  // Inactive children are searched too, so clouds on a deactivated object can be found and shown
  // again.
  CloudsEmitMgr* clouds =
      rig ? rig->GetSceneObject()->GetComponentInChildren<CloudsEmitMgr>(true) : nullptr;
  if (clouds) clouds->ShowAll(*show);
  if (ProfileCheck()) engine::Debug::LogWarning(Format("== CloudsEmitMgr ShowAll({0}).\n", *show));
  // This part has no counterpart for showing: setting the key back to true brings back the clouds,
  // but does not restart the weather or the particle systems stopped here.
  if (!*show) {
    if (WeatherMgr* weather = WeatherMgr::Instance()) weather->ShowAll(false);
    if (ProfileCheck()) engine::Debug::LogWarning("== WeatherMgr StopAll.\n");
    StopSceneParticles();
  }
  if (ProfileCheck()) engine::Debug::LogWarning(Format("== {0} change to {1}.\n", key, *show));
}

}  // namespace

// The fog, weather, day-night and effect keys.
void RegisterOverlaysConfigKeys() {
  using Kind = ConfigValueKind;
  // The two EnvSfx keys write to static members of WeatherMgr, so their values are stored even
  // while no instance exists.
  ConfigRegistrar("overlays")
      .Game("GraphicFog", config_keys::OnBool(&FogMgr::EnableFog))
      .Game("TimePoint", IntToManager(&DaynightMgr::SetTimePoint))
      .Game("InitTimePoint", IntToManager(&DaynightMgr::InitTimePoint))
      .Game("EnvSfxAreaLayerId", config_keys::IntInto(WeatherMgr::EnvSfxAreaLayerId))
      .Game("EnvSfxLod", config_keys::IntInto(WeatherMgr::EnvSfxLodBound))
      .Game("Weather", config_keys::OnText(Weather))
      .Game("FogLog", {Kind::Table, FogLog})
      .Show("ShowEffect", {Kind::Boolean, ShowEffect});
}

}  // namespace orvessa
