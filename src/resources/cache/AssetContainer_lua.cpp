/*
 * Gives scripts the component's constructor and its fields, each as a getter and setter working
 * straight on the C++ member. The setters for object fields store into the held reference and do
 * nothing further.
 */
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/text/FontAsset.h"
#include "platform/ui/Image.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/AssetContainer.h"

namespace orvessa {

// AssetContainer.New(obj); fields materiall, texture, font (held assets), image, bSeted.
void RegisterAssetContainer(lua::LuaState& state) {
  // Assigning materiall does not touch the image by itself: a later late tick applies it while
  // bSeted is false. Once bSeted is true, a script must also set it to false, or the new material
  // waits for the next enable. OnEnable replaces an image assigned here.
  lua::ClassBinder<AssetContainer>(state, "AssetContainer")
      .Static("New", lua::ComponentConstructor<AssetContainer>())
      .Property(
          "materiall", [](const AssetContainer& self) { return self.materiall.Get(); },
          [](AssetContainer& self, engine::Material* material) { self.materiall = material; })
      .Property(
          "texture", [](const AssetContainer& self) { return self.texture.Get(); },
          [](AssetContainer& self, engine::Texture* texture) { self.texture = texture; })
      .Property(
          "image", [](const AssetContainer& self) { return self.image.Get(); },
          [](AssetContainer& self, engine::ui::Image* image) { self.image = image; })
      .Property(
          "bSeted", [](const AssetContainer& self) { return self.bSeted; },
          [](AssetContainer& self, bool on) { self.bSeted = on; })
      .Property(
          "font", [](const AssetContainer& self) { return self.font.Get(); },
          [](AssetContainer& self, engine::text::FontAsset* font) { self.font = font; });
}

}  // namespace orvessa
