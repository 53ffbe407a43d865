// The world registry's map elements and monsters: adding and removing them, their lookups and
// their changes.

#include <memory>
#include <vector>

#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "marches/ProceduralMonster.h"
#include "marches/ProceduralMonsterBoss.h"
#include "marches/ProceduralMonsterModel.h"
#include "marches/TroopsMgr.h"
#include "marches/WorldMonster.h"
#include "platform/engine/app/Debug.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/WorldRegistryTables.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/StreamedObjectServices.h"
#include "world/objects/WorldObjectPool.h"

namespace orvessa {

namespace {

// An array of whole numbers; entries of another kind are left out.
std::vector<int32_t> MovingBoxRangeOf(const lua::LuaTable& list) {
  std::vector<int32_t> range;
  const int64_t count = list.Length();
  range.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value value = list.Get(i);
    if (value.IsNumber()) range.push_back(static_cast<int32_t>(value.AsInteger()));
  }
  return range;
}

// Whether view-driven updates are held: by the zoom-level manager or by streaming.
bool AreElementUpdatesLocked() {
  const SightManager* sight = SightManager::Instance();
  const ProceduralMgr* streaming = ProceduralMgr::Instance();
  return (sight && sight->IsLockUpdate()) || (streaming && streaming->IsLocked());
}

// The object a new monster is made as, and the flag it carries.
struct MonsterOfType {
  std::shared_ptr<WorldMonster> monster;
  ElementFlag flag;
};

// A model monster is made new rather than drawn from the model pool; it carries that pool's
// type all the same, so that its removal hands it to that pool.
std::shared_ptr<ProceduralMonsterModel> NewModelMonster() {
  auto model = std::make_shared<ProceduralMonsterModel>();
  model->PoolType = 6;
  return model;
}

// The class table of "monsterType": 0 is the model monster while the march manager asks for
// it and the pooled unit monster otherwise, as is 5; 4 is always the model monster; any other
// type is the pooled boss.
MonsterOfType MakeMonsterOfType(int32_t monsterType) {
  if (monsterType == 0 && TroopsMgr::UseNewMonsterModel) {
    return {NewModelMonster(), ElementFlag::Monster2};
  }
  if (monsterType == 0 || monsterType == 5) {
    return {WorldObjectPool::SpawnMonster(), ElementFlag::Monster1};
  }
  if (monsterType == 4) return {NewModelMonster(), ElementFlag::Monster3};
  return {WorldObjectPool::SpawnMonsterBoss(), ElementFlag::Monster2};
}

}  // namespace

void World::AddElement(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab) {
  if (!CanAddObjects()) return;
  // The table is checked before a pool object is taken, so that a bad one registers nothing.
  lua::LuaTable info;
  if (!world_registry_detail::ReadInfoTable(param, "AddElement", id, true, info)) return;
  const int32_t x = info.TryGet<int32_t>("x", 0);
  const int32_t y = info.TryGet<int32_t>("y", 0);
  World* world = Instance();
  const auto [entry, isNew] = world->_elementDict.try_emplace(id, nullptr);
  // A known element is not moved.
  if (isNew) entry->second = WorldObjectPool::SpawnElememt(x, y);
  const std::shared_ptr<ProceduralElememt> element = entry->second;
  LoadParamCommon(*element, param);
  element->_id = id;
  if (!AreElementUpdatesLocked()) {
    element->CheckUpdatePrefabByLod(CurrentZoomLevel());
    element->SetIsNeedUpate(true);
  }
  element->ElementSize = ElementSizeType::Element;
  if (param.TryGet<bool>("lIsCreature", false)) element->ElementType = ElementTagType::Creature;
  if (const int32_t size = param.TryGet<int32_t>("lSizeType", 0); size != 0) {
    element->ElementSize = static_cast<ElementSizeType>(size);
  }
  element->_scriptLua = scriptTab;
  element->_yaw = param.TryGet<float>("lYaw", 0.0f);
  if (param.TryGet<bool>("lNoMovingTip", false)) element->AddFlag(ElementFlag::NoMovingTip);
  element->SetSightBorderSize(param.TryGet<float>("lSightBorderSize", 0.0f));
  if (const lua::Value range = param.Get("lMovingBoxRange");
      range.GetKind() == lua::Value::Kind::Table) {
    element->_movingCheckRange = MovingBoxRangeOf(range.AsTable());
    element->AddFlag(ElementFlag::MovingBoxRange);
  }
  if (isNew) world->FileInTileGroup(element, ElemOccupyingDistance);
}

void World::AddElementBatch(const lua::LuaTable& items) {
  world_registry_detail::ForEachBatchItem(
      items, "AddElementBatch",
      [](int64_t id, const lua::LuaTable& param, const lua::LuaTable& script) {
        // Items whose element already shows a scene object are left as they are.
        if (!GetElementObject(id)) AddElement(id, param, script);
      });
}

void World::AddBiology(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab,
                       UnitType unitType) {
  if (!CanAddObjects()) return;
  World* world = Instance();
  if (world->_elementDict.contains(id)) {
    engine::Debug::LogError(Format("~Error:Create same id element!id = {0} - unit type:{1}", id,
                                   UnitTypeName(unitType)));
    return;
  }
  // Other unit types create nothing here.
  if (unitType == UnitType::Monster) {
    const auto [monster, flag] = MakeMonsterOfType(param.TryGet<int32_t>("monsterType", 0));
    world->RegisterMonster(id, monster, flag, param, scriptTab);
  }
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->SetPulseUpdate(true);
}

void World::RegisterMonster(int64_t id, const std::shared_ptr<WorldMonster>& monster,
                            ElementFlag flag, const lua::LuaTable& param,
                            const lua::LuaTable& scriptTab) {
  // Stored first: the set-up may already look the monster up by its id.
  _elementDict.try_emplace(id, monster);
  try {
    monster->SetMonsterData(id, param, scriptTab);
  } catch (...) {
    // A table the monster cannot read (one without "info") is the calling script's error; the
    // monster leaves the registry and goes back to its pool, so that no half-made object stays
    // behind, unfiled and never generated, holding its id.
    _elementDict.erase(id);
    DiscardObject(monster);
    throw;
  }
  monster->AddFlag(flag);
  _movabledGroup->Add(monster);
  _movabledGroup->SetIsNeedUpdate(true);
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    streaming->GenerateSimple(monster, false);
  }
}

void World::AddBiologyBatch(const lua::LuaTable& items, UnitType unitType) {
  world_registry_detail::ForEachBatchItem(
      items, "AddBiologyBatch",
      [unitType](int64_t id, const lua::LuaTable& param, const lua::LuaTable& script) {
        // A registered monster without a scene object meets the duplicate check.
        if (!GetElementObject(id)) AddBiology(id, param, script, unitType);
      });
}

bool World::RemoveElement(int64_t id) {
  World* world = Instance();
  const auto found = world->_elementDict.find(id);
  if (found == world->_elementDict.end()) return false;
  const std::shared_ptr<ProceduralElememt> element = found->second;
  element->Destroy();
  element->Release();
  world->_elementDict.erase(found);
  // Out of whichever group holds it: monsters are in the movable group and everything else in
  // a tile group. The element's kind is not asked, since a monster whose set-up did not mark it
  // as one would otherwise stay in the movable group after going back to its pool.
  world->_movabledGroup->Remove(element);
  world->UnfileFromTileGroup(element);
  WorldObjectPool::Release(element);
  return true;
}

void World::RemoveElementBatch(const lua::LuaTable& ids) {
  world_registry_detail::ForEachBatchId(ids, "RemoveElementBatch",
                                        [](int64_t id) { RemoveElement(id); });
  Instance()->_needUpdateMover = true;
}

void World::RemoveBiologyBatch(const lua::LuaTable& ids) {
  world_registry_detail::ForEachBatchId(ids, "RemoveBiologyBatch",
                                        [](int64_t id) { RemoveElement(id); });
  Instance()->_needUpdateMover = true;
}

std::shared_ptr<ProceduralElememt> World::GetMonster(int64_t id) {
  const World* world = Instance();
  const auto found = world->_elementDict.find(id);
  return found == world->_elementDict.end() ? nullptr : found->second;
}

engine::SceneObject* World::GetElementObject(int64_t id) {
  const std::shared_ptr<ProceduralElememt> element = GetMonster(id);
  return element ? element->GetMainObject() : nullptr;
}

int32_t World::GetElementInstance(int64_t id) {
  const std::shared_ptr<ProceduralElememt> element = GetMonster(id);
  return element ? element->instanceId : 0;
}

lua::LuaTable World::GetElementScript(int64_t id) {
  const std::shared_ptr<ProceduralElememt> element = GetMonster(id);
  return element ? element->_scriptLua : lua::LuaTable();
}

bool World::HasElementFlag(int64_t id, int32_t flag) {
  const std::shared_ptr<ProceduralElememt> element = GetMonster(id);
  if (!element || flag == 0) return false;
  return element->HaveFlag(static_cast<ElementFlag>(flag));
}

std::shared_ptr<ProceduralBase> World::GetElementById(int64_t id) {
  if (std::shared_ptr<ProceduralCity> city = GetCityByID(id)) return city;
  if (std::shared_ptr<ProceduralElememt> element = GetMonster(id)) return element;
  World* world = Instance();
  const auto creature = world->FirstCreatureWithId(id);
  return creature == world->_creatureDict.end() ? nullptr : creature->second;
}

void World::ChangeElementPos(int64_t id, int32_t x, int32_t y) {
  const std::shared_ptr<ProceduralElememt> element = GetMonster(id);
  if (!element) {
    KEGUITools::LuaWarning(Format("Not found element!, elemId={0}", id));
    return;
  }
  if (element->_x == x && element->_z == y) return;
  element->SetPos(x, y);
  // The element is refiled under the tile it now stands on, so that it streams with that tile;
  // monsters belong to the movable group wherever they stand.
  Instance()->RefileInTileGroup(element);
}

void World::ChangeElementData(int64_t id, const lua::LuaTable& param) {
  const std::shared_ptr<ProceduralElememt> element = GetMonster(id);
  if (!element || !param.IsValid()) return;
  if (param.ContainsKey("iconColor")) {
    element->_drawColor = param.TryGet<engine::Color>("iconColor", element->_drawColor);
    element->UpdateDrawColor();
  }
  if (param.ContainsKey("iconState")) {
    element->_iconState = param.TryGet<int32_t>("iconState", 0) - 1;
    element->UpdateDrawState();
  }
  if (std::optional<DynmaicParamHandler::ParamDict> dynamic = ParseDictParams(param)) {
    element->_dynParams = *dynamic;
    if (engine::SceneObject* main = element->GetMainObject()) HandleDictParams(main, *dynamic);
  }
}

void World::ChangeElemAndUpdate(int64_t id, const lua::LuaTable& param) {
  const std::shared_ptr<ProceduralElememt> element = GetMonster(id);
  if (!element || !param.IsValid()) return;
  const std::string icon = param.TryGet<std::string>("icon", "");
  if (icon.empty()) return;
  element->_iconPrefab = icon;
  element->CheckUpdatePrefabByLod(CurrentZoomLevel());
  if (!element->IsNeedUpate()) return;
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    streaming->GenerateSimple(element, false);
  }
}

int World::GetElementNum() {
  return static_cast<int>(Instance()->_elementDict.size());
}

int World::GetMonsterNum() {
  return static_cast<int>(Instance()->_movabledGroup->Children().size());
}

int World::GetCreatureNum() {
  return static_cast<int>(Instance()->_creatureDict.size());
}

}  // namespace orvessa
