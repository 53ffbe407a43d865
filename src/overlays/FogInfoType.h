#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvessa {

// The kind of a fog load from the game server; the values are shared with the scripts.
enum class FogInfoType : int32_t {
  Locked = 1,
  Unlocked = 2,
  Addunlocked = 3,
  Allunlocked = 4,
  KindAndMailunlocked = 5,
  Processunlocked = 6,
  BitFoxIdx = 7,
};

// The enumerator's name, or none for a number outside the kinds.
std::optional<std::string_view> FogInfoTypeName(int32_t kind);

}  // namespace orvessa
