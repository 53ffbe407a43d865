#pragma once

#include <cstdint>

#include "core/codecs/CodecSettings.h"

namespace fuzz_support {

// The decoders' output limit of the codec targets: small, so that inputs claiming or inflating
// to large sizes are refused quickly instead of decoded.
inline constexpr uint64_t kDecodedLimit = uint64_t{4} << 20;

inline void LimitDecodedBytes() {
  orvessa::CodecSettings settings;
  settings.maxDecodedBytes = kDecodedLimit;
  orvessa::CodecSettings::Apply(settings);
}

}  // namespace fuzz_support
