/*
 * Reads event parameters by index and recovers the list from an engine message.
 */
#include "core/lua/EventArgs.h"

#include <variant>

namespace orvessa {

const lua::Value& EventArgs::At(size_t index) const {
  // Static, so the reference returned past the end stays valid.
  static const lua::Value nil;
  return index < params_.size() ? params_[index] : nil;
}

const EventArgs* EventArgs::From(const engine::MessageArg& arg) {
  const auto* object = std::get_if<engine::Ref<engine::Object>>(&arg);
  return object ? dynamic_cast<const EventArgs*>(object->Get()) : nullptr;
}

}  // namespace orvessa
