#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/app/Debug.h"

// Helpers shared by the fuzz targets.
namespace fuzz_support {

// Bad input is logged by the engine, one line per input: silenced, so libFuzzer's own report
// stays readable and the run is not slowed down by printing. ORVESSA_FUZZ_LOG=1 keeps the log,
// for looking at what the engine says about one saved input.
inline void SilenceEngineLog() {
  if (std::getenv("ORVESSA_FUZZ_LOG")) return;
  engine::Debug::SetSink([](engine::LogType, const std::string&) {});
  // Error lines also get a copy on standard output; libFuzzer reports on standard error. When
  // /dev/null cannot be opened, the copy just stays.
  std::FILE* discarded = std::freopen("/dev/null", "w", stdout);
  (void)discarded;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run (libFuzzer keeps the input) when a promise of the reader does not hold for
// this input, such as "a failed read leaves no object behind".
inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", promise);
  std::abort();
}

}  // namespace fuzz_support
