/*
 * Takes a creature's main object from a template name to a placed instance and back to the asset
 * cache. Generate adopts the requested template through CheckUpdatePrefabByLod and passes it to
 * LoadMainObj, whose request ends in OnMainObjLoaded; that replaces the old object, places, tints
 * and announces the new one, then settles its visibility. Position, scale and colour live in
 * fields, so they can change while nothing is loaded and are applied on arrival. While _isDestroy
 * is set, an arriving instance goes straight back to the cache.
 */
#include "world/objects/ProceduralCreature.h"

#include <utility>

#include "camera/CameraManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Yield.h"
#include "ui/toolkit/KEGUIToolsSprites.h"
#include "world/World.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

ProceduralCreature::ProceduralCreature() {
  ElementType = ElementTagType::Creature;
}

void ProceduralCreature::SetPos(int32_t x, int32_t z) {
  ProceduralBase::SetPos(x, z);
  PlaceMainObject();
}

void ProceduralCreature::PlaceMainObject() {
  engine::SceneObject* main = _mainObj.Get();
  if (!main) return;
  engine::Transform* transform = main->GetTransform();
  transform->SetLocalPosition(World::Coord2Pos(_x, _z, 0));
  // The scale is uniform: 1.5 gives 1.5 on all three axes. _scale starts at 0, and an object
  // placed with that has no size.
  transform->SetLocalScale(engine::Vector3(_scale, _scale, _scale));
}

engine::Routine ProceduralCreature::Generate() {
  _isDestroy = false;
  engine::Yield live = engine::Yield::NextFrame();
  co_yield std::move(live);

  CheckUpdatePrefabByLod(CurrentZoomLevel());
  // Without a template the pending load is cancelled too, since its instance would otherwise
  // arrive for a name no longer in force.
  if (_currentPrefab.empty()) {
    StopObjectLoading();
    _isDestroy = true;
    DestroyMainObj(false);
  } else {
    LoadMainObj(_currentPrefab);
  }
  engine::Yield requested = engine::Yield::NextFrame();
  co_yield std::move(requested);

  // Cleared last, because the check in the previous step raises it when it adopts a new template.
  _needUpdate = false;
}

void ProceduralCreature::Refresh(int32_t /*lodold*/, int32_t lodnew) {
  CheckUpdatePrefabByLod(lodnew);
}

void ProceduralCreature::CheckUpdatePrefabByLod(int32_t /*curLod*/) {
  // With _currentPrefab "a" and _prefab "b", the first call adopts "b" and raises the flag; a
  // second call changes nothing.
  if (_prefab == _currentPrefab) return;
  _currentPrefab = _prefab;
  _needUpdate = true;
}

bool ProceduralCreature::IsLoaded() const {
  return static_cast<bool>(_mainObj);
}

engine::SceneObject* ProceduralCreature::MainObject() const {
  return _mainObj.Get();
}

ProceduralCreature::ObjectLoadedEvent& ProceduralCreature::OnObjectLoaded() {
  return _onObjectLoaded;
}

void ProceduralCreature::LoadMainObj(const std::string& prefab) {
  std::string shown;
  std::string path;
  if (!ResolveTemplatePath(prefab, "ProceduralCreature.LoadMainObj", shown, path)) return;
  // The base holds the creature weakly while the request is out.
  InstantiateAsync(path, [this](engine::SceneObject* o) { OnMainObjLoaded(o); });
}

void ProceduralCreature::OnMainObjLoaded(engine::SceneObject* o) {
  if (!o) return;
  // Destroy leaves a pending request running, so its instance can still arrive here and has to be
  // handed back.
  if (_isDestroy) {
    ReturnToAssetCache(o);
    return;
  }
  DestroyMainObj(false);
  o->SetName("Creature_" + std::to_string(_id));
  o->SetActive(true);
  _mainObj = engine::Ref<engine::SceneObject>(o);
  PlaceMainObject();
  UpdateColor(_drawColor);
  _onObjectLoaded.Invoke(o);
  _onObjectLoaded.RemoveAllListeners();
  // A listener may have taken the creature down meanwhile.
  if (_mainObj.Get() != o) return;

  bool active = false;
  // An attached creature takes its owner's sight state. An unattached one that is not always in
  // sight tests its own position against the camera, and a missing camera counts as out of sight.
  if (const std::shared_ptr<ProceduralBase> owner = _owner.lock()) {
    active = owner->IsInSight();
  } else if (AlwasyInSight()) {
    active = true;
  } else {
    const CameraManager* camera = CameraManager::Instance();
    ChangeInSight(camera &&
                  camera->CheckPointInRect(_worldPosition.x, _worldPosition.z, _sightBorderSize));
    active = IsInSight();
  }
  ActiveMainObject(active);
}

void ProceduralCreature::DestroyMainObj(bool /*enableFade*/) {
  engine::SceneObject* main = _mainObj.Get();
  // The link goes first, so the creature no longer points at an object that is back in the cache.
  _mainObj = nullptr;
  ReturnToAssetCache(main);
}

void ProceduralCreature::Destroy() {
  DestroyMainObj(false);
  _isDestroy = true;
  _onObjectLoaded.RemoveAllListeners();
  UnAttachAll();
  SortOrder = 0;
}

void ProceduralCreature::Release() {
  OnRelease();
  // The pending load is cancelled and the creature marked as back in its pool.
  ProceduralBase::Release();
}

void ProceduralCreature::ActiveMainObject(bool actived) {
  if (engine::SceneObject* main = _mainObj.Get()) main->SetActive(actived);
  ProceduralBase::ActiveMainObject(actived);
}

void ProceduralCreature::OnAgentMoving(const engine::Vector3& worldPos) {
  if (engine::SceneObject* main = _mainObj.Get()) main->GetTransform()->SetPosition(worldPos);
  SetPos(worldPos);
}

void ProceduralCreature::OnRelease() {
  // Forgotten before it runs, so it runs once even when it releases the creature again.
  RemoveAction removeAction = std::move(_agentListenerRemoveAction);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  _agentListenerRemoveAction = nullptr;
  if (removeAction) removeAction();
}

void ProceduralCreature::Init(RemoveAction removeAction) {
  _agentListenerRemoveAction = std::move(removeAction);
}

void ProceduralCreature::UpdatePos(int32_t x, int32_t z) {
  SetPos(x, z);
  if (engine::SceneObject* main = _mainObj.Get()) {
    main->GetTransform()->SetLocalPosition(World::Coord2Pos(x, z, 0));
  }
}

void ProceduralCreature::UpdateColor(const engine::Color& color) {
  _drawColor = color;
  engine::SceneObject* main = _mainObj.Get();
  if (!main) return;
  if (_isSprite) {
    KEGUIToolsSprites::SetSpriteRenderColor(main, color);
  } else {
    KEGUIToolsSprites::SetColor(main, color);
  }
}

}  // namespace orvessa
