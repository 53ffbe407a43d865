/*
 * Turns one sprite-sheet bundle into a shared list of sprites. LoadSheet obtains the loader, Init
 * starts a coroutine, and the coroutine waits for the bundle, gathers the sprites and reports the
 * result. Each way out of the coroutine calls OnFinish once, either with the list or through an
 * empty finish. The loader can be released while the coroutine is suspended, so disposal is tested
 * again before a result is stored.
 */
#include "sprites/SpriteSheetLoader.h"

#include <any>
#include <array>
#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/BundleAssetNames.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/SafeAssetName.h"

namespace orvessa {

std::shared_ptr<SpriteSheetLoader> SpriteSheetLoader::LoadSheet(const std::string& path,
                                                                const LoaderDelgate& callback,
                                                                LoaderMode loaderMode) {
  // A refused path returns before a loader is asked for, so the callback is not called and the
  // caller must be ready for null.
  if (!IsSafeAssetPath(path, "SpriteSheetLoader.LoadSheet")) return nullptr;
  // The mode travels as the first untyped argument. Init reads index 0 as the same type, so the
  // two must change together.
  const std::array<std::any, 1> args{loaderMode};
  BundleUrlScratch url;
  return AutoNew<SpriteSheetLoader>(url.Of(path), callback, false, args);
}

void SpriteSheetLoader::Init(const std::string& url, LoaderInitArgs args) {
  BaseInit(url, args);
  // Falls back to asynchronous loading when no mode was passed.
  const LoaderMode mode = InitArg<LoaderMode>(args, 0, LoaderMode::Async);
  // The coroutine owns a shared pointer to the loader, so the object lives until the coroutine
  // ends even if all holders let go earlier.
  KResourceModule::StartLoaderRoutine(
      SheetRoutine(std::static_pointer_cast<SpriteSheetLoader>(shared_from_this()), mode));
}

void SpriteSheetLoader::FinishEmpty() {
  if (bundleLoader_) {
    // Moved out first, so the member is already null while Release runs and this function cannot
    // give the same bundle loader back twice.
    std::shared_ptr<AssetBundleLoader> held = std::move(bundleLoader_);
    held->Release();
  }
  OnFinish(nullptr);
}

engine::Routine SpriteSheetLoader::SheetRoutine(std::shared_ptr<SpriteSheetLoader> self,
                                                LoaderMode mode) {
  if (self->IsReadyDisposed()) {
    self->OnFinish(nullptr);
    co_return;
  }
  const std::string path = self->Url();
  const size_t slash = path.find_last_of('/');
  // "ui/icons/common" gives "common"; a path without a slash is used whole.
  self->fileName_ = slash == std::string::npos ? path : path.substr(slash + 1);
  self->bundleLoader_ = AssetBundleLoader::Load(path, {}, mode);
  while (!self->bundleLoader_->IsCompleted()) {
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
    // Tested right after each resume, before the bundle loader is looked at again.
    if (self->IsReadyDisposed()) {
      self->FinishEmpty();
      co_return;
    }
  }
  if (self->bundleLoader_->IsError()) {
    engine::Debug::LogError(
        Format("[{0}][SpriteSheetLoader]Load Failed, {1}\n", engine::Time::FrameCount(), path));
    self->FinishEmpty();
    co_return;
  }
  engine::AssetBundle* bundle = self->bundleLoader_->Bundle();
  if (!bundle) {
    Log::Error("[SpriteSheetLoader]The downloaded bundle is missing: {0}", path);
    self->FinishEmpty();
    co_return;
  }

  auto sprites = std::make_shared<std::vector<engine::Ref<engine::Sprite>>>();
  if (mode == LoaderMode::Sync) {
    for (engine::Sprite* sprite : bundle->LoadAllAssets<engine::Sprite>()) {
      sprites->emplace_back(sprite);
    }
    if (AppDefine::AtlasLog > 1) {
      engine::Debug::Log(
          Format("[{0}] A# LoadSpriteSheet {1}\n", engine::Time::FrameCount(), self->fileName_));
    }
  } else {
    // All requests are started before the first wait, so they can load side by side. Results are
    // read in a separate pass in the order of the asset names, so the list does not depend on
    // which request finishes first.
    std::vector<std::shared_ptr<engine::AssetBundleRequest>> requests;
    for (const std::string& assetPath : bundle->GetAllAssetNames()) {
      requests.push_back(bundle->LoadAssetAsync(assetPath));
    }
    for (const std::shared_ptr<engine::AssetBundleRequest>& request : requests) {
      // These waits do not look at disposal; the single test after both branches covers them.
      while (!request->IsDone()) {
        auto wait = engine::Yield::NextFrame();
        co_yield std::move(wait);
      }
    }
    for (const std::shared_ptr<engine::AssetBundleRequest>& request : requests) {
      engine::Object* asset = request->Asset();
      if (asset) engine::Debug::Log(Format("-- {0}\n", asset->GetName()));
      // The cast gives null for a missing asset or one of another type, and the null is kept:
      // sprite, texture, sprite gives three places with the middle one empty.
      sprites->emplace_back(dynamic_cast<engine::Sprite*>(asset));
    }
    if (AppDefine::AtlasLog > 1) {
      engine::Debug::Log(Format("--[{0}] LoadSpriteAsync finished {1} {2}\n",
                                engine::Time::FrameCount(), self->fileName_, sprites->size()));
    }
  }
  // Released while the sprites loaded: nobody waits for them.
  if (self->IsReadyDisposed()) {
    self->FinishEmpty();
    co_return;
  }
  // Stored before finishing, so a callback that reads SpriteArray already finds the list. The
  // result shares the same vector.
  self->sprites_ = sprites;
  self->OnFinish(LoaderResult::SharedSprites(sprites));
}

void SpriteSheetLoader::DoDispose() {
  if (AppDefine::AtlasLog > 1) {
    engine::Debug::Log(
        Format("--[{0}] SpriteSheet DoDispose {1}\n", engine::Time::FrameCount(), fileName_));
  }
  AssetFileLoader::DoDispose();
  // Drops only this loader's share of the list; whoever kept the result still has the vector.
  sprites_.reset();
}

}  // namespace orvessa
