/*
 * Builds the type description of the template maker, tying its name, base, factory and two fields
 * together in one shared object.
 */
#include "world/mapdata/editor/MapElemPrefabMaker.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapElemPrefabMaker::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapElemPrefabMaker", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapElemPrefabMaker>(); });
    // The spelling "chooice" is the field's registered name, and the Lua binding uses the same
    // one.
    info.AddField(engine::MakeField("chooice", &MapElemPrefabMaker::chooice))
        .AddField(engine::MakeField("outputFolder", &MapElemPrefabMaker::outputFolder));
    return info;
  }();
  return type;
}

}  // namespace orvessa
