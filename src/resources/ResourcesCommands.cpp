#include <string>

#include "core/helper/CommandParameters.h"
#include "core/helper/ScriptCommands.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

namespace {

// The asset cache's commands: nothing to read, the cache must be there.
template <class Action>
ScriptCommand OnResourceMgr(Action action) {
  return {CommandParamKind::None, [action](const std::string& name, const CommandParameters&) {
            ResourceMgr* cache = ResourceMgr::Instance();
            if (!cache) {
              ReportMissingService(name, "ResourceMgr");
              return;
            }
            action(*cache);
          }};
}

}  // namespace

// The asset cache's load recording and loader release.
void RegisterResourcesCommands() {
  ConfigRegistrar("resources")
      .Command("BundleProfileBegin",
               OnResourceMgr([](ResourceMgr& cache) { cache.SetEnableLoadRecorde(true); }))
      .Command("BundleProfileEnd",
               OnResourceMgr([](ResourceMgr& cache) { cache.SetEnableLoadRecorde(false); }))
      .Command("ForceReleseLoader",
               OnResourceMgr([](ResourceMgr& cache) { cache.ForceReleseLoader(); }));
}

}  // namespace orvessa
