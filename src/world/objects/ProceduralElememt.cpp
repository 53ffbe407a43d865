// A map element's template choice, generation routine, zoom and sight handling and delayed
// destroy. Its main object's loading and teardown are in ProceduralElememtMainObject.cpp.

#include "world/objects/ProceduralElememt.h"

#include <utility>
#include <vector>

#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "world/objects/SightRecord.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

ProceduralElememt::ProceduralElememt() {
  ElementType = ElementTagType::Element;
  // Incremented before use, so with the counter starting at 0 the first element gets 1.
  instanceId = ++instanceMax;
}

ProceduralElememt::ProceduralElememt(int32_t x, int32_t z) : ProceduralElememt() {
  SetPos(x, z);
}

void ProceduralElememt::CheckUpdatePrefabByLod(int32_t curLod) {
  static const std::string kNothing;
  const std::string* candidate = &kNothing;
  // With _iconHoldLod 4, level 1 picks the model, levels 2 to 4 the icon, and level 5 nothing
  // unless _showFlagAlways is set.
  if (curLod <= 1) {
    candidate = &_modelPrefab;
  } else if (_iconHoldLod >= curLod || _showFlagAlways) {
    candidate = &_iconPrefab;
  }
  if (*candidate == _prefab) return;
  _prefab = *candidate;
  _needUpdate = true;
}

engine::Routine ProceduralElememt::Generate() {
  BeginGenerate();
  co_yield nullptr;

  CheckUpdatePrefabByLod(CurrentZoomLevel());
  if (_prefab.empty()) {
    // Nothing at this level: the shown object fades out.
    StopGenerate();
  } else if (!_mainObj || !IsShowingPrefab()) {
    DestroyMainObj(false);
    LoadMainObj(_prefab);
  }
  co_yield nullptr;

  _needUpdate = false;
}

void ProceduralElememt::Refresh(int32_t lodold, int32_t lodnew) {
  // The flag is lowered for the check so that it shows whether this level change alone picked
  // another template; a request that was already waiting is put back afterwards.
  const bool wasNeeded = _needUpdate;
  _needUpdate = false;
  CheckUpdatePrefabByLod(lodnew);
  const bool templateChanged = _needUpdate;
  _needUpdate = _needUpdate || wasNeeded;
  // A changed template is re-queued by the world and its new object gets "Init" instead.
  if (!templateChanged) CallScript("OnLodChanged", lua::Value(lodold), lua::Value(lodnew));
}

bool ProceduralElememt::IsLoaded() const {
  return static_cast<bool>(_mainObj);
}

engine::SceneObject* ProceduralElememt::GetMainObject() const {
  return _mainObj.Get();
}

void ProceduralElememt::Destroy() {
  DestroyMainObj(false);
  // With this false, the next change into sight asks for generation again.
  _generated = false;
  SetDestroyTime(0.0f);
  _isDestroy = true;
  // SortOrder back to 0 and the attach links dropped.
  ProceduralLua::Destroy();
}

void ProceduralElememt::Release() {
  ProceduralLua::Release();
  // Emptied so that a reused element does not bring its old range into moving mode's test.
  _movingCheckRange.clear();
}

void ProceduralElememt::ChangeInSight(bool inSight) {
  if (inSight != _inSight) {
    if (inSight && !_generated) {
      SetIsNeedUpate(true);
    } else if (engine::SceneObject* main = _mainObj.Get()) {
      main->SetActive(inSight);
    }
    StoreInSight(inSight);
  }
  // Runs even when the sight state did not change, because repeated calls are what notice that the
  // deadline has passed.
  DestroyByOutSight();
}

void ProceduralElememt::DestroyByOutSight() {
  if (IsInSight()) return;
  const float now = engine::Time::RealtimeSinceStartup();
  // With the 10 s delay, an element first found out of sight at 100 s gets deadline 110; calls at
  // 105 and at exactly 110 return here, and one at 110.5 destroys it.
  if (IsDestroyDeadlinePending(_destroyTime, now)) return;
  if (_destroyTime == 0.0f) {
    SetDestroyTime(now + DestroyDelayTime);
  } else if (_generated) {
    // The deadline passed.
    Destroy();
  } else {
    // Nothing is generated, so there is nothing to destroy; the expired deadline is just cleared.
    SetDestroyTime(0.0f);
  }
}

void ProceduralElememt::SetDestroyTime(float deadline) {
  _destroyTime = deadline;
  Sight().SetDestroyTime(deadline);
}

void ProceduralElememt::SetShowFlagAlways(bool value) {
  _showFlagAlways = value;
  _needUpdate = true;
}

void ProceduralElememt::BeginGenerate() {
  SetDestroyTime(0.0f);
  _generated = true;
  _isDestroy = false;
}

void ProceduralElememt::StopGenerate() {
  // Cancelled before the fade-out, so that a late instance cannot replace the object being taken
  // down.
  StopObjectLoading();
  SetDestroyTime(0.0f);
  _generated = false;
  _isDestroy = true;
  DestroyMainObj(true);
}

}  // namespace orvessa
