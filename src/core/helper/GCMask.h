#pragma once

#include <cstdint>

namespace orvessa {

// The stages of Helper.DoGC's staged collection, as flags.
enum class GCMask : uint32_t {
  LuaGC = 1,
  HeapGC = 2,
  ResourceGC = 4,
  LoaderGC = 8,
  Full = 15,
  Small = 8,
};

constexpr bool HasStage(GCMask mask, GCMask stage) {
  return (static_cast<uint32_t>(mask) & static_cast<uint32_t>(stage)) != 0;
}

}  // namespace orvessa
