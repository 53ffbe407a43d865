#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/LineRendererHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterLineRendererHelper(lua::LuaState& state) {
  lua::ClassBinder<LineRendererHelper>(state, "LineRendererHelper")
      .Static("New", lua::ComponentConstructor<LineRendererHelper>())
      .Method("SetSprite", &LineRendererHelper::SetSprite)
      .Method("SetWidth", &LineRendererHelper::SetWidth)
      .Method("SetLineRendererLineCaps", &LineRendererHelper::SetLineRendererLineCaps)
      .Method("SetLineRendererBezierParams", &LineRendererHelper::SetLineRendererBezierParams)
      .Method("SetLineRendererResoloution", &LineRendererHelper::SetLineRendererResoloution)
      .Method("SetLineRendererUseNativeSize", &LineRendererHelper::SetLineRendererUseNativeSize)
      .Method("SetLineRendererLineJoins", &LineRendererHelper::SetLineRendererLineJoins)
      .Method("SetPoints", &LineRendererHelper::SetPoints);
}

}  // namespace orvessa
