#pragma once

#include <cstdint>
#include <string>

namespace orvessa {

// A result record the update scripts may make and pass around: a result code (as the toolkit's
// codes) and a message. The toolkit's own flows never make one.
class TaskResult {
 public:
  int32_t resultCode = 0;
  std::string resultMsg;
};

}  // namespace orvessa
