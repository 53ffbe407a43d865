/*
 * Connects configuration keys to the world's managers: fog, time of day, weather, buildings,
 * troops and terrain. Simple keys are built by small factories that return a handler bound to a
 * variable or a manager method; the others have a function of their own. A manager is looked up
 * when the handler runs, not when it is registered, so the keys can be added before the world
 * exists. Values are read through config_values, which warns and gives none on a wrong kind.
 */
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "camera/CameraManager.h"
#include "core/helper/HelperConfig.h"
#include "core/helper/HelperConfigValues.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "marches/MapBiology.h"
#include "marches/TroopsMgr.h"
#include "overlays/CloudsEmitMgr.h"
#include "overlays/DaynightMgr.h"
#include "overlays/FogMgr.h"
#include "overlays/WeatherMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/ParticleSystem.h"
#include "world/BuildManager.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

namespace orvessa {

namespace {

namespace values = config_values;

// Read at each call, so changing the mask takes effect without registering the keys again.
bool ProfileCheck() {
  return AppDefine::LogHas(AppLogMask::ProfileCheck);
}

// A key whose number goes to a manager that may not exist yet; nothing without it.
template <class Manager>
ConfigHandler IntToManager(void (Manager::*apply)(int32_t)) {
  // Manager is deduced from the method pointer: &DaynightMgr::SetTimePoint makes it DaynightMgr,
  // whose Instance() is then asked. Only the pointer is captured, never an instance.
  return [apply](const std::string& key, const lua::LuaTable& table) {
    // Read before the manager is tested, so a value of the wrong kind is reported even while there
    // is no manager.
    const std::optional<int32_t> value = values::Int(table, key);
    Manager* manager = Manager::Instance();
    if (value && manager) (manager->*apply)(*value);
  };
}

// The handler keeps a reference, so the target must outlive the handler table. The callers below
// pass static members; a local variable would leave the reference dangling.
ConfigHandler IntInto(int32_t& target) {
  return [&target](const std::string& key, const lua::LuaTable& table) {
    if (const std::optional<int32_t> value = values::Int(table, key)) target = *value;
  };
}

// A show key over a manager: reads its flag, shows or hides what the manager holds and, under
// the profile-check mask, says so. Without the manager only the line is written.
template <class Manager>
ConfigHandler ShowOn(void (Manager::*show)(bool)) {
  return [show](const std::string& key, const lua::LuaTable& table) {
    const std::optional<bool> visible = values::Bool(table, key);
    if (!visible) return;
    if (Manager* manager = Manager::Instance()) (manager->*show)(*visible);
    // Comes after the manager test and outside it, so the line confirms that the key was handled,
    // not that something was shown or hidden.
    if (ProfileCheck()) {
      engine::Debug::LogWarning(Format("== {0} change to {1}.\n", key, *visible));
    }
  };
}

void GraphicFog(const std::string& key, const lua::LuaTable& table) {
  if (const std::optional<bool> enabled = values::Bool(table, key)) FogMgr::EnableFog(*enabled);
}

// Takes no notice of the value: the presence of the key is the request, and even false triggers
// it.
void ShowTileDetail(const std::string&, const lua::LuaTable&) {
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->ShowGroundTileDetail();
}

// Exact words; any other does nothing.
void Weather(const std::string& key, const lua::LuaTable& table) {
  const std::optional<std::string> word = values::Text(table, key);
  if (!word) return;
  // The two time words are settled before WeatherMgr is looked up, so they work without it. "Prev"
  // moves the time point by -1, "Next" by +1.
  if (*word == "Prev" || *word == "Next") {
    if (DaynightMgr* daynight = DaynightMgr::Instance()) {
      daynight->ChangeTimePoint(*word == "Prev" ? -1 : 1);
    }
    return;
  }
  WeatherMgr* weather = WeatherMgr::Instance();
  if (!weather) return;
  if (*word == "Snow") {
    weather->PlaySnow();
  } else if (*word == "Rain") {
    // Rain and thunder share one call and differ only in its flag.
    weather->PlayRain(false);
  } else if (*word == "Thunder") {
    weather->PlayRain(true);
  } else if (*word == "StopRain") {
    weather->StopRain();
  } else if (*word == "Stop") {
    weather->StopAll();
  }
}

// {map x, map y, radius in fog cells}.
void FogLog(const std::string& key, const lua::LuaTable& table) {
  const std::optional<lua::LuaTable> items = values::Table(table, key);
  if (!items) return;
  int32_t numbers[3] = {};
  // Lua items 1 to 3 go to slots 0 to 2, and all three must be valid before the fog manager is
  // called. {120, 80, 5} calls DebugShow(120, 80, 5); {120, "x", 5} stops at the second item with
  // a warning for "FogLog[2]". A missing item is refused in the same way, and items after the
  // third are not read.
  for (int64_t i = 1; i <= 3; ++i) {
    const lua::Value item = items->Get(i);
    const std::optional<int32_t> number = values::IntOf(item);
    if (!number) {
      values::ReportWrongKind(Format("{0}[{1}]", key, i), item, "32-bit whole number");
      return;
    }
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
      // Roots that are switched off are skipped with everything below them.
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
  // The clouds are searched for below the rig at each call. Without a rig or clouds the pointer is
  // null and the remaining steps still run.
  CloudsEmitMgr* clouds =
      rig ? rig->GetSceneObject()->GetComponentInChildren<CloudsEmitMgr>(true) : nullptr;
  if (clouds) clouds->ShowAll(*show);
  if (ProfileCheck()) engine::Debug::LogWarning(Format("== CloudsEmitMgr ShowAll({0}).\n", *show));
  // Hiding does more than showing: with true only the clouds are switched, and the weather and
  // particle systems stopped by an earlier false are not started again here.
  if (!*show) {
    if (WeatherMgr* weather = WeatherMgr::Instance()) weather->ShowAll(false);
    if (ProfileCheck()) engine::Debug::LogWarning("== WeatherMgr StopAll.\n");
    StopSceneParticles();
  }
  if (ProfileCheck()) engine::Debug::LogWarning(Format("== {0} change to {1}.\n", key, *show));
}

}  // namespace

// Adds the world's game keys to the map it is given. Assigning through the index replaces a
// handler that already has the same name, so the order of such calls matters if two sets share a
// key.
void AddWorldConfigKeys(ConfigHandlers& handlers) {
  handlers["GraphicFog"] = GraphicFog;
  handlers["Battle_Log"] = IntInto(MapBiology::BattleLog);
  handlers["ShowTileDetail"] = ShowTileDetail;
  handlers["TimePoint"] = IntToManager(&DaynightMgr::SetTimePoint);
  handlers["InitTimePoint"] = IntToManager(&DaynightMgr::InitTimePoint);
  handlers["EnvSfxAreaLayerId"] = IntInto(WeatherMgr::EnvSfxAreaLayerId);
  handlers["EnvSfxLod"] = IntInto(WeatherMgr::EnvSfxLodBound);
  handlers["Weather"] = Weather;
  handlers["FogLog"] = FogLog;
}

// Kept apart from the game keys so that the caller can add the show keys on their own. ShowMapTile
// and ShowMapGround go to the same manager through different methods. ShowEffect has its own
// handler because it reaches several systems.
void AddWorldShowKeys(ConfigHandlers& handlers) {
  handlers["ShowCityBuild"] = ShowOn(&BuildManager::ShowAll);
  handlers["ShowMapBuild"] = ShowOn(&World::ShowAll);
  handlers["ShowTroops"] = ShowOn(&TroopsMgr::ShowAll);
  handlers["ShowMapTile"] = ShowOn(&ProceduralMgr::ShowAll);
  handlers["ShowMapGround"] = ShowOn(&ProceduralMgr::ShowTerrain);
  handlers["ShowEffect"] = ShowEffect;
}

}  // namespace orvessa
