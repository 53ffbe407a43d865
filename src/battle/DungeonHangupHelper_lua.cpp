/*
 * Exposes DungeonHangupHelper to Lua under its own name. The public methods are bound directly,
 * object references go through BindRef, plain values through BindField, and trans and patrolPath
 * have accessors of their own. Scripts therefore share the very fields that the unit's tick reads,
 * and a write shows its effect when the unit next uses that field.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleSubsystem.h"
#include "battle/DungeonEditData.h"
#include "battle/DungeonEditHelper.h"
#include "battle/DungeonHangupHelper.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetUnitDefine.h"
#include "overlays/ColorReplaceHelper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/FieldBinding.h"
#include "ui/layers/WindowLayerCtrl.h"

namespace orvessa {

namespace {

using H = DungeonHangupHelper;

// An object reference of the unit as a read and write property (nil clears it).
template <class T>
void BindRef(lua::ClassBinder<H>& binder, const std::string& name, engine::Ref<T> H::*member) {
  // The accessors copy the member pointer, so nothing in them refers to this function's arguments
  // after it returns. Reading hands out the plain pointer held by the reference.
  binder.Property(
      name, [member](const H& unit) { return (unit.*member).Get(); },
      [member](H& unit, T* value) { unit.*member = value; });
}

}  // namespace

// The state is captured by reference in the patrolPath getter and must live as long as the
// binding.
void RegisterDungeonHangupHelper(lua::LuaState& state) {
  lua::ClassBinder<H> binder(state, "DungeonHangupHelper");
  binder.Static("New", lua::ComponentConstructor<H>())
      .Method("InitData", &H::InitData)
      .Method("ReloadTexSheetAnimBehaviour", &H::ReloadTexSheetAnimBehaviour)
      .Method("OnBattle", &H::OnBattle)
      .Method("OverBattle", &H::OverBattle)
      .Method("SetDireByAttrId", &H::SetDireByAttrId)
      .Method("ReoladObj", &H::ReoladObj)
      .Method("ChangeLayer", &H::ChangeLayer)
      .Property(
          "trans", [](const H& unit) { return unit.trans; },
          [](H& unit, engine::Transform* trans) { unit.trans = trans; })
      // The current patrol leg: {start, end}, a copy; setting it takes two vectors.
      .Property(
          "patrolPath",
          [&state](const H& unit) {
            // A new table is filled on each read, so changing it in a script does not change the
            // unit until it is assigned back. Lua counts from 1: entry 1 is patrolPath[0], the
            // start, and entry 2 is the end.
            lua::LuaTable path = lua::LuaTable::New(state);
            path.Set(int64_t{1}, script_tables::Vector3Value(state, unit.patrolPath[0]));
            path.Set(int64_t{2}, script_tables::Vector3Value(state, unit.patrolPath[1]));
            return path;
          },
          [](H& unit, const lua::LuaTable& path) {
            const std::vector<engine::Vector3> points =
                Vector3sOf(path, 1, "DungeonHangupHelper.patrolPath");
            // Checked before the assignment, so a table with one or three points raises an error
            // and leaves the old path in place.
            if (points.size() != 2) {
              throw std::invalid_argument("DungeonHangupHelper.patrolPath: two points expected");
            }
            unit.patrolPath = {points[0], points[1]};
          });
  BindRef(binder, "pathSGo", &H::pathSGo);
  BindRef(binder, "pathEGo", &H::pathEGo);
  BindRef(binder, "ded", &H::ded);
  BindRef(binder, "texSheetAnimBehaviour", &H::texSheetAnimBehaviour);
  BindRef(binder, "texSheetUnitDefine", &H::texSheetUnitDefine);
  BindRef(binder, "deh", &H::deh);
  BindRef(binder, "windowLayerCtrl", &H::windowLayerCtrl);
  BindRef(binder, "colorReplaceHelper", &H::colorReplaceHelper);
  BindRef(binder, "vfxAttact", &H::vfxAttact);
  BindRef(binder, "vfxdeath", &H::vfxdeath);
  BindRef(binder, "pursuitObj", &H::pursuitObj);
  // Writing one of these fields runs none of the steps that usually go with it. Setting isBattle
  // plays no attack animation and does not tell the layout, which OnBattle does, and setting
  // pursuitUid does not replace pursuitObj.
  BindField(binder, "chapterID", &H::chapterID);
  BindField(binder, "isDynamic", &H::isDynamic);
  BindField(binder, "isDynamicSoldier", &H::isDynamicSoldier);
  BindField(binder, "uid", &H::uid);
  BindField(binder, "pursuitUid", &H::pursuitUid);
  BindField(binder, "sp", &H::sp);
  BindField(binder, "ep", &H::ep);
  BindField(binder, "id", &H::id);
  BindField(binder, "speed", &H::speed);
  BindField(binder, "battleTime", &H::battleTime);
  BindField(binder, "loopInterval", &H::loopInterval);
  BindField(binder, "warningRrange", &H::warningRrange);
  BindField(binder, "isPatrol", &H::isPatrol);
  BindField(binder, "skillId", &H::skillId);
  BindField(binder, "currTexSheetAnimType", &H::currTexSheetAnimType);
  BindField(binder, "isBattle", &H::isBattle);
  BindField(binder, "battleTimer", &H::battleTimer);
  BindField(binder, "isOver", &H::isOver);
  BindField(binder, "overTimer", &H::overTimer);
  BindField(binder, "isStop", &H::isStop);
  BindField(binder, "patroling", &H::patroling);
  BindField(binder, "isPursuit", &H::isPursuit);
}

}  // namespace orvessa
