#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

class AbstractResourceLoader;

// One record of the asset cache: the loaded asset, when it was last asked for (real time since
// start-up), and the shared loader that produced it (none for an asset from an index bundle).
// The record owns one reference on that loader. A record whose asset no longer exists is stale.
class ResourceMgr::ResourceItem {
 public:
  // Stamps the current time.
  ResourceItem(engine::Object* asset, std::shared_ptr<AbstractResourceLoader> loader);

  void UpdateLastLoadTime();
  // Gives the loader reference back (once) and forgets the loader.
  void Release();
  // "Null" when the asset no longer exists, else the asset's name.
  std::string Name() const;
  void OnLost() {}

  // The asset, or null once it no longer exists.
  engine::Object* AbObject() const { return _abObject.Get(); }
  float LastLoadTime() const { return _lastLoadTime; }
  const std::shared_ptr<AbstractResourceLoader>& Loader() const { return _loader; }

 private:
  friend class ResourceMgr;

  engine::Ref<engine::Object> _abObject;
  float _lastLoadTime = 0.0f;
  std::shared_ptr<AbstractResourceLoader> _loader;
};

}  // namespace orvessa
