/*
 * Makes SpriteAtlasContainer usable from Lua: its constructor, the lookup and description helpers,
 * the IsRefOnDestroy switch, and the calls that set up or remove sleepers. A script that loads an
 * object into a window finds the container with GetContainer and passes the object to
 * SetupImageSleeper.
 */
#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "sprites/SpriteAtlasContainer.h"
#include "sprites/SpriteSleeperImage.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterSpriteAtlasContainer(lua::LuaState& state) {
  using Container = SpriteAtlasContainer;
  // GetContainer is bound under one name with two forms, an image or a transform; each lambda's
  // parameter type picks the matching C++ overload.
  lua::ClassBinder<Container>(state, "SpriteAtlasContainer")
      .Static("New", lua::ComponentConstructor<Container>())
      .Static(
          "GetContainer", [](engine::ui::Image* image) { return Container::GetContainer(image); },
          [](engine::Transform* trans) { return Container::GetContainer(trans); })
      .Static("GetSpriteInfo", [](engine::Sprite* sp) { return Container::GetSpriteInfo(sp); })
      .Property("IsRefOnDestroy", &Container::IsRefOnDestroy, &Container::SetIsRefOnDestroy)
      .Method("OnInit", &Container::OnInit)
      .Method("AddSleeper", &Container::AddSleeper)
      .Method("RemoveSleeper", &Container::RemoveSleeper)
      .Method("SetupImageSleeper", &Container::SetupImageSleeper)
      .Method("UnSetupImageSleeper", &Container::UnSetupImageSleeper);
}

}  // namespace orvessa
