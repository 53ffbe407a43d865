#include "core/helper/Helper.h"

#include "core/helper/InvariantNumbers.h"
#include "platform/engine/time/Time.h"

namespace orvessa {
namespace {

// One buffer shared by both prefixes, reused from call to call (main thread only).
std::string& TickBuffer() {
  static std::string buffer;
  return buffer;
}

}  // namespace

std::string Helper::Tick() {
  std::string& buffer = TickBuffer();
  buffer.clear();
  buffer += '[';
  buffer += std::to_string(engine::Time::FrameCount());
  buffer += '|';
  buffer += ToInvariant(engine::Time::RealtimeSinceStartup());
  buffer += ']';
  return buffer;
}

std::string Helper::Tick1() {
  std::string& buffer = TickBuffer();
  buffer.clear();
  buffer += '[';
  buffer += std::to_string(engine::Time::FrameCount());
  buffer += ']';
  return buffer;
}

}  // namespace orvessa
