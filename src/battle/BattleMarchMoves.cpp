/*
 * Carries out script orders on a single march: walking a path, changing speed or heading,
 * replacing soldier counts, and loading a whole table of marches with one final callback. Each
 * order first checks what it needs, such as a filled table or march data, and returns without
 * touching the march if that is missing. Input from a table is gathered in full before the march
 * is changed.
 */
#include "battle/BattleMarchMoves.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "battle/BattleMarchRegistry.h"
#include "core/helper/TextFormat.h"
#include "marches/CreatureTableReads.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa::battle_marches {

void CallWithDirection(const lua::LuaFunction& callback, float direction) {
  if (!callback.IsEmpty()) callback.Call1(lua::Value(direction));
}

void FollowScriptPath(TroopsItem& march, const lua::LuaTable& points,
                      const lua::LuaFunction& callback) {
  if (points.IsEmpty()) return;
  std::vector<engine::Vector3> path;
  for (const lua::LuaTable& entry : EntriesOf(points)) {
    // A missing coordinate is read as 0, so an entry with only x = 5 becomes the map point (5, 0).
    path.push_back(World::Coord2Pos(creature_tables::Int32Or(entry, "x", 0),
                                    creature_tables::Int32Or(entry, "y", 0)));
  }
  // The heading below reads path[0] and path[1], so a shorter path must leave here, before the
  // march is changed.
  if (path.size() < 2) return;
  march.UpdateMovePoints(path, engine::Vector3(), true);
  const float direction = TroopsRunningHelper::GetAngleByVec3(path[0], path[1]);
  march.TurnTo(direction, true);
  // A march without data still walks and turns, and the callback still hears the heading.
  if (const std::shared_ptr<TroopsData>& data = march.troopsData()) data->direction = direction;
  CallWithDirection(callback, direction);
}

void ApplySpeed(TroopsItem& march, float speed) {
  if (!march.troopsData()) return;
  if (march.troopsData()->speed != speed) march.UpdateSpeed(speed);
}

void ApplyDirection(TroopsItem& march, float direction) {
  if (!march.ReadyState() || !march.troopsData()) return;
  if (march.troopsData()->direction != direction) march.TurnTo(direction, true);
}

void ApplySoldiers(TroopsItem& march, const lua::LuaTable& soldiers) {
  // An empty list is taken as no news, not as an order to clear the counts.
  if (soldiers.IsEmpty() || soldiers.Length() == 0) return;
  TroopsData::SoldierMap counts;
  try {
    // The counts collect in a local map that reaches the march only after the loop, so an error in
    // the third entry also discards the first two.
    for (const lua::LuaTable& entry : EntriesOf(soldiers)) {
      const int32_t key = creature_tables::RequiredInt32(entry, "key");
      const int32_t value = creature_tables::RequiredInt32(entry, "value");
      // Looking the key up first means Add sees only new keys: the entries {1, 10} and {1, 7}
      // leave 7 under key 1.
      if (int32_t* known = counts.Find(key)) {
        *known = value;
      } else {
        counts.Add(key, value);
      }
    }
  } catch (const std::exception& error) {
    engine::Debug::LogError(Format(
        "~Error:update troops soldier data. get lua table value error! ex={0}", error.what()));
    return;
  }
  march.UpdateTroopsData(counts);
}

void LoadEntries(
    const lua::LuaTable& table,
    const std::function<bool(const lua::LuaTable& entry, std::function<void()> loaded)>& add,
    std::function<void()> onAll) {
  // Each callback shares ownership of the countdown, so it lives until the last of them is gone,
  // even if marches finish loading after this function has returned.
  auto countdown = std::make_shared<LoadCountdown>(std::move(onAll));
  const std::vector<lua::LuaTable> entries = EntriesOf(table);
  // The total is set before the first add, because a load may finish, or an entry be refused, at
  // once. With three entries and one refused, one count comes from this loop and two from the
  // callbacks.
  countdown->expected = static_cast<int>(entries.size());
  for (const lua::LuaTable& entry : entries) {
    if (!add(entry, [countdown] { countdown->OneLoaded(); })) countdown->OneLoaded();
  }
}

}  // namespace orvessa::battle_marches
