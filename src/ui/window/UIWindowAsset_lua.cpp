#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/UIWindowAsset.h"

namespace orvessa {

void RegisterUIWindowAsset(lua::LuaState& state) {
  lua::ClassBinder<UIWindowAsset>(state, "UIWindowAsset")
      .Static("New", lua::ComponentConstructor<UIWindowAsset>())
      .Property(
          "modelArray",
          [&state](const UIWindowAsset& asset) { return TableOf(state, asset.modelArray); },
          [](UIWindowAsset& asset, const lua::LuaTable& models) {
            asset.modelArray = RefsOf<engine::Transform>(models, "UIWindowAsset.modelArray");
          })
      .Method("HasModel", &UIWindowAsset::HasModel);
}

}  // namespace orvessa
