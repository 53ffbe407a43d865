#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/Internal.h"
#include "core/helper/ByteArray.h"

namespace orvessa {

// The two wrappings of deflate data the system reads and writes.
enum class ORVESSA_INTERNAL ZlibFormat {
  Zlib,  // RFC 1950: two-byte header, Adler-32 trailer
  Gzip,  // RFC 1952: one or more members, CRC-32 and size trailer
};

// Deflates the bytes at zlib's default level into one stream (one member for gzip).
Bytes Deflate(std::span<const uint8_t> bytes, ZlibFormat format);

// Inflates data given in pieces. The output grows as needed and never beyond
// CodecSettings::maxDecodedBytes; damaged data, more output than that, or data that ends
// before its stream does raise CodecError (the message says which; nothing is logged here).
// For zlib, bytes after the end of the stream are ignored; gzip data is read member after
// member to its end. Each inflater owns its buffers, so separate threads may inflate at once.
class ORVESSA_INTERNAL ZlibInflater {
 public:
  explicit ZlibInflater(ZlibFormat format);
  ~ZlibInflater();
  ZlibInflater(const ZlibInflater&) = delete;
  ZlibInflater& operator=(const ZlibInflater&) = delete;

  void Write(std::span<const uint8_t> input);
  // After the last Write: the whole output, or CodecError when the data stopped early.
  Bytes Finish();

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};

// The whole of one piece of data through ZlibInflater.
Bytes Inflate(std::span<const uint8_t> bytes, ZlibFormat format);

}  // namespace orvessa
