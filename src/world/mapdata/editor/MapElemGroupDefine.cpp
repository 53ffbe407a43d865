#include "world/mapdata/editor/MapElemGroupDefine.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapElemGroupDefine::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapElemGroupDefine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapElemGroupDefine>(); });
    info.AddField(engine::MakeField("randomSeed", &MapElemGroupDefine::randomSeed))
        .AddField(engine::MakeField("density", &MapElemGroupDefine::density))
        .AddField(engine::MakeField("rate", &MapElemGroupDefine::rate))
        .AddField(engine::MakeField("isSaveToTileDefine", &MapElemGroupDefine::isSaveToTileDefine));
    return info;
  }();
  return type;
}

namespace group_seed {

// The nearest integer, halves to even, as a 64-bit value; values beyond the 32-bit range are
// held at its ends, so the seed stays defined for any position.
int64_t NearestEven(float value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (rounded <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  if (rounded >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<int64_t>(rounded);
}

}  // namespace group_seed

void MapElemGroupDefine::GenerateRandomSeed() {
  const engine::Vector3 position = GetTransform()->Position();
  // The products wrap in 32 bits, as the authoring tools computed them.
  const auto x = static_cast<uint32_t>(group_seed::NearestEven(position.x) * 10007);
  const auto z = static_cast<uint32_t>(group_seed::NearestEven(position.z) * 36007);
  randomSeed = static_cast<int32_t>(x ^ z);
}

}  // namespace orvessa
