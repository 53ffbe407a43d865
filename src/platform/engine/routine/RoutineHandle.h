#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Names one routine started on a RoutineScheduler. Ids are never reused, so a handle of a
// routine that ended or was stopped stays safe to ask about; id 0 is "no routine".
struct RoutineHandle {
  uint64_t id = 0;

  bool IsNone() const { return id == 0; }
  explicit operator bool() const { return id != 0; }
  auto operator<=>(const RoutineHandle&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::RoutineHandle> {
  size_t operator()(const engine::RoutineHandle& handle) const noexcept {
    return std::hash<uint64_t>{}(handle.id);
  }
};
