#pragma once

#include <memory>
#include <type_traits>

#include "overlays/RotateRect.h"
#include "platform/lua/SharedObject.h"

template <>
struct lua::SharedClass<orvessa::RotateRect> : std::true_type {};

namespace orvessa {

// A copy of `rect` as scripts hold it.
std::shared_ptr<RotateRect> SharedRotateRect(const RotateRect& rect);

}  // namespace orvessa
