#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/PlotItem.h"
#include "core/Internal.h"
#include "core/helper/TextFormat.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/UnitType.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ClassObjectPool.h"
#include "world/ElementTag.h"
#include "world/objects/ElementSizeType.h"

namespace orvessa {

// The scene-manager side of arena and dungeon marches: how the arena's status codes read as
// march statuses, and what a manager does to add a march from the scripts' table.
namespace battle_marches {

// The arena's status codes as march statuses: 1 walking (4), 2 walking in battle (1028), 4
// fighting (8), 8 standing (1); any other code walks.
int32_t ArenaStatusToNormalStatus(int32_t arenaStatus);

// What the scripts' table gives a new march before the manager's kind of march is filled in.
struct ORVESSA_INTERNAL NewMarchFields {
  int64_t id = 0;
  int32_t stanceIdx = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t unitType = 0;
  bool hasPath = false;
  std::vector<engine::Vector3> path;
};

// Reads the table's "info"."id", "idx", "info"."x", "info"."y", "unitType" and
// "path"."postions" (as world points).
NewMarchFields ReadNewMarchFields(const lua::LuaTable& param);

// The table values under the whole-number keys of a scene's entry or slot table, in its
// traversal order.
std::vector<lua::LuaTable> EntriesOf(const lua::LuaTable& table);

// Counts the loads of one entry table and runs `onAll` once, when the last has come in.
struct ORVESSA_INTERNAL LoadCountdown {
  explicit LoadCountdown(std::function<void()> all) : onAll(std::move(all)) {}
  void OneLoaded() {
    ++loaded;
    if (sent || loaded < expected) return;
    sent = true;
    if (onAll) onAll();
  }
  int expected = 0;
  int loaded = 0;
  bool sent = false;
  std::function<void()> onAll;
};

// The load-over callback of a script: called with true. Empty for no function.
std::function<void()> LoadOverCallback(const lua::LuaFunction& callback);

// A generation routine that keeps its march alive while it runs.
engine::Routine HoldWhileGenerating(std::shared_ptr<void> march, engine::Routine body);

// A clone of the slot template named `name` under `root`: scaled, at the local position, turned
// -90 degrees about the world x axis, active.
engine::SceneObject* ClonePlotObject(engine::SceneObject* objTemplate, engine::Transform* root,
                                     const std::string& name, const engine::Vector3& localPosition,
                                     const engine::Vector3& scale);

// A battle scene root's parts: its second child holds "unitObj" and "TroopsObj", and "plot" is
// the slot template. Missing parts stay none.
void FindSceneParts(engine::Transform* root, engine::Ref<engine::Transform>& unitRoot,
                    engine::Ref<engine::SceneObject>& unitObj,
                    engine::Ref<engine::SceneObject>& troopsObj,
                    engine::Ref<engine::SceneObject>& plotObj);

// Turns the march toward the point with the walk animation and stores the heading (degrees in
// [0, 360)) as its data's direction; answers the heading.
float FaceTowards(TroopsItem& march, const engine::Vector3& point);
// The same for the heading from `from` to `point`, for a march that has already moved.
float FaceAlong(TroopsItem& march, const engine::Vector3& from, const engine::Vector3& point);

}  // namespace battle_marches

// The marches of one arena or dungeon scene, by id in the order they came and by slot, with the
// scene's placement slots and the manager's pool of march objects. Main thread only.
template <class Item>
class ORVESSA_INTERNAL BattleMarchRegistry {
 public:
  // The pool keeps up to 200 returned marches and makes none up front.
  static constexpr int kPoolCapacity = 200;
  // Two marches this near count as standing on one place: no heading between them.
  static constexpr float kSamePlaceDistance = 0.1f;

  std::shared_ptr<Item> Find(int64_t id) const {
    if (id <= 0) return nullptr;
    for (const auto& [key, march] : entries_) {
      if (key == id) return march;
    }
    return nullptr;
  }
  // The march on the slot; the last in registry order when several share it.
  std::shared_ptr<Item> FindByIdx(int32_t idx) const {
    std::shared_ptr<Item> found;
    for (const auto& entry : entries_) {
      if (entry.second->stanceIdx == idx) found = entry.second;
    }
    return found;
  }
  const std::vector<std::pair<int64_t, std::shared_ptr<Item>>>& Entries() const { return entries_; }
  // Where the march on the slot stands; the zero vector when the slot is empty.
  engine::Vector3 WorldPositionByIdx(int32_t idx) const {
    const std::shared_ptr<Item> march = FindByIdx(idx);
    return march ? march->GetPosition() : engine::Vector3();
  }

  // At the end of a move: the march faces the march standing on its target slot and answers
  // the heading; none when that slot is empty or the two stand 0.1 or less apart.
  std::optional<float> TurnToTargetSlot(Item& march) const {
    const std::shared_ptr<Item> target = FindByIdx(march.targetIdx);
    if (!target) return std::nullopt;
    const engine::Vector3 targetPosition = target->GetPosition();
    if (engine::Vector3::Distance(march.GetPosition(), targetPosition) <= kSamePlaceDistance) {
      return std::nullopt;
    }
    return battle_marches::FaceTowards(march, targetPosition);
  }

  // The march on the slot takes the target slot and, when a march stands there (a position
  // other than the zero vector), faces it; answers the heading then. None without a march on
  // the slot.
  std::optional<float> UpdateTarget(int32_t idx, int32_t targetIdx) {
    const std::shared_ptr<Item> march = FindByIdx(idx);
    if (!march) return std::nullopt;
    march->targetIdx = targetIdx;
    const engine::Vector3 targetPosition = WorldPositionByIdx(targetIdx);
    if (targetPosition == engine::Vector3()) return std::nullopt;
    return battle_marches::FaceTowards(*march, targetPosition);
  }

  // How one kind of scene adds its marches.
  struct AddRules {
    // The error line of an id already present; the id follows it.
    const char* sameIdError = "";
    // The adding operation's name in other error lines.
    const char* operation = "";
    // The march stands this far along world z from the point of its map coordinates.
    float worldOffsetZ = 0.0f;
    // The march on slot 0 keeps the table's status instead of the mapped one.
    bool slotZeroKeepsStatus = false;
    // The slots taking the march switch their ready effect off and on, so that it restarts.
    bool restartReadyEffect = false;
  };

  // Makes a march from the scripts' table (a pooled object when there is one), starts its
  // generation on `host` and registers it. None (and nothing made) for an id already present,
  // an id of 0 or less and a table whose march data is refused.
  std::shared_ptr<Item> Add(const lua::LuaTable& param, const lua::LuaTable& scriptTab,
                            std::function<void()> loadOver, engine::Behaviour& host,
                            const AddRules& rules) {
    const battle_marches::NewMarchFields fields = battle_marches::ReadNewMarchFields(param);
    if (Find(fields.id)) {
      engine::Debug::LogError(rules.sameIdError + std::to_string(fields.id));
      return nullptr;
    }
    if (fields.id <= 0) {
      // Every lookup treats such an id as absent, so the march could never be found again.
      engine::Debug::LogError(
          Format("{0}: march id {1} is not above 0; no march", rules.operation, fields.id));
      return nullptr;
    }
    std::shared_ptr<TroopsData> data;
    try {
      data = std::make_shared<TroopsData>(param);
    } catch (const std::exception& error) {
      // A malformed table makes no march rather than an error through the caller.
      engine::Debug::LogError(Format("~Error: get lua table value error! ex={0}", error.what()));
      return nullptr;
    }
    if (!data->renderState) return nullptr;

    std::shared_ptr<Item> march = pool_.Spawn(true);
    march->stanceIdx = fields.stanceIdx;
    march->_id = fields.id;
    march->SetPos(fields.x, fields.y);
    if (rules.worldOffsetZ != 0.0f) {
      march->SetPos(march->_worldPosition + engine::Vector3(0.0f, 0.0f, rules.worldOffsetZ));
    }
    march->ElementType = ElementTagType::Troop;
    march->ElementSize = ElementSizeType::Monster;
    march->SetUnitType(static_cast<UnitType>(fields.unitType));
    march->SetTroopsData(data);
    if (!(rules.slotZeroKeepsStatus && fields.stanceIdx == 0)) {
      data->status = battle_marches::ArenaStatusToNormalStatus(data->status);
    }
    march->_scriptLua = scriptTab;
    if (fields.hasPath) march->pathPoints = fields.path;
    march->SetAlwasyInSight(true);
    march->SetLoadPrefabOverCallback(std::move(loadOver));
    host.StartRoutine(battle_marches::HoldWhileGenerating(march, march->Generate()));
    Register(fields.id, march, rules.restartReadyEffect);
    return march;
  }

  // Registers the march under its id and records it on the slots of its index, hiding their
  // add buttons (and restarting their ready effect when asked).
  void Register(int64_t id, const std::shared_ptr<Item>& march, bool restartReadyEffect = false) {
    for (const std::shared_ptr<PlotItem>& plot : plots_) {
      if (plot->idx != march->stanceIdx) continue;
      plot->SetID(id);
      plot->SetAddObjActive(false);
      if (restartReadyEffect) {
        plot->SetVfxReadyObjActive(false);
        plot->SetVfxReadyObjActive(true);
      }
    }
    entries_.emplace_back(id, march);
  }

  // For every slot holding the march: back at rest when `isReset`, else its select marker at
  // the position.
  // Runs every drag frame; it moves and colours markers only, so the list stays as it is and
  // is walked in place.
  void UpdateSelectedPlotPosition(int64_t id, const engine::Vector3& position, bool isReset) {
    for (const std::shared_ptr<PlotItem>& plot : plots_) {
      if (plot->id != id) continue;
      if (isReset) {
        plot->Reset();
      } else {
        plot->UpdateSelectObjPosition(position);
      }
    }
  }
  // Shows or hides the select marker of every slot holding the march.
  void ClickPlot(int64_t id, bool active) {
    for (const std::shared_ptr<PlotItem>& plot : Snapshot()) {
      if (plot->id == id) plot->SetSelectPlotActive(active);
    }
  }
  void HideAllSelectMarkers() {
    for (const std::shared_ptr<PlotItem>& plot : Snapshot()) plot->SetSelectPlotActive(false);
  }
  // The first slot holding the march (none for ids of 0 or less), or of the index.
  std::shared_ptr<PlotItem> PlotByID(int64_t id) const {
    if (id <= 0) return nullptr;
    for (const std::shared_ptr<PlotItem>& plot : plots_) {
      if (plot->id == id) return plot;
    }
    return nullptr;
  }
  std::shared_ptr<PlotItem> PlotByIdx(int32_t idx) const {
    for (const std::shared_ptr<PlotItem>& plot : plots_) {
      if (plot->idx == idx) return plot;
    }
    return nullptr;
  }

  // Clones the template for a slot named `name` under `root`, and appends its slot.
  std::shared_ptr<PlotItem> AppendPlot(engine::SceneObject* objTemplate, engine::Transform* root,
                                       const std::string& name, int32_t idx, int32_t sceneType,
                                       const engine::Vector3& localPosition,
                                       const engine::Vector3& scale);
  // Destroys every slot object and starts an empty list.
  void ClearPlots() {
    for (const std::shared_ptr<PlotItem>& plot : Snapshot()) plot->Destory();
    plots_.clear();
  }
  // Every slot empty again.
  void ClearAllPlots() {
    for (const std::shared_ptr<PlotItem>& plot : Snapshot()) plot->Clear();
  }

  // The player's marches (slot below 0) under the limit: every player slot shows its add button
  // exactly when it is empty; at the limit every add button hides.
  void RefreshAddButtons(int32_t upperLimit) {
    int32_t own = 0;
    for (const auto& entry : entries_) {
      if (entry.second->stanceIdx < 0) ++own;
    }
    for (const std::shared_ptr<PlotItem>& plot : plots_) {
      plot->SetAddObjActive(own < upperLimit && plot->id == 0);
    }
  }

  // Tears the march down, gives it back to the pool and forgets it; false when unknown.
  bool Remove(int64_t id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first != id) continue;
      const std::shared_ptr<Item> march = it->second;
      entries_.erase(it);
      march->ShiftDestroy();
      march->SetAlwasyInSight(false);
      pool_.Recycle(march);
      return true;
    }
    return false;
  }
  // Removes the march and empties the slot that held it.
  void RemoveAndClearPlot(int64_t id) {
    Remove(id);
    if (const std::shared_ptr<PlotItem> plot = PlotByID(id)) plot->Clear();
  }
  // Removes every march, the last registered first; the slots keep their ids. `beforeEach`
  // hears each id before its march goes.
  void RemoveAll(const std::function<void(int64_t)>& beforeEach = {}) {
    std::vector<int64_t> ids;
    ids.reserve(entries_.size());
    for (const auto& entry : entries_) ids.push_back(entry.first);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
      if (beforeEach) beforeEach(*it);
      Remove(*it);
    }
  }
  // Removes every march on a slot above the index; slots and route lines stay as they are.
  void RemoveOnSlotsAbove(int32_t idx) {
    std::vector<int64_t> ids;
    for (const auto& entry : entries_) {
      if (entry.second->stanceIdx > idx) ids.push_back(entry.first);
    }
    for (const int64_t id : ids) Remove(id);
  }

  // Moves the march from the old slot onto the new one, swapping with the march standing there
  // (placed on the old slot's position). Answers that march's id, -1 for an empty new slot;
  // none (and the error line) when the march or either slot is missing.
  std::optional<int64_t> SwitchStance(int64_t id, int32_t oldIdx, int32_t newIdx) {
    const std::shared_ptr<Item> march = Find(id);
    const std::shared_ptr<PlotItem> oldPlot = PlotByIdx(oldIdx);
    const std::shared_ptr<PlotItem> newPlot = PlotByIdx(newIdx);
    if (!march || !oldPlot || !newPlot) {
      engine::Debug::LogError(
          Format("~ Error 'SwitchTroopsStance' error! - id:{0} - oldIdx:{1} - newIdx:{2}", id,
                 oldIdx, newIdx));
      return std::nullopt;
    }
    std::shared_ptr<Item> other;
    for (const auto& entry : entries_) {
      if (entry.second->stanceIdx == newIdx) {
        other = entry.second;
        break;
      }
    }
    int64_t otherId = -1;
    march->stanceIdx = newIdx;
    if (other && other != march) {
      otherId = other->_id;
      other->stanceIdx = oldIdx;
      oldPlot->SetID(otherId);
      other->SetPosition(oldPlot->plotObjTran ? oldPlot->plotObjTran->LocalPosition()
                                              : engine::Vector3());
    } else {
      oldPlot->Clear();
    }
    newPlot->SetID(id);
    return otherId;
  }

  const std::vector<std::shared_ptr<PlotItem>>& Plots() const { return plots_; }

 private:
  std::vector<std::pair<int64_t, std::shared_ptr<Item>>> entries_;
  // A copy to walk while slots may be shown, hidden or destroyed.
  std::vector<std::shared_ptr<PlotItem>> Snapshot() const { return plots_; }
  std::vector<std::shared_ptr<PlotItem>> plots_;
  ClassObjectPool<Item> pool_{kPoolCapacity, 0};
};

}  // namespace orvessa

namespace orvessa {

template <class Item>
std::shared_ptr<PlotItem> BattleMarchRegistry<Item>::AppendPlot(
    engine::SceneObject* objTemplate, engine::Transform* root, const std::string& name, int32_t idx,
    int32_t sceneType, const engine::Vector3& localPosition, const engine::Vector3& scale) {
  engine::SceneObject* obj =
      battle_marches::ClonePlotObject(objTemplate, root, name, localPosition, scale);
  auto plot = std::make_shared<PlotItem>(obj, idx, 0, sceneType);
  plots_.push_back(plot);
  return plot;
}

}  // namespace orvessa
