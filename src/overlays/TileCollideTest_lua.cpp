#include "overlays/OverlaysSubsystem.h"
#include "overlays/TileCollideTest.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterTileCollideTest(lua::LuaState& state) {
  using Tool = TileCollideTest;
  lua::ClassBinder<Tool> binder(state, "TileCollideTest");
  binder.Static("New", lua::ComponentConstructor<Tool>());
  BindField(binder, "scale", &Tool::scale);
  binder
      .Property(
          "spriteMaterial", [](const Tool& t) { return t.spriteMaterial.Get(); },
          [](Tool& t, engine::Material* material) {
            t.spriteMaterial = engine::Ref<engine::Material>(material);
          })
      .Method("InitCollideManager", &Tool::InitCollideManager)
      .Method("ClearCollideManager", &Tool::ClearCollideManager)
      .Method("TestUpdateScale", &Tool::TestUpdateScale)
      .Method("ResetSpriteMaterial", &Tool::ResetSpriteMaterial);
}

}  // namespace orvessa
