#include <string>

#include "platform/lua/Lua.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

// SpriteResourceMgr.Instance() (made on first use; nil once destroyed) carries the preload
// calls: mgr:PreloadAtlasAssetBundles(tag), mgr:LoadSpriteSheet(tag, hold),
// mgr:ClearPreloadFlags(), and the loose sprites: mgr:AddSprite(name, sprite),
// mgr:GetSpritesCount(), mgr.DefaultSprite, mgr.WattingSprite, mgr.IsQuitting.
void RegisterSpriteResourceMgr(lua::LuaState& state) {
  using Mgr = SpriteResourceMgr;
  lua::ClassBinder<Mgr>(state, "SpriteResourceMgr")
      .Static("Instance", &Mgr::Instance)
      .Static("GetInstance", &Mgr::GetInstance)
      .Static("ResetStatics", &Mgr::ResetStatics)
      .StaticField("ClonePostfix", [] { return std::string(Mgr::ClonePostfix); })
      .StaticField("DefaultResName", [] { return std::string(Mgr::DefaultResName); })
      .StaticField("WattingResName", [] { return std::string(Mgr::WattingResName); })
      .Property("IsQuitting", &Mgr::IsQuitting)
      .Property("DefaultSprite", &Mgr::DefaultSprite)
      .Property("WattingSprite", &Mgr::WattingSprite)
      .Method("PreloadAtlasAssetBundles", &Mgr::PreloadAtlasAssetBundles)
      .Method("ClearPreloadFlags", &Mgr::ClearPreloadFlags)
      .Method("LoadSpriteSheet", &Mgr::LoadSpriteSheet)
      .Method("AddSprite", &Mgr::AddSprite)
      .Method("GetSpritesCount", &Mgr::GetSpritesCount);
}

}  // namespace orvessa
