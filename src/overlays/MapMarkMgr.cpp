/*
 * Keeps one mark per child object of the manager and shows, moves and hides them on request.
 * OnEnable builds the type-to-mark map from the child order and clones the circles for marches
 * chosen together; OnDisable drops the map but keeps the clones. The static calls find the
 * instance, and a show request passes through Show or ShowSelection to one of ShowById,
 * ShowByTransform and ShowByPosition, which set one thing to stand on and clear the other two.
 * After a mark is shown or hidden, RecomputeInvoke must run, because the repeating tick moves
 * nothing until it has raised isInvoke.
 */
#include "overlays/MapMarkMgr.h"

#include <memory>
#include <string>

#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/Instantiate.h"

namespace orvessa {

namespace map_mark {

using Type = MapMarkMgr::EnumMarkType;

// The tags of things that move on their own: their marks prefer the id, then the transform, then
// the position; every other tag the reverse.
bool PrefersId(ElementTagType tag) {
  return tag == ElementTagType::Troop || tag == ElementTagType::Monster ||
         tag == ElementTagType::MonsterBoss;
}

// The colour index of the target marks: 2 blue, 3 and 4 red, every other relation green.
int32_t SubIndexOf(int32_t relation) {
  if (relation == 2) return 1;
  if (relation == 3 || relation == 4) return 2;
  return 0;
}

}  // namespace map_mark

const engine::TypeInfo& MapMarkMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapMarkMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapMarkMgr>(); });
    // InvokeRepeating and CancelInvoke name the tick by this string, so the name has to be
    // registered here for the timer to reach FollowTick.
    info.AddMessage(kFollowTick, &MapMarkMgr::FollowTick);
    return info;
  }();
  return type;
}

// The map is rebuilt from scratch at each enabling, since OnDisable empties it. Keys count the
// kept children from 0, which makes child order a contract: the third kept child is key 2 and so
// TroopsSelected. A seventh would get key 6, which has no named type.
void MapMarkMgr::OnEnable() {
  m_marks.clear();
  engine::Transform* own = GetTransform();
  int32_t index = 0;
  for (int i = 0; i < own->ChildCount(); ++i) {
    engine::SceneObject* child = own->GetChild(i)->GetSceneObject();
    // The five circles of an earlier enabling are children too; they stay the five circles.
    bool isClone = false;
    for (const ObjItem& item : selfTroopsSelectMarks) isClone = isClone || item.go.Get() == child;
    // Skipped without advancing index, so a circle standing among the marks cannot shift the types
    // of the children after it.
    if (isClone) continue;
    child->SetActive(false);
    m_marks.try_emplace(index, child, static_cast<EnumMarkType>(index), false);
    ++index;
  }
  MakeMultiSelectMarks();
  isInvoke = false;
  FollowTick();
  InvokeRepeating(kFollowTick, kFollowInterval, kFollowInterval);
}

void MapMarkMgr::OnDisable() {
  CancelInvoke(kFollowTick);
  m_marks.clear();
}

// Clones the TroopsSelected object kMultiSelectCount times on the first enabling that finds it;
// without a template the list stays empty and a later enabling tries again.
void MapMarkMgr::MakeMultiSelectMarks() {
  if (!selfTroopsSelectMarks.empty()) {
    // A second enabling takes the circles of the first back, all free and hidden.
    for (ObjItem& item : selfTroopsSelectMarks) item.Reset();
    return;
  }
  ObjItem* selected = Find(EnumMarkType::TroopsSelected);
  engine::SceneObject* original = selected ? selected->go.Get() : nullptr;
  if (!original) {
    engine::Debug::LogError("MapMarkMgr: '" + GetName() +
                            "' has no TroopsSelected mark (child 2); no circles for marches "
                            "chosen together");
    return;
  }
  engine::Transform* templateTrans = original->GetTransform();
  for (int i = 0; i < kMultiSelectCount; ++i) {
    // Cloned under the template's own parent, so a local position means the same place for a clone
    // as for the template.
    engine::SceneObject* clone = engine::Instantiate(original, templateTrans->GetParent());
    if (!clone) continue;
    clone->SetName("selfTroopsSelectMark_" + std::to_string(i));
    engine::Transform* transform = clone->GetTransform();
    transform->SetLocalPosition(templateTrans->LocalPosition());
    transform->SetLocalScale(templateTrans->LocalScale());
    transform->SetLocalRotation(templateTrans->LocalRotation());
    clone->SetActive(false);
    selfTroopsSelectMarks.emplace_back(clone, EnumMarkType::TroopsSelected, true);
  }
}

MapMarkMgr::ObjItem* MapMarkMgr::Find(EnumMarkType type) {
  const auto found = m_marks.find(static_cast<int32_t>(type));
  return found == m_marks.end() ? nullptr : &found->second;
}

engine::SceneObject* MapMarkMgr::GetMarkObj(EnumMarkType type) const {
  const auto found = m_marks.find(static_cast<int32_t>(type));
  return found == m_marks.end() ? nullptr : found->second.go.Get();
}

// ---- showing ----

void MapMarkMgr::Show(EnumMarkType type, const engine::Vector3& position,
                      engine::Transform* transform, int64_t id, int32_t subIndex,
                      ElementTagType tag, float scale, const engine::Vector3& offset) {
  ObjItem* item = Find(type);
  if (!item) return;
  const bool hasId = id != 0;
  const bool hasTransform = transform != nullptr;
  // A zero position counts as not given, so a mark cannot be requested at the exact origin by
  // position.
  const bool hasPosition = position != engine::Vector3::Zero();
  // Example: with tag Element, point (0, 0, 0), no transform and id 42, the first two tests of the
  // second chain fail and the mark goes on id 42; with point (5, 0, 3) it stands at the point and
  // the id is ignored. When nothing is given, no branch runs and the mark keeps its state.
  if (map_mark::PrefersId(tag)) {
    if (hasId) {
      ShowById(*item, id, subIndex, tag, scale, offset);
    } else if (hasTransform) {
      ShowByTransform(*item, transform, subIndex, tag, scale, offset);
    } else if (hasPosition) {
      ShowByPosition(*item, position, subIndex, tag, scale, offset);
    }
  } else if (hasPosition) {
    ShowByPosition(*item, position, subIndex, tag, scale, offset);
  } else if (hasTransform) {
    ShowByTransform(*item, transform, subIndex, tag, scale, offset);
  } else if (hasId) {
    ShowById(*item, id, subIndex, tag, scale, offset);
  }
  RecomputeInvoke();
}

void MapMarkMgr::ShowById(ObjItem& item, int64_t id, int32_t subIndex, ElementTagType tag,
                          float scale, const engine::Vector3& offset) {
  // The tick tries position, then transform, then id, so a leftover from an earlier show would win
  // over the new id.
  item.position = engine::Vector3::Zero();
  item.followTran = nullptr;
  item.followID = id;
  item.subIndex = subIndex;
  item.targetTagType = tag;
  item.scale = scale;
  item.offset = offset;
  // Only marches are looked up here. For other ids the mark turns active where it stands, and
  // finding the scout or map element is left to FollowById on a later tick.
  const TroopsMgr* marches = TroopsMgr::Instance();
  const std::shared_ptr<TroopsItem> march = marches ? marches->GetTroops(id) : nullptr;
  item.followTroopsItem = march;
  if (march) item.Place(march->GetPosition());
  item.SetActive(true);
}

void MapMarkMgr::ShowByTransform(ObjItem& item, engine::Transform* transform, int32_t subIndex,
                                 ElementTagType tag, float scale, const engine::Vector3& offset) {
  item.position = engine::Vector3::Zero();
  item.followID = 0;
  item.followTroopsItem.reset();
  item.followTran = transform;
  item.subIndex = subIndex;
  item.targetTagType = tag;
  item.scale = scale;
  item.offset = offset;
  // Where the transform stands in the world, written in the mark's own parent space.
  item.Place(item.InParentSpace(transform->Position()));
  item.SetActive(true);
}

void MapMarkMgr::ShowByPosition(ObjItem& item, const engine::Vector3& position, int32_t subIndex,
                                ElementTagType tag, float scale, const engine::Vector3& offset) {
  item.position = position;
  item.followID = 0;
  item.followTroopsItem.reset();
  item.followTran = nullptr;
  item.subIndex = subIndex;
  item.targetTagType = tag;
  item.scale = scale;
  item.offset = offset;
  item.Place(position);
  // Activated after placing, so the mark does not appear at its former position first.
  item.SetActive(true);
}

// Example: a table with mapid 7, cfgDiameter 2 and relation 1 but no position goes to ShowById;
// drop relation and neither branch runs, so the circle's visibility stays as it was although its
// fields now hold the new values.
void MapMarkMgr::ShowSelection(ObjItem& item, const lua::LuaTable& info) {
  const auto mapid = info.TryGet<int64_t>("mapid", 0);
  const auto cfgDiameter = info.TryGet<float>("cfgDiameter", 0.0f);
  const auto relation = info.TryGet<int>("relation", 0);
  const auto baseDist = info.TryGet<float>("baseDist", 0.0f);
  // A missing serverType reads 0, which is HOME, so the tag becomes Building.
  const ElementTagType tag = ServerTypeToElementTagType(info.TryGet<int>("serverType", 0));
  const engine::Vector3 position(info.TryGet<float>("posx", 0.0f), info.TryGet<float>("posy", 0.0f),
                                 info.TryGet<float>("posz", 0.0f));
  item.mapid = mapid;
  item.relation = relation;
  item.cfgDiameter = cfgDiameter;
  item.baseDist = baseDist;
  item.targetTagType = tag;
  item.selectMarkPosition = position;
  item.markType = EnumMarkType::TroopsSelected;
  const engine::Vector3 noOffset;
  if (position != engine::Vector3::Zero()) {
    ShowByPosition(item, position, -1, tag, 1.0f, noOffset);
  } else if (mapid > 0 && cfgDiameter > 0.0f && relation > 0) {
    ShowById(item, mapid, -1, tag, 1.0f, noOffset);
  }
}

void MapMarkMgr::ShowTroopsPathEndPoint(const engine::Vector3& position) {
  if (MapMarkMgr* manager = Instance()) {
    manager->Show(EnumMarkType::PathArrow, position, nullptr, 0, -1, ElementTagType::Troop, 1.0f,
                  engine::Vector3());
  }
}

void MapMarkMgr::ShowTroopsPathEndByTarget(int32_t relation, int64_t id,
                                           const engine::Vector3& point) {
  if (MapMarkMgr* manager = Instance()) {
    manager->Show(EnumMarkType::TroopsTargetArrow, point, nullptr, id,
                  map_mark::SubIndexOf(relation), ElementTagType::Element, 1.0f, engine::Vector3());
  }
}

void MapMarkMgr::ShowTroopsSelecedTargetEffect(int32_t relation, int64_t id,
                                               const engine::Vector3& point, ElementTagType tag,
                                               float scale, const engine::Vector3& offset) {
  if (MapMarkMgr* manager = Instance()) {
    // Hidden first so that the ring's look starts again: SetActive starts it only when the
    // object's active state changes, which a ring already shown would not do.
    manager->HideType(EnumMarkType::TroopsTargetMapElemSelected);
    manager->Show(EnumMarkType::TroopsTargetMapElemSelected, point, nullptr, id,
                  map_mark::SubIndexOf(relation), tag, scale, offset);
  }
}

void MapMarkMgr::ShowDynamicMarkByPosition(const engine::Vector3& position, EnumMarkType type) {
  if (MapMarkMgr* manager = Instance()) {
    manager->Show(type, position, nullptr, 0, -1, ElementTagType::Troop, 1.0f, engine::Vector3());
  }
}

void MapMarkMgr::ShowDynamicMarkByID(int64_t id, EnumMarkType type) {
  if (MapMarkMgr* manager = Instance()) {
    manager->Show(type, engine::Vector3(), nullptr, id, -1, ElementTagType::Troop, 1.0f,
                  engine::Vector3());
  }
}

void MapMarkMgr::ShowDynamicMarkByTransform(engine::Transform* transform, EnumMarkType type) {
  if (MapMarkMgr* manager = Instance()) {
    manager->Show(type, engine::Vector3(), transform, 0, -1, ElementTagType::Troop, 1.0f,
                  engine::Vector3());
  }
}

void MapMarkMgr::ShowSelectMapObjectMark(const lua::LuaTable& info) {
  MapMarkMgr* manager = Instance();
  if (!manager || info.IsEmpty()) return;
  if (ObjItem* item = manager->Find(EnumMarkType::TroopsSelected)) ShowSelection(*item, info);
  manager->RecomputeInvoke();
}

// Lua lists start at 1. Each table entry takes the first circle whose followID is 0, so with all
// five held a sixth entry is passed over, while circles taken by an earlier call keep their march.
void MapMarkMgr::MultiSelectSelfTroops(const lua::LuaTable& list) {
  MapMarkMgr* manager = Instance();
  if (!manager || list.IsEmpty()) return;
  const int64_t length = list.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = list.Get(i);
    if (entry.IsNil()) continue;
    if (entry.GetKind() != lua::Value::Kind::Table) {
      engine::Debug::LogError("MapMarkMgr.MultiSelectSelfTroops: entry " + std::to_string(i) +
                              " is a " + entry.TypeName() + ", not a table; it gets no circle");
      continue;
    }
    ObjItem* free = nullptr;
    for (ObjItem& item : manager->selfTroopsSelectMarks) {
      if (item.followID == 0) {
        free = &item;
        break;
      }
    }
    if (!free) continue;
    const lua::LuaTable info = entry.AsTable();
    // Runs before followID is set below, because ShowByPosition zeroes followID. The id then makes
    // the tick call FollowById even for a circle first shown at a position.
    ShowSelection(*free, info);
    // Taken until released, whether or not the circle could be shown.
    free->followID = info.TryGet<int64_t>("mapid", 0);
  }
  manager->RecomputeInvoke();
}

// ---- hiding ----

void MapMarkMgr::HideType(EnumMarkType type) {
  if (ObjItem* item = Find(type)) {
    item->Reset();
    RecomputeInvoke();
  }
  // The five circles go with TroopsSelected even when that mark itself is absent from the map.
  if (type == EnumMarkType::TroopsSelected) ReleaseMultiSelect();
}

void MapMarkMgr::ReleaseMultiSelect() {
  for (ObjItem& item : selfTroopsSelectMarks) item.Reset();
  RecomputeInvoke();
}

void MapMarkMgr::ReleaseMultiSelectSelfTroops() {
  if (MapMarkMgr* manager = Instance()) manager->ReleaseMultiSelect();
}

void MapMarkMgr::ReleaseMultiSelectSelfTroopsByID(int64_t id) {
  MapMarkMgr* manager = Instance();
  if (!manager) return;
  // Stops at the first match, so an id held by two circles needs two calls.
  for (ObjItem& item : manager->selfTroopsSelectMarks) {
    if (item.followID == id) {
      item.Reset();
      break;
    }
  }
  manager->RecomputeInvoke();
}

void MapMarkMgr::HideDynamicMarkByMarkType(EnumMarkType type) {
  if (MapMarkMgr* manager = Instance()) manager->HideType(type);
}

void MapMarkMgr::HideAllDynamicMark() {
  MapMarkMgr* manager = Instance();
  if (!manager) return;
  for (auto& entry : manager->m_marks) {
    entry.second.Reset();
    manager->RecomputeInvoke();
  }
  // The circles live outside m_marks and need their own release.
  manager->ReleaseMultiSelect();
}

// Matches by name, not by identity, and goes on through the whole map, so of several marks with
// equal names the one of the highest key is hidden. The circles are not searched.
void MapMarkMgr::HideDynamicMarkByObj(engine::SceneObject* object) {
  MapMarkMgr* manager = Instance();
  if (!manager || !object) return;
  std::optional<EnumMarkType> found;
  for (const auto& entry : manager->m_marks) {
    const engine::SceneObject* mark = entry.second.go.Get();
    if (mark && mark->GetName() == object->GetName()) found = entry.second.markType;
  }
  if (found) manager->HideType(*found);
}

void MapMarkMgr::HideOnFingerUp() {
  MapMarkMgr* manager = Instance();
  if (!manager) return;
  manager->HideType(EnumMarkType::TroopsTargetArrow);
  manager->HideType(EnumMarkType::TroopsTargetMapElemSelected);
  manager->HideType(EnumMarkType::TroopsSelected);
  manager->HideType(EnumMarkType::TroopsSelected_QueueUI);
}

}  // namespace orvessa
