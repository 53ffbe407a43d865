/*
 * Exposes the frame-drawing component to Lua, with its line width, colour and constructor.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/DrawLineUseImage.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDrawLineUseImage(lua::LuaState& state) {
  lua::ClassBinder<DrawLineUseImage> binder(state, "DrawLineUseImage");
  // Both values are read when the component starts, so a script must set them before then to
  // affect the frame.
  BindField(binder, "lineWidth", &DrawLineUseImage::lineWidth);
  BindField(binder, "lineColor", &DrawLineUseImage::lineColor);
  binder.Static("New", lua::ComponentConstructor<DrawLineUseImage>());
}

}  // namespace orvessa
