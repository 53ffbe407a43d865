#include "sprites/SpriteResourceMgr.h"

#include <memory>
#include <utility>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/PersistentHost.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

const engine::TypeInfo& SpriteResourceMgr::StaticType() {
  static const engine::TypeInfo type("SpriteResourceMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SpriteResourceMgr>(); });
  return type;
}

SpriteResourceMgr* SpriteResourceMgr::GetInstance() {
  if (!_instance && !_destroyed) {
    SpriteResourceMgr* manager = CreatePersistentHost<SpriteResourceMgr>("SpriteResourceMgr");
    if (manager) {
      manager->GetSceneObject()->SetHideFlags(engine::HideFlags::NeverSaved);
      _instance = engine::Ref<SpriteResourceMgr>(manager);
    }
  }
  return _instance.Get();
}

void SpriteResourceMgr::ResetStatics() {
  _instance = {};
  _destroyed = false;
}

void SpriteResourceMgr::OnQuit() {
  _quitting = true;
}

void SpriteResourceMgr::OnDestroy() {
  if (_instance.Get() == this) _destroyed = true;
}

void SpriteResourceMgr::PreloadAtlasAssetBundles(const std::string& atag) {
  _preloadingSet.insert(atag);
  if (AppDefine::AtlasLog > 1) {
    engine::Debug::Log(Format("== SpMgr [{0}|{1}]Preload Atlas request tag={2}\n",
                              engine::Time::FrameCount(), engine::Time::RealtimeSinceStartup(),
                              atag));
  }
  const std::string path = Format("atlas/{0}.spriteatlas", atag);
  if (AppDefine::UseUIRes) {
    ResourceMgr* cache = ResourceMgr::Instance();
    if (!cache) {
      Log::Error("SpriteResourceMgr: no asset cache to preload the atlas {0} from", atag);
      return;
    }
    engine::Object* loaded = cache->LoadObj(path);
    if (AppDefine::AtlasLog > 1) Log::Info("== Load Sprite end, tag:{0}  ok:{1}", atag, !!loaded);
    if (loaded) KeepPreloadedAtlas(atag, loaded);
    return;
  }
  // The atlas load is synchronous, so the callback runs inside this call; the manager is held
  // by a reference all the same, as the load may outlive it in principle.
  engine::Ref<SpriteResourceMgr> self(this);
  KResourceModule::LoadAtlasBundle(path, [self, atag](bool isOk, engine::Object* asset) {
    if (AppDefine::AtlasLog > 1) Log::Info("== Load Sprite end, tag:{0}  ok:{1}", atag, isOk);
    if (isOk && asset && self) self->KeepPreloadedAtlas(atag, asset);
  });
}

void SpriteResourceMgr::KeepPreloadedAtlas(const std::string& atag, engine::Object* loaded) {
  auto* atlas = dynamic_cast<engine::SpriteAtlas*>(loaded);
  if (!atlas) {
    engine::Debug::LogError(
        Format("Not found SpriteAtlas:{0} (the asset is a {1})", atag, loaded->TypeName()));
    return;
  }
  atlas->SetName(atag);
  _preloadAtlasMap[atag] = engine::Ref<engine::SpriteAtlas>(atlas);
}

void SpriteResourceMgr::ClearPreloadFlags() {
  _preloadingSet.clear();
}

void SpriteResourceMgr::LoadSpriteSheet(const std::string& tag, bool hold) {
  if (tag.empty()) return;
  std::shared_ptr<AssetFileLoader> loader =
      KResourceModule::LoadBundle(Format("atlas/{0}.png", tag), nullptr);
  if (!loader) return;
  engine::AssetBundle* bundle = loader->AssetBundle();
  if (!bundle) {
    engine::Debug::LogError(Format("Not found texture2d:{0}.\n", tag));
  } else {
    if (AppDefine::AtlasLog > 1) {
      engine::Debug::Log(Format("[{0}|{1}]Request SpriteSheet={2} path={3}\n",
                                engine::Time::FrameCount(), engine::Time::RealtimeSinceStartup(),
                                tag, loader->Url()));
    }
    if (hold) {
      for (engine::Sprite* sprite : bundle->LoadAllAssets<engine::Sprite>()) {
        if (sprite) AddSprite(sprite->GetName(), sprite);
      }
    }
  }
  loader->Release();
}

void SpriteResourceMgr::AddSprite(const std::string& name, engine::Sprite* value) {
  if (!value) {
    engine::Debug::LogWarning(
        Format("SpriteResourceMgr.AddSprite: no sprite given for the name {0}", name));
    return;
  }
  _spritesMap.try_emplace(name, value);
  if (name == DefaultResName) _defaultSprite = engine::Ref<engine::Sprite>(value);
  if (name == WattingResName) _wattingSprite = engine::Ref<engine::Sprite>(value);
}

int SpriteResourceMgr::GetSpritesCount() const {
  return static_cast<int>(_spritesMap.size());
}

}  // namespace orvessa
