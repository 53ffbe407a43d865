#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orvessa {

// A byte array as the codecs and the script loader pass it around.
using Bytes = std::vector<uint8_t>;

// A byte array shared between its holders. The Try... codecs take and return this form so that
// data they leave alone comes back as the very same array, without a copy.
using SharedBytes = std::shared_ptr<const Bytes>;

}  // namespace orvessa
