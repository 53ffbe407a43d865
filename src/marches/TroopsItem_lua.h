#pragma once

#include <memory>
#include <type_traits>

#include "marches/TroopsItem.h"
#include "platform/lua/SharedObject.h"
#include "world/objects/ProceduralScriptFamily.h"

// A march crosses to the scripts as a streamed object of its own class (with the creature's
// and the element's members); the bindings that hand one out see this declaration.
template <>
struct lua::SharedClass<orvessa::TroopsItem> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::TroopsItem>>
    : orvessa::ProceduralFamilyStack<orvessa::TroopsItem> {};
