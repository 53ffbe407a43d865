#pragma once

namespace orvessa {

// The framework's version.
struct LarkspanInfo {
  static constexpr const char* Version = "0.11.*";
};

}  // namespace orvessa
