/*
 * Registers the sprite, atlas, image, colour and grey-out members of KEGUITools on the binder it
 * is given. Arguments that need care pass through a lambda first: transforms go through the strict
 * or the optional check, loosely typed values through ObjectOrNull, and name lists through
 * NamesOf. The other members are bound directly and rely on their own signatures. Which transform
 * check a member uses decides whether a script may pass nil, so swapping one for the other changes
 * what scripts can do.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsArguments.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"

namespace orvessa {

namespace {

using engine::Object;
using toolkit_detail::OptionalTransformArgument;
using toolkit_detail::TransformArgument;

// The window names of a list; none for nil.
std::optional<std::vector<std::string>> NamesOf(const lua::LuaTable& names) {
  // No list and a list are kept apart: nil becomes nullopt, while {"Main", "Bag"} becomes a vector
  // of two names. Returning an empty vector for nil would hide that difference from the two atlas
  // reference setters that use this.
  if (names.IsEmpty()) return std::nullopt;
  return StringsOf(names);
}

}  // namespace

// Typed transform arguments are checked: a wrong kind is Lua's argument error, never a crash;
// nil ends the calls that allow none without effect.
void BindKEGUIToolsSprites(lua::ClassBinder<>& binder) {
  // SetSprite is bound directly, so it gets neither the transform check nor the value conversion
  // that the lambdas below add.
  binder.Static("SetSprite", &KEGUITools::SetSprite)
      .Static(
          "SetImagesSprite",
          [](Object* trans, const std::string& spriteName) {
            // The two forms differ in their second argument, a sprite name here and a sprite
            // object below. The optional check lets nil through as a null transform, where the
            // strict one would raise an error.
            KEGUITools::SetImagesSprite(OptionalTransformArgument(trans, 1, "SetImagesSprite"),
                                        spriteName);
          },
          [](Object* trans, Object* sprite) {
            // Only the transform is checked; the sprite is passed on as a bare Object*, so telling
            // what kind of object it is falls to the member.
            KEGUITools::SetImagesSprite(OptionalTransformArgument(trans, 1, "SetImagesSprite"),
                                        sprite);
          })
      // The atlas and the values to convert may be any value: nil (or a destroyed object) is
      // no atlas, any other kind answers nothing, with the warning for an atlas argument.
      .Static(
          "GetSprite", [](const std::string& name) { return KEGUITools::GetSprite(name); },
          [](const lua::Value& atlas, const std::string& key) -> engine::Sprite* {
            // Nil is tested beside the object kind because it is a kind of its own and would
            // otherwise fall through to the warning. ObjectOrNull turns both nil and a destroyed
            // object into a null atlas, and the member is still called with the key.
            if (atlas.IsNil() || atlas.GetKind() == lua::Value::Kind::Object) {
              return KEGUITools::GetSprite(toolkit_detail::ObjectOrNull(atlas), key);
            }
            // Reached by values such as numbers or tables: GetSprite(5, "icon") warns with
            // type=number and answers nil. LuaWarning itself throws if the scripts have no global
            // function named warning, and the script then gets that error in place of nil.
            KEGUITools::LuaWarning(Format(
                "[WARN]SetSprite failed, param1 obj not SpriteAtlas type={0}", atlas.TypeName()));
            return nullptr;
          })
      .Static("ToSprite",
              [](const lua::Value& value) {
                // Taking any Lua value keeps a number or a string from being an argument error: it
                // reaches ToSprite as null, without the warning that GetSprite gives.
                return KEGUITools::ToSprite(toolkit_detail::ObjectOrNull(value));
              })
      .Static("ToSprinte",
              [](const lua::Value& value) {
                // This is a separate script name bound to its own member, with the same conversion
                // as ToSprite; scripts that use this spelling depend on it staying registered.
                return KEGUITools::ToSprinte(toolkit_detail::ObjectOrNull(value));
              })
      .Static("GetSpriteAtlasCount", &KEGUITools::GetSpriteAtlasCount)
      .Static("LoadSpriteAtlas", &KEGUITools::LoadSpriteAtlas)
      .Static("UnloadSpriteSheet", &KEGUITools::UnloadSpriteSheet)
      .Static("SetAtlasRefOnDisable",
              [](const lua::LuaTable& names) { KEGUITools::SetAtlasRefOnDisable(NamesOf(names)); })
      .Static("SetAtlasRefExclude",
              [](const lua::LuaTable& names) { KEGUITools::SetAtlasRefExclude(NamesOf(names)); })
      .Static("SetNativeSize", &KEGUITools::SetNativeSize)
      .Static("RejustImageSize", &KEGUITools::RejustImageSize)
      .Static("GetImageSpriteName",
              [](Object* trans) {
                // The name is returned to the script. A nil transform is allowed and reaches the
                // member as null.
                return KEGUITools::GetImageSpriteName(
                    OptionalTransformArgument(trans, 1, "GetImageSpriteName"));
              })
      .Static("UpdateImageFillAmount",
              [](Object* trans, float endValue, const lua::LuaFunction& callback, float duration,
                 float step, bool setNativeSize) {
                // In the script's call the callback stands third, between the end value and the
                // duration, and the arguments are forwarded in that same order. Duration and step
                // are both floats, so swapping them would still compile. The member's result goes
                // back to the script.
                return KEGUITools::UpdateImageFillAmount(
                    OptionalTransformArgument(trans, 1, "UpdateImageFillAmount"), endValue,
                    callback, duration, step, setNativeSize);
              })
      .Static("ChangeSprite",
              [](Object* trans, const std::string& path, const std::string& spriteName) {
                // The strict check is used here, unlike in SetImagesSprite: nil is an argument
                // error and the sprite is not changed.
                KEGUITools::ChangeSprite(TransformArgument(trans, 1, "ChangeSprite"), path,
                                         spriteName);
              })
      .Static("SetSpriteRenderSprite",
              [](Object* trans, const std::string& spriteName) {
                // This is strict as well, so the member is not entered without a transform.
                KEGUITools::SetSpriteRenderSprite(
                    TransformArgument(trans, 1, "SetSpriteRenderSprite"), spriteName);
              })
      .Static("SetSpriteRenderColor", &KEGUITools::SetSpriteRenderColor)
      .Static("SetSpriteRenderOrder", &KEGUITools::SetSpriteRenderOrder)
      .Static("SetColor", &KEGUITools::SetColor)
      .Static("SetSpriteMaterail", &KEGUITools::SetSpriteMaterail)
      .Static("ChangeUIMaterial", &KEGUITools::ChangeUIMaterial)
      .Static("ChangeStyle", &KEGUITools::ChangeStyle)
      .Static("SetGray", &KEGUITools::SetGray)
      .Static("SetGrayWithChild", &KEGUITools::SetGrayWithChild)
      .Static("MakeButtonGray", &KEGUITools::MakeButtonGray)
      .Static("RestoreGrayButton", &KEGUITools::RestoreGrayButton);
}

}  // namespace orvessa
