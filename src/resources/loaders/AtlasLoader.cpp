/*
 * Loads one sprite atlas out of its bundle with a coroutine of its own. LoadAtlas passes just the
 * mode; Init goes through BaseInit, so the parent's LoadRoutine never starts, and then runs
 * AtlasRoutine. The bundle loader is a local of that routine and not the inherited bundleLoader_,
 * so DoDispose does not see it and each exit after it is opened has to release it.
 */
#include "resources/loaders/AtlasLoader.h"

#include <any>
#include <array>
#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/BundleAssetNames.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

std::shared_ptr<AtlasLoader> AtlasLoader::LoadAtlas(const std::string& path,
                                                    const AssetFileBridgeDelegate& callback,
                                                    LoaderMode mode) {
  const std::array<std::any, 1> args{mode};
  BundleUrlScratch url;
  return AutoNew<AtlasLoader>(url.Of(path), BridgeToAssetCallback(callback), false, args);
}

void AtlasLoader::Init(const std::string& url, LoaderInitArgs args) {
  BaseInit(url, args);
  const LoaderMode mode = InitArg<LoaderMode>(args, 0, LoaderMode::Async);
  KResourceModule::StartLoaderRoutine(
      AtlasRoutine(std::static_pointer_cast<AtlasLoader>(shared_from_this()), mode));
}

engine::Routine AtlasLoader::AtlasRoutine(std::shared_ptr<AtlasLoader> self, LoaderMode mode) {
  // A loader released before its routine starts finishes here, while no bundle loader is open yet
  // and nothing has to be given back.
  if (self->IsReadyDisposed()) {
    self->OnFinish(nullptr);
    co_return;
  }
  const std::string path = self->Url();
  std::shared_ptr<AssetBundleLoader> bundleLoader = AssetBundleLoader::Load(path, {}, mode);
  while (!bundleLoader->IsCompleted()) {
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
    if (self->IsReadyDisposed()) {
      bundleLoader->Release();
      self->OnFinish(nullptr);
      co_return;
    }
  }
  if (bundleLoader->IsError() || bundleLoader->IsReadyDisposed()) {
    Log::Error("[AssetFileLoader]Load BundleLoader Failed(Error) when Finished: {0}", path);
    bundleLoader->Release();
    self->OnFinish(nullptr);
    co_return;
  }
  engine::AssetBundle* bundle = bundleLoader->Bundle();
  // A bundle loader can complete without an error or a release and still hold no bundle, so this
  // case has its own message.
  if (!bundle) {
    Log::Error("WWW.assetBundle is NULL: {0}", path);
    bundleLoader->Release();
    self->OnFinish(nullptr);
    co_return;
  }
  const std::string assetName = BundleAssetNames::AssetNameOf(path);

  // Held in a Ref and tested again for each sprite, because the loop below yields and the atlas
  // may be gone when it resumes.
  engine::Ref<engine::SpriteAtlas> atlas;
  // A synchronous load takes the atlas as it comes, without the per-sprite bind check of the other
  // branch.
  if (mode == LoaderMode::Sync) {
    engine::Object* asset = bundle->LoadAsset(assetName);
    // An object of another type turns into null here and the load finishes without an atlas. The
    // message is limited to that case; a missing asset passes without one.
    atlas = dynamic_cast<engine::SpriteAtlas*>(asset);
    if (asset && !atlas) Log::Error("[AtlasLoader]Not a sprite atlas: {0}", path);
  } else {
    const std::shared_ptr<engine::AssetBundleRequest> request = bundle->LoadAssetAsync(assetName);
    auto wait = engine::Yield::Until(request);
    co_yield std::move(wait);
    engine::Object* asset = request->Asset();
    atlas = dynamic_cast<engine::SpriteAtlas*>(asset);
    if (asset && !atlas) Log::Error("[AtlasLoader]Not a sprite atlas: {0}", path);
    if (atlas) {
      // The sprites handed out here are copies of our own, destroyed once checked.
      std::vector<engine::Ref<engine::Sprite>> sprites;
      for (engine::Sprite* sprite : atlas->GetSprites()) sprites.emplace_back(sprite);
      const std::string tag = atlas->GetTag();
      for (const engine::Ref<engine::Sprite>& sprite : sprites) {
        if (!atlas || !sprite || atlas->CanBindTo(sprite.Get())) continue;
        if (AppDefine::AtlasLog > 1) {
          Log::Info("--- {0} Not Bind To sprite {1} {2}", engine::Time::FrameCount(), tag,
                    sprite->GetName());
        }
        auto endOfFrame = engine::Yield::EndOfFrame();
        co_yield std::move(endOfFrame);
      }
      // The copies are destroyed in a pass of their own, as the loop above still reads them
      // between its waits.
      for (const engine::Ref<engine::Sprite>& sprite : sprites) {
        if (sprite) engine::DestroyImmediate(sprite.Get());
      }
      if (AppDefine::AtlasLog > 1) {
        Log::Info("--- {0} Bind To sprite finished {1}", engine::Time::FrameCount(), tag);
      }
    }
  }
  // Finishing comes before the release, so callbacks receive the atlas while its bundle is still
  // held.
  self->OnFinish(atlas.Get());
  bundleLoader->Release();
}

}  // namespace orvessa
