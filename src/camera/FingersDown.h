#pragma once

#include <cstddef>

#include "platform/gestures/GestureLibrary.h"

namespace orvessa {

// The fingers on the screen now, as the gesture library counts them; none without a library.
inline std::size_t FingersDown() {
  engine::gestures::GestureLibrary* library = engine::gestures::GestureLibrary::Instance();
  return library ? library->TouchingFingers().size() : 0;
}

}  // namespace orvessa
