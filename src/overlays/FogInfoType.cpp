/*
 * Turns a fog load's number into its name.
 */
#include "overlays/FogInfoType.h"

#include <array>

namespace orvessa {

std::optional<std::string_view> FogInfoTypeName(int32_t kind) {
  static constexpr std::array<std::string_view, 7> kNames = {
      "Locked",          "Unlocked", "Addunlocked", "Allunlocked", "KindAndMailunlocked",
      "Processunlocked", "BitFoxIdx"};
  if (kind < 1 || kind > static_cast<int32_t>(kNames.size())) return std::nullopt;
  // Kinds start at 1, so kind 3 reads entry 2, "Addunlocked"; the table must keep the enum's
  // order.
  return kNames[static_cast<size_t>(kind - 1)];
}

}  // namespace orvessa
