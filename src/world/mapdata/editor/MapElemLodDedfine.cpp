/*
 * Supplies the type information of MapElemLodDedfine, built once on first use and shared by later
 * callers.
 */
#include "world/mapdata/editor/MapElemLodDedfine.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapElemLodDedfine::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapElemLodDedfine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapElemLodDedfine>(); });
    // The texts repeat the member names letter for letter, "riveDirection" included.
    info.AddField(engine::MakeField("lodDefines", &MapElemLodDedfine::lodDefines))
        .AddField(engine::MakeField("riveDirection", &MapElemLodDedfine::riveDirection));
    return info;
  }();
  return type;
}

}  // namespace orvessa
