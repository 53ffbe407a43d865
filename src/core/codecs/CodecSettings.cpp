#include "core/codecs/CodecSettings.h"

#include <atomic>
#include <utility>

namespace orvessa {
namespace {

std::atomic<uint64_t>& AppliedCount() {
  static std::atomic<uint64_t> count{0};
  return count;
}

}  // namespace

void CodecSettings::Apply(CodecSettings settings) {
  AppliedSettings<CodecSettings>::Apply(std::move(settings));
  AppliedCount().fetch_add(1);
}

uint64_t CodecSettings::Generation() {
  return AppliedCount().load();
}

}  // namespace orvessa
