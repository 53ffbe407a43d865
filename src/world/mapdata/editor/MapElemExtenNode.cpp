/*
 * Supplies the type information of MapElemExtenNode: its name, its Behaviour base, a factory and
 * its four fields.
 */
#include "world/mapdata/editor/MapElemExtenNode.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapElemExtenNode::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapElemExtenNode", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapElemExtenNode>(); });
    // The field names are plain text, so renaming a member in C++ does not change them.
    info.AddField(engine::MakeField("prefabName", &MapElemExtenNode::prefabName))
        .AddField(engine::MakeField("index", &MapElemExtenNode::index))
        .AddField(engine::MakeField("cfgID", &MapElemExtenNode::cfgID))
        .AddField(engine::MakeField("nodeType", &MapElemExtenNode::nodeType));
    return info;
  }();
  return type;
}

}  // namespace orvessa
