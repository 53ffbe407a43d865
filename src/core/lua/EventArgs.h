#pragma once

#include <cstddef>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/MessageArg.h"
#include "platform/engine/core/Object.h"
#include "platform/lua/Value.h"

namespace orvessa {

// The parameters of one script event as an internal listener receives them. The toolkit
// delivers the event to the listener's scene object as a message whose single argument is a
// reference to this list; the list lives only for that delivery, so a listener copies what
// it wants to keep.
class ORVESSA_INTERNAL EventArgs : public engine::Object {
 public:
  explicit EventArgs(std::vector<lua::Value> params) : params_(std::move(params)) {}

  const char* TypeName() const override { return "EventArgs"; }

  const std::vector<lua::Value>& Params() const { return params_; }
  size_t Count() const { return params_.size(); }
  // The parameter at `index` (from 0); nil past the end.
  const lua::Value& At(size_t index) const;

  // The list a message argument refers to; null when the argument carries no event list.
  static const EventArgs* From(const engine::MessageArg& arg);

 private:
  std::vector<lua::Value> params_;
};

}  // namespace orvessa
