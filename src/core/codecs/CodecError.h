#pragma once

#include <stdexcept>

#include "core/Internal.h"

namespace orvessa {

// Data a codec cannot decode: damaged, truncated, or larger than the configured limit. Raised
// to the caller after every stream and buffer of the codec has been released.
class ORVESSA_INTERNAL CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Data that does not decipher with the configured key, or a key that cannot be used.
class ORVESSA_INTERNAL CryptographicError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvessa
