/*
 * Binds the layout component to the scripts. The fight, lookup and camera methods are passed
 * through directly, while the lists and the attacker map are converted between Lua tables and the
 * component's containers. Because the tables are copies, a script that edits one has to assign it
 * back for the change to take effect.
 */
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "battle/BattleSubsystem.h"
#include "battle/DungeonEditData.h"
#include "battle/DungeonEditHelper.h"
#include "battle/DungeonHangupHelper.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

void RegisterDungeonEditHelper(lua::LuaState& state) {
  using E = DungeonEditHelper;
  // GetList rebuilds both lists before copying, whereas reading dhhList or dedList copies whatever
  // was stored last. The getters capture the Lua state by reference, so it must outlive these
  // bindings.
  lua::ClassBinder<E>(state, "DungeonEditHelper")
      .Static("New", lua::ComponentConstructor<E>())
      .Method("RefreshList", &E::RefreshList)
      .Method("GetList", [&state](E& layout) { return TableOf(state, layout.GetList()); })
      .Method("GetPursuitObjWhenEditor", &E::GetPursuitObjWhenEditor)
      .Method("OnBattle", &E::OnBattle)
      .Method("OverBattle", &E::OverBattle)
      .Method("RefreshChapterID", &E::RefreshChapterID)
      .Method("InitCamera", &E::InitCamera)
      // The lists as copies: arrays of the present objects, and target uid -> attacker uids;
      // setting one replaces it.
      .Property(
          "dhhList", [&state](const E& layout) { return TableOf(state, layout.dhhList); },
          [](E& layout, const lua::LuaTable& list) {
            // Assigning an empty list makes the next fight call fill it again from the children.
            layout.dhhList = RefsOf<DungeonHangupHelper>(list, "DungeonEditHelper.dhhList");
          })
      .Property(
          "dedList", [&state](const E& layout) { return TableOf(state, layout.dedList); },
          [](E& layout, const lua::LuaTable& list) {
            layout.dedList = RefsOf<DungeonEditData>(list, "DungeonEditHelper.dedList");
          })
      .Property(
          "playerBeAtkUids",
          [&state](const E& layout) {
            lua::LuaTable map = lua::LuaTable::New(state);
            for (const auto& [target, attackers] : layout.playerBeAtkUids) {
              // Each target uid becomes an integer key, with its attackers as an array in the same
              // order, so the first element is the one the target faces.
              map.Set(static_cast<int64_t>(target), lua::Value(IntegersTable(state, attackers)));
            }
            return map;
          },
          [](E& layout, const lua::LuaTable& map) {
            // Entries whose key is no whole number or whose value is no table are skipped.
            std::map<int32_t, std::vector<int32_t>> lists;
            map.ForEach([&lists](const lua::Value& key, const lua::Value& value) {
              // A key given as the string "12" is skipped, for example.
              if (key.GetKind() != lua::Value::Kind::Integer ||
                  value.GetKind() != lua::Value::Kind::Table) {
                return;
              }
              // The entry is created even when the table is empty, which the fight methods treat
              // as no attackers.
              std::vector<int32_t>& attackers = lists[static_cast<int32_t>(key.AsInteger())];
              const lua::LuaTable uids = value.AsTable();
              // Lua arrays start at 1, so a table of 7 and 9 is read at indexes 1 and 2 and keeps
              // that order.
              for (int64_t i = 1; i <= uids.Length(); ++i) {
                attackers.push_back(static_cast<int32_t>(uids.Get(i).AsInteger()));
              }
            });
            // The new map is built completely before it replaces the old one, so entries not in
            // the table are dropped.
            layout.playerBeAtkUids = std::move(lists);
          });
}

}  // namespace orvessa
