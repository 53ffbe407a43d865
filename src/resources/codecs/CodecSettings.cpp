/*
 * Keeps one process-wide settings object and a counter of how often it was replaced; since Current
 * returns a reference to that object, Apply also changes what earlier callers see.
 */
#include "resources/codecs/CodecSettings.h"

#include <atomic>
#include <utility>

namespace orvessa {
namespace {

CodecSettings& Stored() {
  static CodecSettings settings;
  return settings;
}

std::atomic<uint64_t>& AppliedCount() {
  static std::atomic<uint64_t> count{0};
  return count;
}

}  // namespace

const CodecSettings& CodecSettings::Current() {
  return Stored();
}

void CodecSettings::Apply(CodecSettings settings) {
  Stored() = std::move(settings);
  AppliedCount().fetch_add(1);
}

uint64_t CodecSettings::Generation() {
  return AppliedCount().load();
}

}  // namespace orvessa
