#pragma once

#include <type_traits>

#include "marches/Tilod2item.h"
#include "platform/lua/SharedObject.h"

// A far-zoom symbol record crosses to the scripts as a shared object; the bindings that hand one
// out (the symbol manager, the creature base) see this declaration.
template <>
struct lua::SharedClass<orvessa::Tilod2item> : std::true_type {};
