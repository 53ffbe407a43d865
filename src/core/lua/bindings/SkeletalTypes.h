#pragma once

#include <memory>
#include <type_traits>

#include "platform/lua/LuaFunction.h"
#include "platform/lua/SharedObject.h"
#include "platform/lua/Value.h"
#include "platform/skeletal/TrackEntry.h"

// Track entries cross to the scripts as shared objects ("TrackEntry").
template <>
struct lua::SharedClass<engine::skeletal::TrackEntry> : std::true_type {};

namespace orvessa {

// The entry as a value the function can be called with, made in the function's own state; nil
// for no entry or when that state is gone (the call is then refused by the handle itself).
lua::Value TrackEntryValue(const lua::LuaFunction& function,
                           const std::shared_ptr<engine::skeletal::TrackEntry>& entry);

}  // namespace orvessa
