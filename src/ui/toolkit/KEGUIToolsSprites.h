#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
class Sprite;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// The static toolkit's sprites family: sprites on images and renderers, colours, materials and
// grey. Its members are statics of the scripts' "KEGUITools" table, bound in
// KEGUIToolsSprites_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsSprites {
 public:
  KEGUIToolsSprites() = delete;

  // --- sprites, colours and grey ---
  // Images are found by the object's exact kind: an interface image is itself; a scene object,
  // transform or rectangle transform gives the image on that object. Complaints go to the
  // scripts' log channels and the call ends without effect.

  // Puts the named sprite on the image behind the object (or on a sprite renderer passed as
  // itself), by the atlas mode's road: the image's own helper, an agent's image, binding
  // through the sprite manager, the window's atlas references, a sleeping image, or the
  // loaded sprite (the default one when it is not loaded). A name ending in "(Clone)" loses
  // every "(Clone)".
  static void SetSprite(engine::Object* object, const std::optional<std::string>& spriteName);
  // SetSprite on every active image of the transform and its descendants.
  static void SetImagesSprite(engine::Transform* trans, const std::string& spriteName);
  // The sprite itself on every active image of the transform and its descendants; a value that
  // is not exactly a sprite clears them.
  static void SetImagesSprite(engine::Transform* trans, engine::Object* sprite);
  // The loaded sprite of that name, else the manager's default sprite.
  static engine::Sprite* GetSprite(const std::string& name);
  // With an atlas: its sprite named `key`. Without: the sprite by name through its atlas tag,
  // the waiting sprite (with a warning) while that atlas is not loaded.
  static engine::Sprite* GetSprite(engine::Object* atlas, const std::string& key);
  // The value when it is exactly a sprite, else none (two names of one call).
  static engine::Sprite* ToSprite(engine::Object* object);
  static engine::Sprite* ToSprinte(engine::Object* object) { return ToSprite(object); }
  // The sprites of an atlas; 0 (and an error line) for anything else.
  static int GetSpriteAtlasCount(engine::Object* object);
  // Accepted and ignored: loads nothing, never calls back.
  static void LoadSpriteAtlas(const lua::LuaTable& names, const lua::LuaFunction& callback);
  // Unloads the sprite sheets named by entries 1 to the table's length, one at a time.
  static void UnloadSpriteSheet(const lua::LuaTable& names);
  // The windows whose atlases are unreferenced on disable, and those that reference none.
  static void SetAtlasRefOnDisable(const std::optional<std::vector<std::string>>& uilist);
  static void SetAtlasRefExclude(const std::optional<std::vector<std::string>>& uilist);
  // Sizes the image behind the object to its sprite (a sleeping image by itself in mode 1).
  static void SetNativeSize(engine::Object* object);
  // Native size, then a proportional shrink into the maxima (0: that axis is not checked).
  static void RejustImageSize(engine::ui::Image* image, float maxX, float maxY);
  // The name of the sprite on the transform's image; "" without one.
  static std::string GetImageSpriteName(engine::Transform* trans);
  // Tweens the image's fill amount to `endValue` (linear); with duration 0 and a positive
  // step the duration is the image's width / step. Calls `callback` at the end and returns
  // the duration used (the argument unchanged when the transform has no image).
  static float UpdateImageFillAmount(engine::Transform* trans, float endValue,
                                     const lua::LuaFunction& callback, float duration, float step,
                                     bool setNativeSize);
  // SetSpriteRenderSprite on the child at the slash-separated path.
  static void ChangeSprite(engine::Transform& trans, const std::string& path,
                           const std::string& spriteName);
  // The sprite of the transform's sprite renderer: none for "", else GetSprite(name).
  static void SetSpriteRenderSprite(engine::Transform& trans, const std::string& spriteName);
  // Colours every active sprite renderer of the object and below, except those with their own
  // material variants.
  static void SetSpriteRenderColor(engine::Object* object, const engine::Color& color);
  // The sorting order of every active sprite renderer of a scene object or transform and below.
  static void SetSpriteRenderOrder(engine::Object* object, int order);
  // Colours the graphic behind the object: an image, label or dynamic text itself; else the
  // colour helper of its transform alone, or its label, image and sprite renderer.
  static void SetColor(engine::Object* object, const engine::Color& color);
  // Puts the registered material of that name (none for "": the default) on the image or
  // sprite renderer behind the object.
  static void SetSpriteMaterail(engine::Object* object, const std::string& materialName);
  // The grey holder's material on the object's image and text for a non-empty shader name,
  // their default material for an empty one.
  static void ChangeUIMaterial(engine::SceneObject* object, const std::string& shaderName);
  // Switches the style of the style modifier on the object's scene object.
  static void ChangeStyle(engine::Object* object, const std::string& styleName);
  // Greys or restores a control through its grey effect component, adding one when it has
  // none; the shared grey material comes from the object tagged "PreloadGray".
  static void SetGray(engine::SceneObject* object, bool isGray, bool ignoreText, bool ignoreChild);
  // Greys or restores every active grey effect component of the object and below.
  static void SetGrayWithChild(engine::SceneObject* object, bool isGray);
  // Disables an enabled button of the object and greys it with text at once, with the material
  // at "Materials/UI/ImageMatGrey".
  static void MakeButtonGray(engine::SceneObject* object);
  // Reverts that grey at once and enables the button.
  static void RestoreGrayButton(engine::SceneObject* object);
};

}  // namespace orvessa
