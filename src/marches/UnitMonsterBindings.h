/*
 * Registers one set of members on the Lua class binder of whichever monster class `M` is passed,
 * so the classes that use it show scripts the same surface. Methods forward straight to the
 * object. Object fields are read as the raw pointer inside their reference and written by wrapping
 * the given pointer in a new one. The unit layout is converted both ways, because scripts hold it
 * as nested tables counted from 1 and the monster as nested vectors.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "marches/UnitMonster.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"

namespace orvessa::unit_monster_binding {

// The unit-monster members both unit kinds show the scripts (`M`): the operations with ':',
// PlayAnimByStatus also with the status alone (the creature's form with `force` stays), the
// fields as values with setters; "lUnitLayout"'s rows as an array of arrays of whole numbers.
template <class M>
void BindUnitMonsterMembers(lua::SharedClassBinder<M>& binder, lua::LuaState& state) {
  using Ref = engine::Ref<engine::SceneObject>;
  binder.Method("ToString", [](const M& self) { return self.ToString(); })
      .Method("StopMove", [](M& self) { self.StopMove(); })
      .Method("Attack", [](M& self, int64_t targetID,
                           const std::string& targetType) { self.Attack(targetID, targetType); })
      .Method("PlayAnimByStatus", [](M& self, int32_t status) { self.PlayAnimByStatus(status); })
      .Method("SetMoveEffectActive",
              [](M& self, int32_t status) { self.SetMoveEffectActive(status); })
      .Method("SetBattleEffectActive",
              [](M& self, int32_t status) { self.SetBattleEffectActive(status); })
      .Method("GetMainObject", [](const M& self) { return self.GetMainObject(); })
      .Property(
          "formatSize", [](const M& self) { return self.formatSize; },
          [](M& self, int32_t value) { self.formatSize = value; })
      .Property(
          "formatUnitLayout",
          [&state](const M& self) {
            // Each read builds a new table, so a script that edits the result changes nothing on
            // the monster until it assigns the table back. `state` is captured by reference and
            // must outlive the binding.
            lua::LuaTable rows = lua::LuaTable::New(state);
            int64_t r = 1;
            for (const std::vector<int32_t>& row : self.formatUnitLayout) {
              lua::LuaTable cells = lua::LuaTable::New(state);
              int64_t c = 1;
              for (const int32_t cell : row) cells.Set(c++, lua::Value(cell));
              rows.Set(r++, lua::Value(cells));
            }
            return rows;
          },
          [](M& self, const lua::LuaTable& rows) {
            std::vector<std::vector<int32_t>> read;
            // An empty table is read as zero rows without asking its length, so assigning one
            // clears the layout.
            const int64_t count = rows.IsEmpty() ? 0 : rows.Length();
            for (int64_t r = 1; r <= count; ++r) {
              // The row is added before its entry is checked, so an entry that is no table leaves
              // an empty row and later rows keep their index: {{1}, 5, {2}} is stored as {1}, {},
              // {2}.
              std::vector<int32_t>& row = read.emplace_back();
              const lua::Value entry = rows.Get(r);
              if (entry.GetKind() != lua::Value::Kind::Table) continue;
              const lua::LuaTable cells = entry.AsTable();
              for (int64_t c = 1; c <= cells.Length(); ++c) {
                const lua::Value cell = cells.Get(c);
                // A cell that is not a whole number becomes 0 instead of being skipped, which
                // keeps later cells in their columns: {1, "x", 3} is stored as 1, 0, 3.
                row.push_back(cell.GetKind() == lua::Value::Kind::Integer
                                  ? static_cast<int32_t>(cell.AsInteger())
                                  : 0);
              }
            }
            // Replaced in one step after the whole table was read; the units already drawn are not
            // rebuilt by it.
            self.formatUnitLayout = std::move(read);
          })
      .Property(
          "iconObj", [](const M& self) { return self.iconObj.Get(); },
          [](M& self, engine::SceneObject* value) { self.iconObj = Ref(value); })
      .Property(
          "effectRoot", [](const M& self) { return self.effectRoot.Get(); },
          [](M& self, engine::Transform* value) {
            self.effectRoot = engine::Ref<engine::Transform>(value);
          })
      .Property(
          "moveEffect", [](const M& self) { return self.moveEffect.Get(); },
          [](M& self, engine::SceneObject* value) { self.moveEffect = Ref(value); })
      .Property(
          "battleEffect1", [](const M& self) { return self.battleEffect1.Get(); },
          [](M& self, engine::SceneObject* value) { self.battleEffect1 = Ref(value); })
      .Property(
          "battleEffect2", [](const M& self) { return self.battleEffect2.Get(); },
          [](M& self, engine::SceneObject* value) { self.battleEffect2 = Ref(value); });
}

}  // namespace orvessa::unit_monster_binding
