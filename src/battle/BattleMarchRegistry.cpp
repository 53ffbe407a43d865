/*
 * Supplies the march registry with helpers that do not depend on the type of march: reading script
 * tables, translating status codes, cloning plot objects, finding parts of a scene and turning
 * marches. They keep no state of their own; results come back as return values or through
 * reference parameters. Missing table fields are replaced by defaults instead of raising errors,
 * so callers have to judge for themselves whether an id of 0 is usable.
 */
#include "battle/BattleMarchRegistry.h"

#include <utility>

#include "marches/CreatureTableReads.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/Instantiate.h"

namespace orvessa::battle_marches {

// Codes are compared whole, not as bit flags: 3 is not read as 1 plus 2 but falls to the default
// and gives 4, the same as code 1.
int32_t ArenaStatusToNormalStatus(int32_t arenaStatus) {
  switch (arenaStatus) {
    case 1:
      return 4;
    case 2:
      return 1028;
    case 4:
      return 8;
    case 8:
      return 1;
    default:
      return 4;
  }
}

NewMarchFields ReadNewMarchFields(const lua::LuaTable& param) {
  using namespace creature_tables;
  NewMarchFields fields;
  // The id and the coordinates come from the nested "info" table, while "idx", "unitType" and
  // "path" sit on the outer one.
  const lua::LuaTable info = TableOrNone(param, "info");
  fields.id = Int64Or(info, "id", 0);
  fields.stanceIdx = Int32Or(param, "idx", 0);
  fields.x = Int32Or(info, "x", 0);
  fields.y = Int32Or(info, "y", 0);
  fields.unitType = Int32Or(param, "unitType", 0);
  // hasPath records only that a filled path table was given, so the point list may still be empty.
  // The key "postions" has to match the spelling used in the script data.
  if (const lua::LuaTable path = TableOrNone(param, "path"); !path.IsEmpty()) {
    fields.hasPath = true;
    fields.path = WorldPointsOf(TableOrNone(path, "postions"));
  }
  return fields;
}

std::vector<lua::LuaTable> EntriesOf(const lua::LuaTable& table) {
  std::vector<lua::LuaTable> entries;
  if (table.IsEmpty()) return entries;
  table.ForEach([&entries](const lua::Value& key, const lua::Value& value) {
    // Only table values under whole-number keys count: {[1] = t, n = 3, [2] = 5} yields just t.
    // Entries come out in the order ForEach visits them, and FollowScriptPath takes that as the
    // order of the path.
    if (!creature_tables::WholeInt32(key) || value.GetKind() != lua::Value::Kind::Table) return;
    entries.push_back(value.AsTable());
  });
  return entries;
}

std::function<void()> LoadOverCallback(const lua::LuaFunction& callback) {
  // The result may be an empty function, which throws when called, so whoever receives it must
  // test it first.
  if (callback.IsEmpty()) return {};
  return [callback] { callback.Call1(lua::Value(true)); };
}

// The march is taken by value so that the coroutine frame owns a share of it. A reference could
// dangle once the caller has gone on while the body is still running.
engine::Routine HoldWhileGenerating(std::shared_ptr<void> march, engine::Routine body) {
  engine::Yield nested = engine::Yield::Routine(std::move(body));
  co_yield std::move(nested);
  // Gives up the share as soon as the body is done, without waiting for the frame to be destroyed.
  march.reset();
}

engine::SceneObject* ClonePlotObject(engine::SceneObject* objTemplate, engine::Transform* root,
                                     const std::string& name, const engine::Vector3& localPosition,
                                     const engine::Vector3& scale) {
  engine::SceneObject* obj = engine::Instantiate(objTemplate, root);
  if (!obj) return nullptr;
  obj->SetName(name);
  engine::Transform* transform = obj->GetTransform();
  transform->SetLocalScale(scale);
  transform->SetLocalPosition(localPosition);
  transform->SetRotation(engine::Quaternion::Euler(engine::Vector3(-90.0f, 0.0f, 0.0f)));
  // Activated last, so the clone appears already named, scaled and placed, even when the template
  // itself is inactive.
  obj->SetActive(true);
  return obj;
}

void FindSceneParts(engine::Transform* root, engine::Ref<engine::Transform>& unitRoot,
                    engine::Ref<engine::SceneObject>& unitObj,
                    engine::Ref<engine::SceneObject>& troopsObj,
                    engine::Ref<engine::SceneObject>& plotObj) {
  // The references are written only for parts that are found. With no root, or with a part
  // missing, they keep the values the caller passed in.
  if (!root) return;
  // The unit root is taken by position, as the second child, so the order of the children in the
  // scene matters; "plot" is searched for by name from the root itself.
  if (engine::Transform* second = root->ChildCount() > 1 ? root->GetChild(1) : nullptr) {
    unitRoot = engine::Ref<engine::Transform>(second);
    if (engine::Transform* unit = second->Find("unitObj")) {
      unitObj = engine::Ref<engine::SceneObject>(unit->GetSceneObject());
    }
    if (engine::Transform* troops = second->Find("TroopsObj")) {
      troopsObj = engine::Ref<engine::SceneObject>(troops->GetSceneObject());
    }
  }
  if (engine::Transform* plot = root->Find("plot")) {
    plotObj = engine::Ref<engine::SceneObject>(plot->GetSceneObject());
  }
}

float FaceTowards(TroopsItem& march, const engine::Vector3& point) {
  return FaceAlong(march, march.GetPosition(), point);
}

float FaceAlong(TroopsItem& march, const engine::Vector3& from, const engine::Vector3& point) {
  const float direction = TroopsRunningHelper::GetAngleByVec3(from, point);
  march.TurnTo(direction, true);
  // The heading is stored in the data as well, so that a later ApplyDirection with the same value
  // finds no difference and does not turn the march again.
  if (const std::shared_ptr<TroopsData>& data = march.troopsData()) data->direction = direction;
  return direction;
}

}  // namespace orvessa::battle_marches
