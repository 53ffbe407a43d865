#include "core/helper/Helper.h"

#include "core/helper/InvariantNumbers.h"
#include "platform/engine/time/Time.h"

namespace orvessa {
std::string Helper::Tick() {
  std::string& buffer = sb_;
  buffer.clear();
  buffer += '[';
  buffer += std::to_string(engine::Time::FrameCount());
  buffer += '|';
  buffer += ToInvariant(engine::Time::RealtimeSinceStartup());
  buffer += ']';
  return buffer;
}

std::string Helper::Tick1() {
  std::string& buffer = sb_;
  buffer.clear();
  buffer += '[';
  buffer += std::to_string(engine::Time::FrameCount());
  buffer += ']';
  return buffer;
}

}  // namespace orvessa
