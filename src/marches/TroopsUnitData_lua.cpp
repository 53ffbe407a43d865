/*
 * Opens placement records and TroopsAnim objects to Lua as shared objects, so a script and native
 * code can hold the same instance. Methods go straight to the native members, and plain fields
 * pass through one helper that copies the value out on a read and stores it on a write. The
 * soldier map is the exception: it is converted to and from a Lua table at each access. No setter
 * here recomputes anything, so a script that replaces the soldiers calls UpdateSoldierNum itself
 * to bring the total in line.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "marches/CreatureScriptTables.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsAnim.h"
#include "marches/TroopsUnitData_lua.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

// This has to stand before the first use of the trait for TroopsAnim, since C++ does not allow a
// specialization after the template was already instantiated for that type.
template <>
struct lua::SharedClass<orvessa::TroopsAnim> : std::true_type {};

namespace orvessa {

namespace troops_unit_data_binding {

// The getter returns the field by value. For a Vector3 field such as position, changing a
// component of the value read does not move the record; the script has to assign the whole vector
// back.
template <class Record, class Field>
void BindPlainField(lua::SharedClassBinder<Record>& binder, const std::string& name,
                    Field Record::*member) {
  binder.Property(
      name, [member](const Record& record) { return record.*member; },
      [member](Record& record, Field value) { record.*member = std::move(value); });
}

}  // namespace troops_unit_data_binding

// The record is shared with the scripts. Its soldier map crosses as a copy (a table soldier
// id -> count, nil for none); assigning a table installs a new map.
void RegisterTroopsUnitData(lua::LuaState& state) {
  using troops_unit_data_binding::BindPlainField;
  namespace tables = creature_script_tables;
  using D = TroopsUnitData;
  using F = UnitFollowType;
  // The names are listed by hand, so a new enumerator gets its script name only when it is added
  // here too.
  lua::BindEnum<F>(state, "UnitFollowType",
                   {{"None", F::None},
                    {"Normal1", F::Normal1},
                    {"Head", F::Head},
                    {"Flag", F::Flag},
                    {"Boss", F::Boss},
                    {"Protect", F::Protect},
                    {"Normal2", F::Normal2},
                    {"Normal3", F::Normal3}});

  lua::SharedClassBinder<D> binder(state, "TroopsUnitData");
  binder
      .Static(
          "New", [] { return std::make_shared<D>(); },
          [](int32_t row, int32_t column, int32_t viewSoldierID, int32_t profession,
             int32_t soldierNum, const engine::Vector3& position, float dire,
             const engine::Vector3& initPosition, bool isSub, const lua::LuaTable& soldiers,
             int32_t index) {
            // When IsEmpty holds, the map stays null and the constructor puts a new empty one in
            // its place, so a record built here starts with a map.
            std::shared_ptr<D::SoldierMap> map;
            if (!soldiers.IsEmpty())
              map = std::make_shared<D::SoldierMap>(tables::SoldiersOf(soldiers));
            return std::make_shared<D>(row, column, viewSoldierID, profession, soldierNum, position,
                                       dire, initPosition, isSub, std::move(map), index);
          })
      .StaticField("LeaderHeroRow", [] { return D::LeaderHeroRow; })
      .Method("SetMatrixIndex", &D::SetMatrixIndex)
      .Method("HasSoldier", &D::HasSoldier)
      .Method("RemoveSoldier", &D::RemoveSoldier)
      .Method("UpdateSoldierNum", &D::UpdateSoldierNum)
      .Method("ToEmpty", &D::ToEmpty)
      .Method("ToString", &D::ToString)
      .Property(
          "soldiers",
          [&state](const D& data) {
            // Each read builds a table from the current counts. To change a count, a script reads
            // the table, edits it and assigns it back, or calls RemoveSoldier.
            return data.soldiers ? tables::SoldiersTable(state, *data.soldiers) : lua::Value();
          },
          [](D& data, const lua::LuaTable& soldiers) {
            // Unlike in "New", an empty argument leaves the record with no map at all, so the next
            // read gives nil and HasSoldier answers false. soldierNum keeps its old value until
            // UpdateSoldierNum runs.
            data.soldiers = soldiers.IsEmpty()
                                ? nullptr
                                : std::make_shared<D::SoldierMap>(tables::SoldiersOf(soldiers));
          });
  BindPlainField(binder, "row", &D::row);
  BindPlainField(binder, "column", &D::column);
  BindPlainField(binder, "viewSoldierID", &D::viewSoldierID);
  // Writing it does not touch the map, but HasSoldier and RemoveSoldier find nothing while it is 0
  // or less, and the next UpdateSoldierNum overwrites it with the sum.
  BindPlainField(binder, "soldierNum", &D::soldierNum);
  BindPlainField(binder, "profession", &D::profession);
  BindPlainField(binder, "dire", &D::dire);
  BindPlainField(binder, "position", &D::position);
  BindPlainField(binder, "initPosition", &D::initPosition);
  BindPlainField(binder, "turnActionRate", &D::turnActionRate);
  BindPlainField(binder, "moveSpeed", &D::moveSpeed);
  BindPlainField(binder, "isSub", &D::isSub);
  BindPlainField(binder, "index", &D::index);
  BindPlainField(binder, "formationIndex", &D::formationIndex);
  BindPlainField(binder, "matrixIndex", &D::matrixIndex);
  BindPlainField(binder, "followType", &D::followType);
  BindPlainField(binder, "monster_row", &D::monster_row);
  BindPlainField(binder, "monster_col", &D::monster_col);
  BindPlainField(binder, "monster_lod0_localPosition", &D::monster_lod0_localPosition);
  BindPlainField(binder, "monster_lod1_localPosition", &D::monster_lod1_localPosition);
  BindPlainField(binder, "monster_lod1Active", &D::monster_lod1Active);
  BindPlainField(binder, "isMonsterUnit", &D::isMonsterUnit);

  lua::SharedClassBinder<TroopsAnim> anim(state, "TroopsAnim");
  anim.Static("New", [] { return std::make_shared<TroopsAnim>(); })
      .Method("ChangedAnim", &TroopsAnim::ChangedAnim);
  // Assigning stores the value only; ChangedAnim does not run.
  BindPlainField(anim, "currAnimType", &TroopsAnim::currAnimType);
}

}  // namespace orvessa
