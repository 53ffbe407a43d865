/*
 * Builds the engine's description of the component once, on the first call, and returns the same
 * object afterwards: its base type, a factory for new instances and the two list fields bound by
 * name.
 */
#include "resources/obb/ObbPreloadGroup.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& ObbPreloadGroup::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ObbPreloadGroup", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ObbPreloadGroup>(); });
    info.AddField(engine::MakeField("_preloads", &ObbPreloadGroup::_preloads))
        .AddField(engine::MakeField("_searchDir", &ObbPreloadGroup::_searchDir));
    return info;
  }();
  return type;
}

}  // namespace orvessa
