/*
 * Exposes the radius table to Lua: the shared instance, the lookup, the two source arrays, the
 * default and the dictionary itself.
 */
#include <map>
#include <stdexcept>
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/ObjectRadiusDefine.h"

namespace orvessa {

// `ObjectRadiusDefine.Instance` reads as the first one woken (nil before); `dictRadius` reads
// as a new table of name to radius and is assigned from one.
void RegisterObjectRadiusDefine(lua::LuaState& state) {
  using Radius = ObjectRadiusDefine;
  lua::ClassBinder<Radius> binder(state, "ObjectRadiusDefine");
  binder.Static("New", lua::ComponentConstructor<Radius>())
      .StaticField("Instance", [] { return Radius::Instance(); })
      .Method("GetRadius", &Radius::GetRadius)
      .Property(
          "dictRadius", [](const Radius& radius) { return radius.dictRadius; },
          [](Radius& radius, const lua::LuaTable& table) {
            // The new map is built aside and moved in at the end, so a bad entry that throws
            // leaves the old dictionary whole.
            std::map<std::string, float> radii;
            if (!table.IsEmpty()) {
              table.ForEach([&radii](const lua::Value& name, const lua::Value& value) {
                // An array-style table such as {5, 6} is refused, because its keys are the numbers
                // 1 and 2.
                if (name.GetKind() != lua::Value::Kind::String || !value.IsNumber()) {
                  throw std::invalid_argument(
                      "ObjectRadiusDefine.dictRadius: the table maps names to numbers");
                }
                radii[name.AsString()] = static_cast<float>(value.AsNumber());
              });
            }
            // Assignment replaces the dictionary and does not merge: names missing from the table
            // fall back to the default, and an empty table clears them all.
            radius.dictRadius = std::move(radii);
          });
  // Changing these arrays after OnStart has run does not alter the dictionary that GetRadius
  // reads, whereas a new defaultRadius counts from the next lookup.
  map_editor::BindTextList(binder, "prefabNames", &Radius::prefabNames);
  map_editor::BindNumberList(binder, "prefabRadius", &Radius::prefabRadius);
  BindField(binder, "defaultRadius", &Radius::defaultRadius);
}

}  // namespace orvessa
