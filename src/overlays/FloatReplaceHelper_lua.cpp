/*
 * Registers the float override helper for scripts, with its settings as fields, its two instance
 * methods, and ChangeFloat as a static that works on a renderer passed in, without a helper.
 */
#include "overlays/FloatReplaceHelper.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterFloatReplaceHelper(lua::LuaState& state) {
  using Helper = FloatReplaceHelper;
  lua::ClassBinder<Helper> binder(state, "FloatReplaceHelper");
  BindField(binder, "shaderField", &Helper::shaderField);
  BindField(binder, "updateValue", &Helper::updateValue);
  binder
      .Property(
          "_targetObject", [](const Helper& self) { return self._targetObject.Get(); },
          [](Helper& self, engine::MeshRenderer* renderer) {
            // Only the reference changes; the new target gets a value at the next SetFloatValue
            // or, while playing, UpdateFloatByProp.
            self._targetObject = engine::Ref<engine::MeshRenderer>(renderer);
          })
      .Method("SetFloatValue", &Helper::SetFloatValue)
      .Method("UpdateFloatByProp", &Helper::UpdateFloatByProp)
      .Static("ChangeFloat", [](engine::Renderer* renderer, const std::string& fieldName,
                                float value) { Helper::ChangeFloat(renderer, fieldName, value); })
      .Static("New", lua::ComponentConstructor<Helper>());
}

}  // namespace orvessa
