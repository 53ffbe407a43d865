// A map element's main object: its request through the asset cache's queued road, its set-up
// when it arrives, its tint and icon state, and its teardown.

#include <string>

#include "core/helper/TextFormat.h"
#include "core/settings/QualityManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "sprites/MapObjectDrawColor.h"
#include "ui/components/StateActivatorComp.h"
#include "world/ElementTag.h"
#include "world/World.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

void ProceduralElememt::LoadMainObj(const std::string& prefab) {
  std::string shown;
  std::string path;
  if (!ResolveTemplatePath(prefab, "ProceduralElememt.LoadMainObj", shown, path)) return;
  // The base holds the element weakly while the request is out.
  InstantiateAsyncSlack(path, [this, shown = std::move(shown)](engine::SceneObject* o) {
    OnMainObjLoaded(o, shown);
  });
}

void ProceduralElememt::OnMainObjLoaded(engine::SceneObject* o, const std::string& shownPrefab) {
  if (!o) return;
  if (_isDestroy) {
    ReturnToAssetCache(o);
    return;
  }
  DestroyMainObj(true);
  o->SetName(Format("Elem_{0}_{1}", _x / 1000, _z / 1000));
  engine::Transform* transform = o->GetTransform();
  transform->SetLocalPosition(World::Coord2Pos(_x, _z, 0));
  _mainObj = engine::Ref<engine::SceneObject>(o);
  _mainPrefab = shownPrefab;
  if (!o->CompareTag("Icon")) transform->SetLocalEulerAngles(engine::Vector3(0.0f, _yaw, 0.0f));
  UpdateDrawColor();
  UpdateDrawState();
  TagCollider(o);
  if (!_inited) {
    _inited = true;
    CallScript("Init", lua::Value(o), lua::Value(CurrentZoomLevel()));
    // The script may have taken the element down meanwhile.
    if (_mainObj.Get() != o) return;
  }
  World::HandleDictParams(o, _dynParams);
  if (IsInSight()) {
    FadeIn(o, true, nullptr);
    o->SetActive(true);
  } else {
    o->SetActive(false);
  }
}

void ProceduralElememt::TagCollider(engine::SceneObject* o) {
  if (auto* collider = o->GetComponentInChildren<engine::BoxCollider>(true)) {
    auto* tag = collider->GetSceneObject()->GetOrAddComponent<ElementTag>();
    tag->SetElementType(ElementTagType::Element);
    tag->SetID(_id);
    tag->SetRoot(o);
  }
  EnableBoxCollider(o, true);
}

void ProceduralElememt::DestroyMainObj(bool enableFade) {
  engine::SceneObject* main = _mainObj.Get();
  if (!main) return;
  if (_inited) {
    // Cleared first, so that a script that destroys the element from its "Destroy" is not
    // called again.
    _inited = false;
    CallScript("Destroy", lua::Value(main), lua::Value(CurrentZoomLevel()));
    if (_mainObj.Get() != main) return;
  }
  _mainObj = nullptr;
  if (enableFade) {
    FadeIn(main, false, [](engine::SceneObject* faded) { ReturnToAssetCache(faded); });
  } else {
    ReturnToAssetCache(main);
  }
}

bool ProceduralElememt::IsShowingPrefab() const {
  // The main object's name is the substituted one; compared with the raw template name, a
  // low-quality variant would be reloaded at every run of the routine.
  return _mainPrefab == QualityManager::Instance()->GetEffectPrefab(_prefab);
}

void ProceduralElememt::UpdateDrawColor() {
  if (engine::SceneObject* main = _mainObj.Get()) ApplyMapObjectDrawColor(main, _drawColor);
}

void ProceduralElememt::UpdateDrawState() {
  engine::SceneObject* main = _mainObj.Get();
  if (_iconState < 0 || !main || _prefab != _iconPrefab || IsLoading()) return;
  if (auto* state = main->GetComponent<StateActivatorComp>()) state->UpdateState(_iconState);
}

}  // namespace orvessa
