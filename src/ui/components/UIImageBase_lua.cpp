/*
 * Exposes UIImageBase to Lua on top of the "Graphic" binding. Only `sprite` and `overrideSprite`
 * come with setters, and these are the C++ ones, so an assignment from a script also runs
 * GeneratedUVs and marks the graphic dirty. The texture, density and layout answers are bound with
 * a getter alone.
 */
#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/Texture.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIImageBase.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// The members of a graphic (its colour, material and the rest) come from "Graphic".
void RegisterUIImageBase(lua::LuaState& state) {
  // Pointers to virtual members still dispatch on the object, so a derived image answers
  // `mainTexture` or `preferredWidth` with its own override.
  lua::ClassBinder<UIImageBase>(state, "UIImageBase")
      .Static("New", lua::ComponentConstructor<UIImageBase>())
      .Base("Graphic")
      .Property("sprite", &UIImageBase::sprite, &UIImageBase::Setsprite)
      .Property("overrideSprite", &UIImageBase::overrideSprite, &UIImageBase::SetoverrideSprite)
      .Property("pixelsPerUnit", &UIImageBase::pixelsPerUnit)
      .Property("mainTexture", &UIImageBase::GetMainTexture)
      .Property("minWidth", &UIImageBase::minWidth)
      .Property("preferredWidth", &UIImageBase::preferredWidth)
      .Property("flexibleWidth", &UIImageBase::flexibleWidth)
      .Property("minHeight", &UIImageBase::minHeight)
      .Property("preferredHeight", &UIImageBase::preferredHeight)
      .Property("flexibleHeight", &UIImageBase::flexibleHeight)
      .Property("layoutPriority", &UIImageBase::layoutPriority)
      .Method("CalculateLayoutInputHorizontal", &UIImageBase::CalculateLayoutInputHorizontal)
      .Method("CalculateLayoutInputVertical", &UIImageBase::CalculateLayoutInputVertical)
      .Method("OnBeforeSerialize", &UIImageBase::OnBeforeSerialize)
      .Method("OnAfterDeserialize", &UIImageBase::OnAfterDeserialize)
      .Method("IsRaycastLocationValid", &UIImageBase::IsRaycastLocationValid);
}

}  // namespace orvessa
