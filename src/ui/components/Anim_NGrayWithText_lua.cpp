#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NGrayWithText.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NGrayWithText(lua::LuaState& state) {
  lua::ClassBinder<Anim_NGrayWithText> binder(state, "Anim_NGrayWithText");
  binder.Method("SetTargetImg", &Anim_NGrayWithText::SetTargetImg)
      .Property("ColorDefault", &Anim_NGrayWithText::ColorDefault,
                &Anim_NGrayWithText::SetColorDefault)
      .Method("ChangeMaterial", &Anim_NGrayWithText::ChangeMaterial)
      .Method("RevertMaterial", &Anim_NGrayWithText::RevertMaterial)
      .Method("IsEnabledGray", &Anim_NGrayWithText::IsEnabledGray)
      .Method("DoAnim", &Anim_NGrayWithText::DoAnim)
      .Method("RevertAnim", &Anim_NGrayWithText::RevertAnim)
      .Method("SetGrayMtl", &Anim_NGrayWithText::SetGrayMtl)
      .Method("GetGrayMtl", &Anim_NGrayWithText::GetGrayMtl);
  binder.Static("New", lua::ComponentConstructor<Anim_NGrayWithText>());
}

}  // namespace orvessa
