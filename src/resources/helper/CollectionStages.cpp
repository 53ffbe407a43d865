/*
 * Hooks resource clean-up into the staged collection: one stage asks the asset cache, if it
 * exists, for a quick collection, the other runs the loaders' time-limited disposal pass.
 */
#include "resources/helper/CollectionStages.h"

#include "core/helper/CollectionStages.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

void InstallResourceCollectionStages() {
  SetCollectionStage(GCMask::ResourceGC, [] {
    if (ResourceMgr* cache = ResourceMgr::Instance()) cache->QuickCollectResouce();
  });
  SetCollectionStage(GCMask::LoaderGC, [] { AbstractResourceLoader::CheckGcCollect(); });
}

}  // namespace orvessa
