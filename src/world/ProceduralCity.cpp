// A city's generation, its two looks and its teardown. The centre model is in
// ProceduralCityCenter.cpp, the building placement and the tap distance in
// ProceduralCityBuildings.cpp.

#include "world/ProceduralCity.h"

#include <memory>
#include <utility>

#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/routine/Yield.h"
#include "resources/cache/ResourceMgr.h"
#include "ui/toolkit/KEGUIToolsSprites.h"
#include "world/BuildManager.h"
#include "world/ElementTag.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

ProceduralCity::ProceduralCity() {
  // A new city waits for its first generation.
  _needUpdate = true;
}

ProceduralCity::~ProceduralCity() {
  // No script and no manager is told any more: only the scene objects go.
  if (engine::SceneObject* root = _root.Get()) engine::Destroy(root);
}

// --- generation ---

engine::Routine ProceduralCity::Generate() {
  if (_ie) ForceFinish();
  const std::shared_ptr<engine::Routine> inner = std::make_shared<engine::Routine>(InnerGenerate());
  _ie = inner;
  if (!_root) {
    ResourceMgr* cache = ResourceMgr::Instance();
    engine::SceneObject* root = cache ? cache->InstantiateObj(PathCityRoot) : nullptr;
    if (!root) {
      engine::Debug::LogError(
          Format("City {0}: the city root template {1} is not available", _id, PathCityRoot));
      // The city keeps asking for generation.
      _ie = nullptr;
      co_return;
    }
    root->SetName(Format("City {0} {1}", _x / 1000, _z / 1000));
    _root = engine::Ref<engine::SceneObject>(root);
  }
  // A ForceFinish, a destroy or a newer generation in between takes the inner routine away.
  while (_root && _ie == inner) {
    _ieStepping = true;
    engine::StepResult step = inner->Step();
    _ieStepping = false;
    if (step.ended) break;
    engine::Yield yielded = std::move(step.yielded);
    co_yield std::move(yielded);
  }
  // A newer generation took over: it finishes the work. A finish or a destroy only forgot the
  // inner routine: this generation is over.
  if (_ie && _ie != inner) co_return;
  _ie = nullptr;
  _needUpdate = false;
}

engine::Routine ProceduralCity::InnerGenerate() {
  const int64_t focusId = FocusIdForGeneration();
  if (!SetUpRoot(focusId)) co_return;
  co_yield nullptr;
  OnFocusCityChanged(CurrentZoomLevel(), focusId);
}

bool ProceduralCity::SetUpRoot(int64_t focusId) {
  SightManager* sight = SightManager::Instance();
  _lod = sight ? sight->GetLevel() : 0;
  engine::SceneObject* root = _root.Get();
  if (!_inited) {
    _inited = true;
    CallScript("Init", {lua::Value(root), lua::Value(CurrentZoomLevel())});
    // The script may have taken the city down.
    if (_root.Get() != root || !root) return false;
  }
  if (!IsEnableBuiding(_lod, focusId)) DestroyChildBuildings();
  root->GetTransform()->SetPosition(_worldPosition);
  TagRootCollider(root);
  SetColliderSelectDist(root, true, false);
  engine::Transform* center = root->GetTransform()->Find("Center");
  engine::Transform* builds = root->GetTransform()->Find("Builds");
  _cityContainer = engine::Ref<engine::SceneObject>(center ? center->GetSceneObject() : nullptr);
  _buildContainer = engine::Ref<engine::SceneObject>(builds ? builds->GetSceneObject() : nullptr);
  if (!center || !builds) {
    engine::Debug::LogWarning(
        Format("City {0}: the city root has no \"{1}\" child", _id, center ? "Builds" : "Center"));
  }
  LoadCityCenter(nullptr, _prefab);
  return _root.Get() == root;
}

int64_t ProceduralCity::FocusIdForGeneration() {
  const ProceduralMgr* streaming = ProceduralMgr::Instance();
  const int64_t focus = streaming ? streaming->FoucusCityID() : -1;
  return focus == -1 ? World::HotCityID : focus;
}

void ProceduralCity::TagRootCollider(engine::SceneObject* root) {
  auto* collider = root->GetComponentInChildren<engine::BoxCollider>(true);
  if (!collider) return;
  auto* tag = collider->GetSceneObject()->GetOrAddComponent<ElementTag>();
  tag->SetElementType(ElementTagType::City);
  tag->SetID(_id);
  tag->SetRoot(root);
}

void ProceduralCity::ForceFinish() {
  // From inside a step of the inner generation it cannot be stepped again; the running
  // generation sees the change and ends.
  if (_ieStepping) {
    _ie = nullptr;
    return;
  }
  const std::shared_ptr<engine::Routine> inner = std::move(_ie);
  _ie = nullptr;
  if (!inner) return;
  // A step that takes the root away ends the run; the steps are bounded by the routine's own
  // two, with room to spare.
  for (int step = 0; step < 16 && _root && !inner->Done(); ++step) {
    _ieStepping = true;
    inner->Step();
    _ieStepping = false;
  }
}

// --- looks ---

bool ProceduralCity::IsEnableBuiding(int32_t curLod, int64_t focusId) const {
  const int32_t level = curLod < 0 ? 0 : curLod;
  if (level >= static_cast<int32_t>(_buildLoadArray.size())) return _enableBuild;
  return _buildLoadArray[static_cast<size_t>(level)] && focusId == _id;
}

void ProceduralCity::OnFocusCityChanged(int32_t curLod, int64_t focusId) {
  if (focusId == -1) return;
  const bool enable = IsEnableBuiding(curLod, focusId);
  if (enable == _enableBuild) return;
  if (enable) {
    SwitchToBuildings();
  } else {
    SwitchToCenter();
  }
  _enableBuild = enable;
  CallScript("OnFocusCityChanged", {lua::Value(focusId)});
}

void ProceduralCity::SwitchToBuildings() {
  BuildManager* builds = BuildManager::Instance();
  if (_id == World::GetHotCityID()) {
    ShowCtiyCenter(false);
    if (builds) builds->ShowBuildByCity(_id);
    return;
  }
  _requestingBuilds = true;
  engine::Debug::LogWarning(Format("=== LoadBuildsByCity cityID={0}", _id));
  if (!builds) return;
  // The buildings may come frames later, when the city may have gone back to its centre (the
  // request then was released) or been reused for another city.
  const std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  const int64_t id = _id;
  builds->LoadBuildsByCity(id, [weakSelf, id] {
    const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
    auto* city = static_cast<ProceduralCity*>(self.get());
    if (!city || city->_id != id || !city->_requestingBuilds) return;
    city->_requestingBuilds = false;
    city->ShowCtiyCenter(false);
    if (BuildManager* manager = BuildManager::Instance()) manager->ShowBuildByCity(id);
  });
}

void ProceduralCity::SwitchToCenter() {
  ShowCtiyCenter(true);
  BuildManager* builds = BuildManager::Instance();
  if (builds) builds->HideBuildByCity(_id);
  // The own city's buildings are hidden, never released.
  if (_id == World::GetHotCityID()) return;
  if (builds) builds->UnloadBuildsByCity(_id);
  _requestingBuilds = false;
}

void ProceduralCity::CheckFocusCityChanged(int32_t curLod, int64_t focusId) {
  if (IsEnableBuiding(curLod, focusId) != _enableBuild) _needUpdate = true;
}

void ProceduralCity::ShowCtiyCenter(bool visable) {
  engine::SceneObject* center = _cityContainer.Get();
  engine::SceneObject* builds = _buildContainer.Get();
  if (!center || !builds) return;
  center->SetActive(visable);
  builds->SetActive(!visable);
}

void ProceduralCity::Refresh(int32_t lodold, int32_t lodnew) {
  CheckUpdatePrefabByLod(lodnew);
  const ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (streaming && streaming->FoucusCityID() == _id &&
      IsEnableBuiding(lodnew, _id) != _enableBuild) {
    // The regeneration's second step switches the look.
    _needUpdate = true;
  }
  CallScript("OnLodChanged", {lua::Value(lodold), lua::Value(lodnew)});
}

// --- sight and drawing ---

void ProceduralCity::ChangeInSight(bool inSight) {
  if (inSight == _inSight) return;
  StoreInSight(inSight);
  if (!_alwasyinSight) ActiveMainObject(inSight);
}

void ProceduralCity::ActiveMainObject(bool actived) {
  if (engine::SceneObject* center = _cityCenter.Get()) center->SetActive(actived);
  ProceduralLua::ActiveMainObject(actived);
}

void ProceduralCity::UpdateDrawColor() {
  if (engine::SceneObject* center = _cityCenter.Get()) ColourCenter(center);
}

void ProceduralCity::ColourCenter(engine::SceneObject* center) const {
  KEGUIToolsSprites::SetSpriteRenderColor(center, _drawColor);
  KEGUIToolsSprites::SetSpriteRenderOrder(center, SortOrder);
}

// --- teardown ---

void ProceduralCity::Destroy() {
  ForceFinish();
  DestroyChildBuildings();
  if (_requestingBuilds) {
    _requestingBuilds = false;
    if (BuildManager* builds = BuildManager::Instance()) builds->UnloadBuildsByCity(_id);
  }
  if (engine::SceneObject* center = _cityCenter.Get()) {
    if (SortOrder != 0) KEGUIToolsSprites::SetSpriteRenderOrder(center, 0);
    _cityCenter = nullptr;
    ReturnToAssetCache(center);
  }
  _enableBuild = false;
  _cityContainer = nullptr;
  _buildContainer = nullptr;
  if (engine::SceneObject* root = _root.Get()) {
    if (_inited) {
      // Cleared first, so that a script that destroys the city again is not called twice.
      _inited = false;
      CallScript("Destroy", {lua::Value(_id)});
    }
    if (engine::SceneObject* still = _root.Get(); still == root) {
      _root = nullptr;
      ReturnToAssetCache(root);
    }
  }
  _ie = nullptr;
  // SortOrder back to 0 and the attach links dropped.
  ProceduralLua::Destroy();
}

void ProceduralCity::DestroyChildBuildings() {
  if (BuildManager* builds = BuildManager::Instance()) builds->HideBuildByCity(_id);
}

// --- moves ---

void ProceduralCity::Move(const engine::Vector3& worldPos) {
  const MapCoord coord = World::Pos2Coord(worldPos);
  if (coord.x == _x && coord.y == _z) return;
  UpdatePos(coord.x, coord.y);
  // The arguments in a list kept from drag step to drag step; a call from inside the script
  // finds it taken and builds its own.
  std::vector<lua::Value> args = std::move(_movingArgs);
  args.assign({lua::Value(coord.x), lua::Value(coord.y)});
  CallScript("OnCityMoving", args);
  args.clear();
  _movingArgs = std::move(args);
}

void ProceduralCity::UpdatePos(int32_t x, int32_t z) {
  if (x == _x && z == _z) return;
  SetPos(x, z);
  if (engine::SceneObject* root = _root.Get()) root->GetTransform()->SetPosition(_worldPosition);
}

void ProceduralCity::CallScript(const char* function, const std::vector<lua::Value>& args) {
  CallScriptFunc(function, args);
}

}  // namespace orvessa
