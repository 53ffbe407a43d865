/*
 * Gives Lua scripts the delays, sprites, target and the two delayed requests of the sprite swap.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NSwapImage.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NSwapImage(lua::LuaState& state) {
  using Swap = Anim_NSwapImage;
  lua::ClassBinder<Swap> binder(state, "Anim_NSwapImage");
  binder.Static("New", lua::ComponentConstructor<Swap>());
  BindField(binder, "PressDelay", &Swap::PressDelay);
  BindField(binder, "NoramlDelay", &Swap::NoramlDelay);
  BindField(binder, "NormalSprite", &Swap::NormalSprite);
  BindField(binder, "PressSprite", &Swap::PressSprite);
  BindField(binder, "TargetTransform", &Swap::TargetTransform);
  // PressImage and NormalImage are private and stay unbound, so a script reaches the swaps through
  // these two calls and their delays.
  binder.Method("DoAnim", &Swap::DoAnim).Method("RevertAnim", &Swap::RevertAnim);
}

}  // namespace orvessa
