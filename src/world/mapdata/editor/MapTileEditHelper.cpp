/*
 * Describes the tile editing component to the engine, including the two text fields that hold its
 * tile id and folder.
 */
#include "world/mapdata/editor/MapTileEditHelper.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapTileEditHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapTileEditHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapTileEditHelper>(); });
    // The leading underscore is part of each registered name, as it is in Lua.
    info.AddField(engine::MakeField("_tileID", &MapTileEditHelper::_tileID))
        .AddField(engine::MakeField("_folder", &MapTileEditHelper::_folder));
    return info;
  }();
  return type;
}

}  // namespace orvessa
