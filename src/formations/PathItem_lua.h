#pragma once

#include <type_traits>

#include "formations/PathItem.h"
#include "platform/lua/SharedObject.h"

// Route line records are objects the scripts hold (PathfindingMgr.Instance:GetPathItem(id)).
template <>
struct lua::SharedClass<orvessa::PathItem> : std::true_type {};
