#pragma once

#include <memory>
#include <string>

#include "core/Internal.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/LoaderResult.h"

namespace orvessa {

// Loads every sprite of one sprite-sheet bundle (the path followed by the bundle extension),
// synchronously or asynchronously, through the shared bundle loader of that bundle, which it
// holds until it is disposed. It finishes with the sprites in load order (an asset of the
// bundle that is no sprite leaves an empty place), or with nothing when the bundle cannot be
// loaded or the loader was released before it finished. Shared per path like every asset
// loader; holders release it once. Main thread only.
class SpriteSheetLoader : public AssetFileLoader {
  ORVESSA_RESOURCE_LOADER(SpriteSheetLoader)

 public:
  // The shared loader of the sheet at `path`, one reference more; `callback` (when given)
  // receives (ok, sprites) once the loader finishes. A path that is not a safe relative asset
  // path is refused with a log line (null).
  static std::shared_ptr<SpriteSheetLoader> LoadSheet(const std::string& path,
                                                      const LoaderDelgate& callback,
                                                      LoaderMode loaderMode);

  // The loaded sprites, or none.
  ORVESSA_PROPERTY const LoaderResult::SharedSprites& SpriteArray() const { return sprites_; }

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void DoDispose() override;

 private:
  static engine::Routine SheetRoutine(std::shared_ptr<SpriteSheetLoader> self, LoaderMode mode);
  // Gives the bundle loader back and finishes with nothing.
  void FinishEmpty();

  LoaderResult::SharedSprites sprites_;
  // The file name of the sheet's bundle, for the log lines.
  std::string fileName_;
};

}  // namespace orvessa
