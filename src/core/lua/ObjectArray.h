#pragma once

#include <any>
#include <vector>

namespace orvessa {

// An array of values of any type, read by position: the arguments of an internal event or of
// a named hook. Each reader knows what its position holds (std::any_cast).
using ObjectArray = std::vector<std::any>;

}  // namespace orvessa
