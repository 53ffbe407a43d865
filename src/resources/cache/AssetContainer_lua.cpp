#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/AssetContainer.h"

namespace orvessa {

// container.materiall, container.texture, container.font (the held assets), container.image
// (the image found on enable), container.bSeted.
void RegisterAssetContainer(lua::LuaState& state) {
  using Container = AssetContainer;
  lua::ClassBinder<Container>(state, "AssetContainer")
      .Property(
          "materiall", [](Container& self) { return self.materiall.Get(); },
          [](Container& self, engine::Material* material) { self.materiall = material; })
      .Property(
          "texture", [](Container& self) { return self.texture.Get(); },
          [](Container& self, engine::Texture* texture) { self.texture = texture; })
      .Property(
          "image", [](Container& self) { return self.image.Get(); },
          [](Container& self, engine::ui::Image* image) { self.image = image; })
      .Property(
          "bSeted", [](Container& self) { return self.bSeted; },
          [](Container& self, bool seted) { self.bSeted = seted; })
      .Property(
          "font", [](Container& self) { return self.font.Get(); },
          [](Container& self, engine::Font* font) { self.font = font; });
}

}  // namespace orvessa
