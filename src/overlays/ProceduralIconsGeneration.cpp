// An icon set's objects: the generation routine, the mesh object's request and arrival, the
// zoom check, the destroy timer and the teardown.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "overlays/ProceduralIcons.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SafeAssetName.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace icon_set_objects {

// The icon sets show above this zoom level.
constexpr int32_t kLastHiddenLevel = 2;

}  // namespace icon_set_objects

engine::Routine ProceduralIcons::Generate() {
  if (!_mainObj) {
    ResourceMgr* cache = ResourceMgr::Instance();
    engine::SceneObject* root = cache ? cache->InstantiateObj(PathMainRoot) : nullptr;
    if (!root) {
      // Without the root a mesh object would hang nowhere and never be freed.
      engine::Debug::LogError(
          Format("ProceduralIcons {0}: the root {1} could not be made", _id, PathMainRoot));
      StopGenerate();
      _needUpdate = false;
      co_return;
    }
    _mainObj = root;
    _isMainDestroy = false;
  }
  engine::Yield first = engine::Yield::NextFrame();
  co_yield std::move(first);

  CheckUpdatePrefabByLod(CurrentZoomLevel());
  _errorFound = false;
  if (_iconsSetData) {
    _needUpdate = false;
  } else {
    LoadData(nullptr);
    if (!_inited) {
      _inited = true;
      CallScript("Init", lua::Value(_mainObj.Get()), lua::Value(CurrentZoomLevel()));
    }
    engine::Yield loading = engine::Yield::NextFrame();
    co_yield std::move(loading);
    _needUpdate = false;
  }

  // A load that fails while waited for ends the wait too, instead of keeping the routine
  // waiting for data that will not come.
  while (!_iconsSetData && !_errorFound) {
    engine::Yield waitForData = engine::Yield::NextFrame();
    co_yield std::move(waitForData);
  }
  if (_errorFound) {
    _errorFound = false;
    co_return;
  }
  if (_iconShowing && _actived) {
    BeginGenerate();
    DestroyMeshObject();
    _currentRequestFrame = engine::Time::FrameCount();
    LoadAllIcons(_currentRequestFrame);
  }
  engine::Yield last = engine::Yield::NextFrame();
  co_yield std::move(last);
}

void ProceduralIcons::LoadAllIcons(int32_t requestFrame) {
  const std::string path = _iconsSetData ? _iconsSetData->prefabMesh : std::string();
  if (path.empty()) {
    engine::Debug::LogError("Load faild. found iconsetMesh prefab!");
    MarkFailed();
    return;
  }
  // The template path comes from the data file: it must stay inside the assets.
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!IsSafeAssetPath(path, "ProceduralIcons.LoadAllIcons") || !cache) {
    MarkFailed();
    return;
  }
  std::weak_ptr<ProceduralIcons> self =
      std::static_pointer_cast<ProceduralIcons>(shared_from_this());
  cache->InstantiateAsyncSlack(path, [self, requestFrame, path](engine::Object* object) {
    auto* mesh = dynamic_cast<engine::SceneObject*>(object);
    const std::shared_ptr<ProceduralIcons> icons = self.lock();
    if (!icons) {
      ReturnToAssetCache(mesh);
      return;
    }
    icons->OnMeshObject(mesh, requestFrame, path);
  });
}

void ProceduralIcons::OnMeshObject(engine::SceneObject* mesh, int32_t requestFrame,
                                   const std::string& path) {
  if (!mesh) return;
  // A set switched off in the frame of the request keeps that frame number: the switch is
  // asked too, so that an inactive set never shows a mesh.
  if (_isMainDestroy || _currentRequestFrame != requestFrame || !_actived || !_mainObj) {
    ReturnToAssetCache(mesh);
    return;
  }
  mesh->SetName(std::filesystem::path(path).stem().string() + "_" + std::to_string(_id));
  engine::Transform* transform = mesh->GetTransform();
  transform->SetParent(_mainObj->GetTransform(), false);
  transform->SetLocalPosition(engine::Vector3());
  transform->SetLocalRotation(engine::Quaternion::Identity());
  auto* iconSet = mesh->GetComponent<LodIconSet>();
  if (!iconSet) {
    engine::Debug::LogError("Load IconSet failed.");
  } else {
    ApplyWaitingActivations();
    iconSet->SetColor(_color);
    iconSet->SetColor2(_color2, _color2Range.first, _color2Range.second);
    iconSet->SetColor3(_color3);
    iconSet->RebuildMesh(*_iconsSetData, _pcount);
  }
  _iconSetComp = iconSet;
  mesh->SetActive(true);
  FadeIn(mesh, true, nullptr);
  _iconsSetLoaded = true;
}

void ProceduralIcons::Refresh(int32_t lodold, int32_t lodnew) {
  CheckUpdatePrefabByLod(lodnew);
  CallScript("OnLodChanged", lua::Value(lodold), lua::Value(lodnew));
}

void ProceduralIcons::CheckUpdatePrefabByLod(int32_t curLod) {
  const bool showing = GetInSightByLod(curLod);
  if (showing == _iconShowing) return;
  _iconShowing = showing;
  if (!showing) AdvanceDestroyTimer();
  if (engine::SceneObject* root = _mainObj.Get()) root->SetActive(showing);
  if (_actived) SetIsNeedUpate(true);
}

bool ProceduralIcons::GetInSightByLod(int32_t lod) const {
  return lod > icon_set_objects::kLastHiddenLevel;
}

void ProceduralIcons::InitSightState() {
  _iconShowing = GetInSightByLod(CurrentZoomLevel());
}

void ProceduralIcons::ChangeInSight(bool /*inSight*/) {
  if (_destroyTime > 0.0f) AdvanceDestroyTimer();
}

void ProceduralIcons::AdvanceDestroyTimer() {
  const float now = engine::Time::RealtimeSinceStartup();
  if (_destroyTime == 0.0f) {
    _destroyTime = now + DestroyDelayTime;
  } else if (_destroyTime <= now) {
    if (_iconGenerated) {
      DestroyMeshObject();
    } else {
      _destroyTime = 0.0f;
    }
  }
}

void ProceduralIcons::SetActive(bool active) {
  _actived = active;
  if (active) return;
  if (_iconsSetLoaded) DestroyMainObj(true);
  // A mesh object still loading is discarded when it arrives.
  _currentRequestFrame = engine::Time::FrameCount();
}

void ProceduralIcons::BeginGenerate() {
  _destroyTime = 0.0f;
  _iconGenerated = true;
  _errorFound = false;
}

void ProceduralIcons::StopGenerate() {
  _destroyTime = 0.0f;
  _iconGenerated = false;
  _currentRequestFrame = engine::Time::FrameCount();
}

engine::SceneObject* ProceduralIcons::GetMainObject() const {
  return _mainObj.Get();
}

void ProceduralIcons::DestroyMeshObject() {
  _iconsSetLoaded = false;
  _iconSetComp = nullptr;
  engine::SceneObject* root = _mainObj.Get();
  if (!root) return;
  engine::Transform* transform = root->GetTransform();
  for (int i = transform->ChildCount() - 1; i >= 0; --i) {
    ReturnToAssetCache(transform->GetChild(i)->GetSceneObject());
  }
}

void ProceduralIcons::DestroyMainObj(bool enableFade) {
  DestroyMeshObject();
  engine::SceneObject* root = _mainObj.Get();
  if (!root) return;
  if (_inited) {
    // Cleared first, so that a script that destroys the set from its "Destroy" is not called
    // again.
    _inited = false;
    CallScript("Destroy", lua::Value(root), lua::Value(CurrentZoomLevel()));
  }
  _mainObj = nullptr;
  if (enableFade) {
    FadeIn(root, false, [](engine::SceneObject* faded) { ReturnToAssetCache(faded); });
  } else {
    ReturnToAssetCache(root);
  }
}

void ProceduralIcons::Destroy() {
  DestroyMainObj(false);
  _destroyTime = 0.0f;
  _isMainDestroy = true;
  _iconGenerated = false;
  _setPointsAction.reset();
  ProceduralLua::Destroy();
}

}  // namespace orvessa
