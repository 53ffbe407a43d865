// The asset cache's record.

#include <utility>

#include "platform/engine/time/Time.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

// Keeps a loaded asset's record: the time is stamped at creation and again on request, and the
// loader reference is held until Release.
ResourceMgr::ResourceItem::ResourceItem(engine::Object* asset,
                                        std::shared_ptr<AbstractResourceLoader> loader)
    : _abObject(asset),
      _lastLoadTime(engine::Time::RealtimeSinceStartup()),
      _loader(std::move(loader)) {}

void ResourceMgr::ResourceItem::UpdateLastLoadTime() {
  _lastLoadTime = engine::Time::RealtimeSinceStartup();
}

void ResourceMgr::ResourceItem::Release() {
  // Moved out before the call, so a second Release, even one made from within the loader's, finds
  // no loader and gives nothing back twice.
  std::shared_ptr<AbstractResourceLoader> loader = std::move(_loader);
  _loader.reset();
  if (loader) loader->Release();
}

std::string ResourceMgr::ResourceItem::Name() const {
  const engine::Object* asset = _abObject.Get();
  return asset ? asset->GetName() : std::string("Null");
}

}  // namespace orvessa
