/*
 * Exposes the building editor's settings to scripts. Plain values are bound by member pointer,
 * while the scene object references need accessors that convert between Ref and raw pointer or
 * table. The buildPrefabs getter keeps a reference to the Lua state, which must therefore outlive
 * the binding.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "world/BuildEditHelper.h"
#include "world/CityEditorBindings.h"

namespace orvessa {

void RegisterBuildEditHelper(lua::LuaState& state) {
  using Helper = BuildEditHelper;
  lua::ClassBinder<Helper> binder(state, "BuildEditHelper");
  binder.Static("New", lua::ComponentConstructor<Helper>());
  BindField(binder, "defaultPos", &Helper::defaultPos);
  BindField(binder, "layoutSize", &Helper::layoutSize);
  BindField(binder, "layoutCell", &Helper::layoutCell);
  binder
      .Property(
          "upgradeMark", [](const Helper& h) { return h.upgradeMark.Get(); },
          [](Helper& h, engine::SceneObject* mark) {
            h.upgradeMark = engine::Ref<engine::SceneObject>(mark);
          })
      // The templates read as an array of the present ones and are assigned whole.
      .Property(
          "buildPrefabs", [&state](const Helper& h) { return TableOf(state, h.buildPrefabs); },
          [](Helper& h, const lua::LuaTable& prefabs) {
            // Replaces the whole vector, so templates missing from the assigned table are dropped
            // from the component.
            h.buildPrefabs = RefsOf<engine::SceneObject>(prefabs, "BuildEditHelper.buildPrefabs");
          });
}

}  // namespace orvessa
