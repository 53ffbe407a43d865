#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

namespace orvessa {

// Deployment limits of downloaded pictures, applied once at start-up by the configuration
// code; tests apply their own. A picture's header may claim any size, and its pixels are held
// in memory several times over while a texture is made from them, so both the body and the
// picture's sides are capped. Main thread only.
struct ORVESSA_INTERNAL WebSpriteSettings : AppliedSettings<WebSpriteSettings> {
  static constexpr int32_t DefaultMaxPictureSide = 4096;
  // The largest side a deployment may allow.
  static constexpr int32_t MostPictureSide = 8192;
  static constexpr int64_t DefaultMaxPictureBytes = int64_t{16} << 20;

  // A picture wider or higher than this many pixels is refused before it is decoded.
  int32_t maxPictureSide = DefaultMaxPictureSide;
  // A body longer than this many bytes is refused as it arrives, before any decoding.
  int64_t maxPictureBytes = DefaultMaxPictureBytes;
};

}  // namespace orvessa
