#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Names the calling thread. The whole name is kept for CurrentThreadName; the operating
// system, which holds at most 15 bytes of a name, gets its first 15 bytes (what debuggers,
// `top -H` and /proc/<pid>/task/<tid>/comm show).
void SetCurrentThreadName(std::string_view name);

// The name the calling thread gave itself through SetCurrentThreadName; empty for a thread
// that gave none.
const std::string& CurrentThreadName();

// How many bytes of a name the operating system keeps.
inline constexpr std::size_t SystemThreadNameBytes = 15;

}  // namespace engine
