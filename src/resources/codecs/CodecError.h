#pragma once

#include <stdexcept>

namespace orvessa {

// Data a codec cannot decode: damaged, truncated, or larger than the configured limit. Raised
// to the caller after every stream and buffer of the codec has been released.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Data that does not decipher with the configured key, or a key that cannot be used.
class CryptographicError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvessa
