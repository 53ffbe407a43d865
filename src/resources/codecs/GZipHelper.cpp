/*
 * Packs and unpacks gzip data through the zlib wrappers; both Decompress forms run inside
 * Reported, so a CodecError is logged once and still reaches the caller.
 */
#include "resources/codecs/GZipHelper.h"

#include <array>

#include "core/codecs/CodecError.h"
#include "core/codecs/ZlibStream.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {
namespace {

constexpr size_t kReadChunk = 40960;

template <class Body>
Bytes Reported(Body body) {
  try {
    return body();
  } catch (const CodecError& error) {
    engine::Debug::LogWarning(std::string("gzip data refused: ") + error.what());
    throw;
  }
}

}  // namespace

Bytes GZipHelper::Compress(std::span<const uint8_t> bytes) {
  return Deflate(bytes, ZlibFormat::Gzip);
}

Bytes GZipHelper::Decompress(std::istream& stream) {
  return Reported([&] {
    ZlibInflater inflater(ZlibFormat::Gzip);
    std::array<char, kReadChunk> chunk;
    while (stream) {
      // The last read may fill only part of the chunk: 100,000 bytes arrive as 40,960, 40,960 and
      // 18,080, and that short read ends the loop.
      stream.read(chunk.data(), chunk.size());
      const auto got = static_cast<size_t>(stream.gcount());
      if (got == 0) break;
      inflater.Write(std::span(reinterpret_cast<const uint8_t*>(chunk.data()), got));
    }
    // Reaching the end of the input sets failbit too, so only badbit counts as an error.
    if (stream.bad()) throw CodecError("gzip: the stream could not be read");
    return inflater.Finish();
  });
}

Bytes GZipHelper::Decompress(std::span<const uint8_t> bytes) {
  return Reported([&] { return Inflate(bytes, ZlibFormat::Gzip); });
}

}  // namespace orvessa
