#pragma once

// A reader marked as a value that takes a parameter: the lister refuses the header.

#include "core/Internal.h"

namespace orvessa {

class MarkedReader {
 public:
  ORVESSA_PROPERTY int Count(int from) const;
};

}  // namespace orvessa
