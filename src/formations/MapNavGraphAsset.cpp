/*
 * Describes the component to the engine, building the type record once on the first call, with
 * Behaviour as its base and GraphData as its field.
 */
#include "formations/MapNavGraphAsset.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapNavGraphAsset::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapNavGraphAsset", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapNavGraphAsset>(); });
    info.AddField(engine::MakeField("GraphData", &MapNavGraphAsset::GraphData));
    return info;
  }();
  return type;
}

}  // namespace orvessa
