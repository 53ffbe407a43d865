#pragma once

namespace orvessa {

// Something a CWaitCo::Wait routine waits for, while it reports ShouldWait.
class IWaitable {
 public:
  virtual ~IWaitable() = default;
  virtual bool ShouldWait() const = 0;
};

}  // namespace orvessa
