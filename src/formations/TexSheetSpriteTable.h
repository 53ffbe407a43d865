#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"

namespace orvessa {

// The frames of one animation kind, in playing order.
using TexSheetFrameList = std::vector<engine::Ref<engine::Sprite>>;
// Animation kind (EnumTexSheetAnimType number) -> its frames.
using TexSheetKindMap = std::map<int32_t, TexSheetFrameList>;
// A sprite table: orientation (EnumTexOrientation degrees) -> its kinds. A mirrored
// orientation holds the same kind map object as the orientation it mirrors. Tables are built
// by their owner (a unit definition, the sheet pool) and only read by the units that play them.
using TexSheetSpriteTable = std::map<int32_t, std::shared_ptr<const TexSheetKindMap>>;

}  // namespace orvessa
