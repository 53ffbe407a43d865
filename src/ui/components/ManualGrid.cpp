/*
 * Describes ManualGrid to the engine: its base type, a factory and the two vector fields that
 * scene data can fill.
 */
#include "ui/components/ManualGrid.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& ManualGrid::StaticType() {
  // Built on the first call; later calls return the same object.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ManualGrid", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ManualGrid>(); });
    info.AddField(engine::MakeField("_gridSize", &ManualGrid::_gridSize))
        .AddField(engine::MakeField("_cellSize", &ManualGrid::_cellSize));
    return info;
  }();
  return type;
}

}  // namespace orvessa
