#pragma once

#include <functional>

#include "formations/EnumTexSheetAnimType.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The arguments of a march notification: an animation kind, a position or a direction, each
// with the callback the receiver calls with its outcome when done. Main thread only.
class TroopsItemNotifyEventArgs {
 public:
  using EndCallback = std::function<void(bool)>;

  TroopsItemNotifyEventArgs(EnumTexSheetAnimType animType, EndCallback endCallback);
  TroopsItemNotifyEventArgs(const engine::Vector3& position, EndCallback endCallback);
  TroopsItemNotifyEventArgs(float dire, EndCallback endCallback);

  EnumTexSheetAnimType animType = EnumTexSheetAnimType::Idle;
  engine::Vector3 position;
  // Degrees.
  float dire = 0.0f;
  EndCallback endCallback;
};

}  // namespace orvessa
