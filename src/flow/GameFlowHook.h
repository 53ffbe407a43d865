#pragma once

#include <functional>

#include "core/Internal.h"
#include "core/entry/FlowHook.h"

namespace orvessa {

// The flows' side of the hook: each request goes to the Game component that is the entry.
class ORVESSA_INTERNAL GameFlowHook : public FlowHook {
 public:
  bool Quit() override;
  bool SetPlayMode(GameMode mode) override;
  bool TopFadeInOut(bool isFadeIn, float duration, bool hold,
                    std::function<void()> endcall) override;
  bool StartReconnect() override;
  bool StartReconnectGate() override;
};

}  // namespace orvessa
