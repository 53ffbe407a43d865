/*
 * Exposes SpriteSleeperImage to Lua as a class of the same name, so that scripts can create one,
 * read its state and call its operations. RegisterSpriteSleeperImage is put on the shared binding
 * list by RegisterSpritesSubsystem and needs a Lua state to run. Writing SpriteName or AtlasTag
 * from a script stores the text and does nothing else; SetSprite is the call that also re-binds
 * the image.
 */
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "sprites/SpriteAtlasContainer.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/SpriteSleeperImage.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterSpriteSleeperImage(lua::LuaState& state) {
  using Sleeper = SpriteSleeperImage;
  lua::ClassBinder<Sleeper>(state, "SpriteSleeperImage")
      .Static("New", lua::ComponentConstructor<Sleeper>())
      .Property(
          "SpriteName", [](const Sleeper& sleeper) { return sleeper.SpriteName; },
          [](Sleeper& sleeper, const std::string& name) { sleeper.SpriteName = name; })
      .Property(
          "AtlasTag", [](const Sleeper& sleeper) { return sleeper.AtlasTag; },
          [](Sleeper& sleeper, const std::string& tag) { sleeper.AtlasTag = tag; })
      .Property("Container", &Sleeper::Container, &Sleeper::SetContainer)
      .Method("IsSleeping", &Sleeper::IsSleeping)
      .Method("IsInited", &Sleeper::IsInited)
      .Method("ConID", &Sleeper::ConID)
      .Method("Manager", &Sleeper::Manager)
      .Method("SetSprite", &Sleeper::SetSprite)
      .Method("SetNativeSize", &Sleeper::SetNativeSize)
      .Method("SetOnRequestEndCall",
              [](Sleeper& sleeper, const lua::LuaFunction& endCall) {
                // SetOnRequestEndCall takes a std::function, so the Lua function is turned into
                // one first; the sleeper may keep it after this call has returned.
                sleeper.SetOnRequestEndCall(lua::ToAction(endCall));
              })
      .Method("Sleep", &Sleeper::Sleep)
      .Method("Wake", &Sleeper::Wake)
      .Method("ForceWake", &Sleeper::ForceWake)
      .Method("RemoveContainer", &Sleeper::RemoveContainer)
      .Method("GetSpriteName", &Sleeper::GetSpriteName)
      .Method("IsLoadingAtlas", &Sleeper::IsLoadingAtlas);
}

}  // namespace orvessa
