/*
 * Makes Tilod2item usable from the scripts: its methods, its plain fields as read and write
 * properties, and its two point lists as arrays. Plain fields pass through one template, while
 * point lists need a converter in each direction. The methods are bound directly except
 * UpdateMovePoints, whose creature and path arguments must first be turned into the types the
 * record takes.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyOperation.h"
#include "marches/MarchesSubsystem.h"
#include "marches/Tilod2item_lua.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

namespace tilod2item_binding {

// A public field of the record as a read and write property of the same name.
template <class Field>
void BindField(lua::SharedClassBinder<Tilod2item>& binder, const char* name,
               Field Tilod2item::*member) {
  // Both accessors capture the member pointer by value, so they stay usable after this call
  // returns. The getter hands out a copy of the field.
  binder.Property(
      name, [member](const Tilod2item& item) { return item.*member; },
      [member](Tilod2item& item, const Field& value) { item.*member = value; });
}

// A point list field, read as an array and assigned from one.
void BindPointsField(lua::SharedClassBinder<Tilod2item>& binder, lua::LuaState& state,
                     const char* name, std::vector<engine::Vector3> Tilod2item::*member) {
  // The state is captured by reference, so it must outlive the property.
  binder.Property(
      name, [&state, member](const Tilod2item& item) { return Vector3sTable(state, item.*member); },
      [member, name](Tilod2item& item, const lua::LuaTable& points) {
        // If the conversion throws, the assignment does not run and the old points stay.
        item.*member = Vector3sOf(points, 1, name);
      });
}

}  // namespace tilod2item_binding

// A creature argument is any streamed object; one that is no map creature counts as none.
void RegisterTilod2item(lua::LuaState& state) {
  using tilod2item_binding::BindField;
  using tilod2item_binding::BindPointsField;
  lua::SharedClassBinder<Tilod2item> binder(state, "Tilod2item");
  binder.Method("SetActive", &Tilod2item::SetActive)
      .Method("SetHeadActive", &Tilod2item::SetHeadActive)
      .Method("UpdatePosition", &Tilod2item::UpdatePosition)
      .Method("NewPath", &Tilod2item::NewPath)
      .Method("ToString", &Tilod2item::ToString)
      .Method("Reset", &Tilod2item::Reset)
      .Method("UpdateMovePoints",
              [](Tilod2item& item, const std::shared_ptr<ProceduralElememt>& creature,
                 const lua::LuaTable& newPath, const engine::Vector3& currPosition,
                 const engine::Vector3& nextPoint) {
                // The cast gives null both for a null object and for one of another kind.
                // UpdateMovePoints then still stores the new path, but returns before it touches
                // the mover.
                item.UpdateMovePoints(dynamic_cast<MapBiology*>(creature.get()),
                                      Vector3sOf(newPath, 3, "UpdateMovePoints"), currPosition,
                                      nextPoint);
              })
      .Property(
          "Lod2Obj", [](const Tilod2item& item) { return item.Lod2Obj(); },
          [](Tilod2item& item, engine::SceneObject* obj) { item.SetLod2Obj(obj); });
  BindField(binder, "PID", &Tilod2item::PID);
  BindField(binder, "mboScript", &Tilod2item::mboScript);
  // Assigning this list redraws nothing by itself; NewPath draws the route line from it and hands
  // it to the moving creature.
  BindPointsField(binder, state, "pathPoints", &Tilod2item::pathPoints);
  BindPointsField(binder, state, "movePoints", &Tilod2item::movePoints);
  BindField(binder, "troopsID", &Tilod2item::troopsID);
  // This writes the field itself, while assigning Lod2Obj goes through SetLod2Obj.
  BindField(binder, "lod2Obj", &Tilod2item::lod2Obj);
  BindField(binder, "speed", &Tilod2item::speed);
  BindField(binder, "unitType", &Tilod2item::unitType);
  BindField(binder, "headObj", &Tilod2item::headObj);
}

}  // namespace orvessa
