/*
 * Gives the engine a run-time description of the obstacle component, through which its four object
 * fields can be reached by name.
 */
#include "world/mapdata/editor/MapElemObstacleNode.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapElemObstacleNode::StaticType() {
  // The lambda lets the description be filled while still mutable and then kept const; C++ runs it
  // once, even with concurrent first calls.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapElemObstacleNode", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapElemObstacleNode>(); });
    info.AddField(engine::MakeField("mainBody", &MapElemObstacleNode::mainBody))
        .AddField(engine::MakeField("walkable", &MapElemObstacleNode::walkable))
        .AddField(engine::MakeField("unwalkables", &MapElemObstacleNode::unwalkables))
        .AddField(engine::MakeField("noCityObs", &MapElemObstacleNode::noCityObs));
    return info;
  }();
  return type;
}

}  // namespace orvessa
