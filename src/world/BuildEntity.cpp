/*
 * Streams one city building: it loads the template through the parent city, reports to the
 * building's script and releases the object again. New data enters through NotifyDataSetChange,
 * which either informs the script at once or queues a generation; Generate then steps
 * InternalGenerate, and the loaded object arrives in OnBuildLoaded. The inner routine lives in
 * `enumerator`, so ForceFinish can run it to its end outside the normal frame steps. The _stepping
 * flag keeps that routine from being entered twice.
 */
#include "world/BuildEntity.h"

#include <string>
#include <utility>
#include <vector>

#include "camera/KEGUIToolsCamera.h"
#include "core/helper/Log.h"
#include "overlays/LodAutoVisible.h"
#include "overlays/TileCollideItem.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Yield.h"
#include "resources/cache/ResourceMgr.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

namespace orvessa {

namespace build_entity_detail {

// Bound on the steps of a forced finish: the inner generation ends after at most
// 2 + retries × (waits + 1) steps.
constexpr int kForceFinishSteps = 1000;

// Compares the squared distance, so positions closer than about 0.00001 units count as equal. A
// move of 0.001 along x gives 0.000001, well above the limit, and counts as a change.
bool SamePosition(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < 1e-10f;
}

}  // namespace build_entity_detail

bool BuildEntity::IsAcceptedPrefab(const std::string& prefab, const char* who) {
  // No template shows nothing; any other path must stay below the asset root.
  return prefab.empty() || engine::asset_paths::CheckRelativePath(prefab, who);
}

BuildEntity::BuildEntity(int64_t id) {
  _id = id;
  ElementType = ElementTagType::Building;
  ElementSize = ElementSizeType::None;
}

BuildEntity::~BuildEntity() = default;

engine::Routine BuildEntity::Generate() {
  // An earlier generation is finished before its routine is replaced.
  ForceFinish();
  enumerator = InternalGenerate();
  for (;;) {
    engine::StepResult step = StepEnumerator();
    if (step.ended) break;
    co_yield std::move(step.yielded);
  }
  enumerator = engine::Routine();
  // Cleared after the inner routine has ended, so a change notified during the generation still
  // takes the regenerating path.
  _needUpdate = false;
}

engine::StepResult BuildEntity::StepEnumerator() {
  // Script functions called during a step can come back into this building; resuming a coroutine
  // that is already running is undefined behaviour, so a nested call returns at once.
  if (_stepping || enumerator.Done()) return {};
  _stepping = true;
  // Clears the flag on every way out, also when the step throws; otherwise the building could
  // never be stepped again.
  struct SteppingReset {
    bool& flag;
    ~SteppingReset() { flag = false; }
  } reset{_stepping};
  return enumerator.Step();
}

void BuildEntity::ForceFinish() {
  if (_stepping || enumerator.Done()) return;
  _stepping = true;
  struct SteppingReset {
    bool& flag;
    ~SteppingReset() { flag = false; }
  } reset{_stepping};
  // Runs the remaining steps without waiting for frames, up to the bound. Called from inside a
  // step, ForceFinish has already returned above and changes nothing.
  enumerator.RunToEnd(build_entity_detail::kForceFinishSteps);
  enumerator = engine::Routine();
}

// Every path yields at least once, so a generation never completes within its first step.
engine::Routine BuildEntity::InternalGenerate() {
  if (_prefab.empty()) {
    engine::Yield once = engine::Yield::NextFrame();
    co_yield std::move(once);
    co_return;
  }
  // The old object goes before the new one is requested. `inited` stays set, so the replacement
  // gets OnDataUpdate with the pending parameters rather than a second Init.
  ReleaseBuildObject();
  const std::shared_ptr<ProceduralCity> city = parentCity.lock();
  if (!city || !city->_buildContainer) {
    engine::Yield once = engine::Yield::NextFrame();
    co_yield std::move(once);
    co_return;
  }
  if (!TryLoad()) {
    Log::Warning("BuildEnity load failed 1,not load prefab {0}\n", _prefab);
    bool placed = false;
    // Each retry first waits kYieldsBetweenRetries ends of frame; the loop stops at the first
    // request the city accepts.
    for (int retry = 0; retry < kLoadRetries && !placed; ++retry) {
      for (int wait = 0; wait < kYieldsBetweenRetries; ++wait) {
        engine::Yield endOfFrame = engine::Yield::EndOfFrame();
        co_yield std::move(endOfFrame);
      }
      placed = TryLoad();
    }
    if (!placed) Log::Error("BuildEnity load failed 2,not load prefab {0}\n", _prefab);
  }
  engine::Yield once = engine::Yield::NextFrame();
  co_yield std::move(once);
}

bool BuildEntity::TryLoad() {
  const std::shared_ptr<ProceduralCity> city = parentCity.lock();
  if (!city) return false;
  // The city may hand the object over later, when the building may be gone.
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  return city->LoadCityBuilding(localPos, _prefab, [weakSelf](engine::SceneObject* instance) {
    const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
    if (!self) {
      // The building is gone and nothing here can take the instance over, so it is destroyed
      // instead of staying in the scene.
      if (instance) engine::Destroy(instance);
      return;
    }
    // The cast holds because weakSelf was taken from this same BuildEntity.
    static_cast<BuildEntity&>(*self).OnBuildLoaded(instance);
  });
}

void BuildEntity::OnBuildLoaded(engine::SceneObject* instance) {
  buildObject = engine::Ref<engine::SceneObject>(instance);
  if (!instance) return;
  // Init runs for the first object, and again only after `inited` has been reset, as DestroyObj
  // does.
  if (!inited) {
    CallScriptFunc("Init", {lua::Value(CityId())});
    inited = true;
  } else if (mUpdateParams.IsValid()) {
    // Taken out of the member before the call, so parameters that the script stores during
    // OnDataUpdate are not wiped afterwards.
    const lua::LuaTable update = std::move(mUpdateParams);
    mUpdateParams = lua::LuaTable();
    CallScriptFunc("OnDataUpdate", {lua::Value(update), lua::Value(CityId())});
  }
  // A script call may have destroyed the object meanwhile.
  engine::SceneObject* object = buildObject.Get();
  if (!object) return;
  // Taps resolve buildings by the declutter item's id.
  if (auto* item = object->GetComponentInChildren<TileCollideItem>(true)) item->attchID = _id;
  if (auto* autoVisible = object->GetComponentInChildren<LodAutoVisible>(true)) {
    // Close enough to select buildings: the colliders are wanted at once.
    if (KEGUIToolsCamera::GetDistance() <= World::DistBuildSelectable) {
      autoVisible->SetShowObjectVisible(true);
    }
  }
}

void BuildEntity::ReleaseBuildObject() {
  engine::SceneObject* object = buildObject.Get();
  // Cleared before the object is given up, so code that runs during its destruction no longer
  // finds it here.
  buildObject = nullptr;
  if (!object) return;
  if (ResourceMgr* cache = ResourceMgr::Instance()) {
    cache->DestroyObj(object);
  } else {
    engine::Destroy(object);
  }
}

void BuildEntity::DestroyObj() {
  // Finishing first lets a load under way deliver its object, which is then released below with
  // the rest.
  ForceFinish();
  if (buildObject) {
    // The script hears of it while the object still exists, and not at all when there is none.
    CallScriptFunc("Destroy", {});
    ReleaseBuildObject();
  }
  inited = false;
}

void BuildEntity::NotifyDataSetChange(const lua::LuaTable& param) {
  const std::string prefab = param.TryGet<std::string>("lPrefab", "");
  // Refused before any field changes, so a bad path leaves the building's id, position and
  // template as they were.
  if (!IsAcceptedPrefab(prefab, "BuildEntity.NotifyDataSetChange")) return;
  bid = param.TryGet<int64_t>("bid", 0);
  // A table without "pos" means the origin, not the present position.
  const engine::Vector3 pos = param.TryGet<engine::Vector3>("pos", engine::Vector3());
  if (!build_entity_detail::SamePosition(pos, localPos)) {
    localPos = pos;
    _needUpdate = true;
  }
  if (prefab != _prefab) {
    _prefab = prefab;
    _needUpdate = true;
  }
  // The flag may also be left from CheckUpdatePrefab, so unchanged data can still lead to a
  // generation.
  if (!_needUpdate) {
    if (buildObject) CallScriptFunc("OnDataUpdate", {lua::Value(param), lua::Value(CityId())});
    return;
  }
  // Held until the new object arrives, when OnBuildLoaded passes it to the script.
  mUpdateParams = param;
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    streaming->GenerateSimple(shared_from_this(), true);
  }
}

void BuildEntity::CheckUpdatePrefab(const std::string& newprefab) {
  if (newprefab == _prefab) return;
  if (!IsAcceptedPrefab(newprefab, "BuildEntity.CheckUpdatePrefab")) return;
  _prefab = newprefab;
  // Marks the change without starting a generation; the next NotifyDataSetChange does that.
  _needUpdate = true;
}

void BuildEntity::SetBuildActive(bool value) {
  engine::SceneObject* object = buildObject.Get();
  if (!object) return;
  // The search includes inactive children, so the item is also found while the building is hidden.
  if (auto* item = object->GetComponentInChildren<TileCollideItem>(true)) {
    if (value) {
      item->AddSelf();
    } else {
      item->RemoveSelf();
    }
  }
  object->SetActive(value);
}

void BuildEntity::ShowUpgradeMark(bool show) {
  engine::SceneObject* object = buildObject.Get();
  if (!object) return;
  if (engine::Transform* mark = object->GetTransform()->Find("UpgradeMark")) {
    mark->GetSceneObject()->SetActive(show);
  }
}

int64_t BuildEntity::CityId() const {
  const std::shared_ptr<ProceduralCity> city = parentCity.lock();
  // 0 stands for a building without a living city, and scripts receive it as the city id.
  return city ? IdOf(*city) : 0;
}

}  // namespace orvessa
