/*
 * Carries one city NPC through its life: it takes a container from a template, gives it a path and
 * a model, tells the scripts when a model is placed or a move ends, and returns the container to
 * the cache. Generate runs BeginGenerate for the container and then LoadModel for the model, while
 * _generated, _isDestroy and _needUpdate record the progress. The container is reached through
 * _root, which can be empty between any two calls, so methods test it before use. _inited pairs
 * the script calls: "Destroy" is sent only after an "Init".
 */
#include "world/BuildNpc.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Value.h"
#include "resources/cache/ResourceMgr.h"
#include "world/NpcContainer.h"
#include "world/NpcTableKeys.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

// The list is created here so that later code can use it without a null test; an NPC without a
// path has an empty list. ReadPath replaces the contents and keeps the pointer.
BuildNpc::BuildNpc() : _pathPoints(std::make_shared<std::vector<engine::Vector3>>()) {
  ElementType = ElementTagType::Creature;
  ElementSize = ElementSizeType::None;
}

BuildNpc::~BuildNpc() = default;

const engine::Vector3& BuildNpc::WorldPositionOf(const ProceduralCity& city) {
  // The pointer to member is formed through BuildNpc but applies to a city, because the field
  // belongs to a base both share. This form is allowed even for a protected member, where a plain
  // city._worldPosition would not be.
  return city.*(&BuildNpc::_worldPosition);
}

engine::Routine BuildNpc::Generate() {
  BeginGenerate();
  // Each yield hands control back to whoever drives the routine. Destroy may run in between and
  // empty _root, which is why LoadModel fetches the container anew.
  co_yield nullptr;

  LoadModel();
  co_yield nullptr;

  // Cleared last because LoadModel may set it again through CheckUpdatePrefabByLod; by then the
  // newly chosen prefab has already been given to the container.
  _needUpdate = false;
}

void BuildNpc::BeginGenerate() {
  _destroyTime = 0.0f;
  _isDestroy = false;
  _generated = true;
  // A container that still exists is reused, so a repeated generation only renews its path,
  // direction and visibility.
  if (!_root) {
    ResourceMgr* cache = ResourceMgr::Instance();
    engine::SceneObject* dummy = cache ? cache->InstantiateObj(PathNpcDummy) : nullptr;
    if (!dummy) {
      engine::Debug::LogError(std::string("BuildNpc: no NPC container from ") + PathNpcDummy);
    } else if (auto* container = dummy->GetComponent<NpcContainer>()) {
      dummy->SetName("Npc" + std::to_string(_id));
      _root = engine::Ref<NpcContainer>(container);
      // shared_from_this needs an NPC already owned by a shared pointer, as AddNpcObject makes it,
      // so this cannot move into the constructor.
      container->SetMoveEndListener(std::static_pointer_cast<BuildNpc>(shared_from_this()));
    } else {
      engine::Debug::LogError(std::string("BuildNpc: the template ") + PathNpcDummy +
                              " carries no NpcContainer");
      // An object without the component goes back to the cache. _root stays empty, and LoadModel
      // then marks the NPC as not generated.
      ReturnToAssetCache(dummy);
    }
  }
  if (NpcContainer* container = _root.Get()) {
    container->SetPath(_pathPoints);
    if (!_pathPoints->empty()) SetPos(_pathPoints->front());
    container->SetNpcMoveForward(_moveForward);
    // The NPC's sight is the building manager's from the start, so a container made while
    // the NPC is out of sight stays hidden until it comes into sight.
    container->GetSceneObject()->SetActive(_isActive && _inSight);
  }
}

void BuildNpc::LoadModel() {
  NpcContainer* container = _root.Get();
  std::shared_ptr<ProceduralCity> city = ParentCity();
  // Without a container, a model name or a city, the flags set by BeginGenerate are taken back.
  // ChangeInSight then sees an ungenerated NPC and asks for an update when it next comes into
  // sight.
  if (!container || _modelPrefab.empty() || !city) {
    _destroyTime = 0.0f;
    _isDestroy = true;
    _generated = false;
    DestroyMainObj(true);
    return;
  }
  CheckUpdatePrefabByLod(CurrentZoomLevel());
  container->ClearChildren();
  const engine::Vector3& cityPosition = WorldPositionOf(*city);
  container->SetParentWorldPosition(cityPosition);
  // _worldPosition is an offset from the city here: with the city at (100, 0, 50) and the NPC at
  // (3, 0, 2), the container goes to (103, 0, 52). UpdatePos computes the same sum.
  container->GetTransform()->SetLocalPosition(cityPosition + _worldPosition);
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  // The callback holds the NPC weakly, so it does not keep the NPC alive, and a model placed after
  // the NPC is gone is ignored.
  container->SetInitFinishedCallback([weakSelf](engine::SceneObject* model) {
    if (auto self = std::static_pointer_cast<BuildNpc>(weakSelf.lock())) {
      self->OnModelPlaced(model);
    }
  });
  container->SetLastAnimId(_initAnimId);
  container->faceTo = _initYaw;
  container->subPrefabPath = _prefab;
  container->RefreshChildren();
}

void BuildNpc::OnModelPlaced(engine::SceneObject* model) {
  // A new model or yaw generates the NPC again, so a model can be placed more than once. "Init"
  // still goes out once until Destroy resets the flag.
  if (_inited) return;
  _inited = true;
  CallNpcScript("Init", model);
}

void BuildNpc::CallNpcScript(const char* function, engine::SceneObject* model) {
  std::vector<lua::Value> args{lua::Value(_id)};
  // The model is passed as a second argument only if there is one, so "Destroy" receives the id
  // alone.
  if (model) args.emplace_back(static_cast<engine::Object*>(model));
  CallScriptFunc(function, args);
}

void BuildNpc::Refresh(int32_t /*lodold*/, int32_t /*lodnew*/) {}

void BuildNpc::DestroyMainObj(bool /*enableFade*/) {
  if (NpcContainer* container = _root.Get()) {
    container->subPrefabPath.clear();
    container->ClearChildren();
  }
}

void BuildNpc::Destroy() {
  DestroyMainObj(true);
  if (_root) {
    // Called while _root is still set, so the container exists while the script cleans up.
    // Clearing _inited lets a later generation send "Init" again.
    if (_inited) CallNpcScript("Destroy", nullptr);
    _inited = false;
    // The script's "Destroy" may have taken the container down already.
    if (NpcContainer* container = _root.Get()) ReturnToAssetCache(container->GetSceneObject());
  }
  _root = nullptr;
  _isDestroy = true;
  _generated = false;
  _destroyTime = 0.0f;
  ProceduralLua::Destroy();
}

void BuildNpc::ChangeInSight(bool inSight) {
  if (inSight == _inSight) return;
  if (inSight && !_generated) {
    SetIsNeedUpate(true);
  } else if (NpcContainer* container = _root.Get()) {
    // An NPC the scripts switched off stays off when it comes into sight.
    container->GetSceneObject()->SetActive(inSight && _isActive);
  }
  // BeginGenerate reads this value later, so it also decides whether a container made after this
  // call is shown.
  StoreInSight(inSight);
}

void BuildNpc::CheckUpdatePrefabByLod(int32_t curLod) {
  // Levels 0 and 1 use the model, higher ones an empty prefab. Going from 1 to 2 therefore clears
  // _prefab and flags an update, while going from 2 to 3 changes nothing.
  const std::string& candidate = curLod < 2 ? _modelPrefab : std::string();
  if (candidate == _prefab) return;
  _prefab = candidate;
  _needUpdate = true;
}

engine::SceneObject* BuildNpc::GetMainObject() const {
  const NpcContainer* container = _root.Get();
  return container ? container->GetSceneObject() : nullptr;
}

void BuildNpc::OnMoveEnd() {
  if (_npcType == 2) {
    if (NpcContainer* container = _root.Get()) container->SetFadeOut(false);
  }
  std::vector<lua::Value> args{lua::Value(_id)};
  CallScriptFunc("OnMoveEnd", args);
}

void BuildNpc::Restart() {
  NpcContainer* container = _root.Get();
  // Without a container there is nothing to restart; BeginGenerate hands over the stored path and
  // direction once one is made.
  if (!container) return;
  container->SetNpcMoveForward(_moveForward);
  container->ResetFlag();
  container->SetPath(_pathPoints);
  container->SetBirthPoint();
  container->SetFadeIn();
  container->StartMove();
}

void BuildNpc::ChangeNpcParam(const lua::LuaTable& param) {
  if (NpcContainer* container = _root.Get()) {
    _isActive = param.TryGet<bool>(npc_keys::Active, true);
    container->GetSceneObject()->SetActive(_isActive);
    // An NPC switched off here ignores the animation, path and model in the same table.
    if (!_isActive) return;
  }
  const int32_t animId = param.TryGet<int32_t>(npc_keys::AnimId, -1);
  // -1 means that no animation was given. With _initAnimId 3, a missing key or a 3 changes
  // nothing, while a 5 does.
  const bool animChanged = animId != -1 && animId != _initAnimId;
  if (animChanged) _initAnimId = animId;
  const std::string model = npc_keys::ReadModel(param, _modelPrefab);
  // Model and yaw fall back to their current values, so a missing key compares equal below and
  // causes no new generation.
  const float yaw = param.TryGet<float>(npc_keys::Yaw, _initYaw);
  if (param.ContainsKey(npc_keys::Pos)) {
    ReadPath(param);
    if (!_pathPoints->empty()) SetPos(_pathPoints->front());
    UpdatePos();
  }
  // A new model or yaw needs a full generation, and LoadModel passes the animation on as well. The
  // direct SetLastAnimId is left for the case where only the animation changed.
  if (model != _modelPrefab || yaw != _initYaw) {
    _modelPrefab = model;
    _initYaw = yaw;
    _needUpdate = true;
    if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
      streaming->GenerateSimple(shared_from_this(), false);
    }
  } else if (animChanged) {
    if (NpcContainer* container = _root.Get()) container->SetLastAnimId(_initAnimId);
  }
}

void BuildNpc::ReadPath(const lua::LuaTable& param) {
  *_pathPoints = npc_keys::ReadPoints(param, npc_keys::Pos);
}

void BuildNpc::SetMoveAble(bool able) {
  NpcContainer* container = _root.Get();
  if (!container) return;
  if (able) {
    container->StartMove();
  } else {
    container->StopMove();
  }
}

void BuildNpc::UpdatePos() {
  NpcContainer* container = _root.Get();
  std::shared_ptr<ProceduralCity> city = ParentCity();
  if (!container || !city) return;
  const engine::Vector3& cityPosition = WorldPositionOf(*city);
  container->GetTransform()->SetLocalPosition(cityPosition + _worldPosition);
  container->SetParentWorldPosition(cityPosition);
}

void BuildNpc::UpdateLocation(const engine::Vector3& realTimePosition) {
  if (NpcContainer* container = _root.Get()) container->SetLocation(realTimePosition);
}

// Unlike Destroy, this keeps the container and _inited and sends the scripts nothing.
void BuildNpc::StopGenerate() {
  _isDestroy = true;
  _generated = false;
  DestroyMainObj(true);
}

void BuildNpc::DestroyByOutSight() {
  if (IsInSight()) return;
  const float now = engine::Time::RealtimeSinceStartup();
  // Zero means that no deadline is set. The first call out of sight only sets one, and a later
  // call acts on it: with a delay of 10 and a first call at 100, a call at 105 does nothing and
  // one at 111 destroys the NPC.
  if (_destroyTime == 0.0f) {
    _destroyTime = now + DestroyDelayTime;
  } else if (_destroyTime < now) {
    if (_generated) {
      Destroy();
    } else {
      // Nothing is generated, so there is nothing to take down; the next call out of sight starts
      // a new wait.
      _destroyTime = 0.0f;
    }
  }
}

}  // namespace orvessa
