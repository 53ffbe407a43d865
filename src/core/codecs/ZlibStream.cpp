#include "core/codecs/ZlibStream.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/codecs/CodecError.h"
#include "core/codecs/CodecSettings.h"

namespace orvessa {
namespace {

constexpr int kZlibWindowBits = 15;
constexpr int kGzipWindowBits = 15 + 16;
// The least first output block, before the output doubles as it fills; the first block is four
// times the input when that is more. Small: a message body of a few hundred bytes inflates
// into a block of its own size's order, not into a large block that has to be cleared first.
constexpr size_t kFirstOutputBlock = size_t{1} << 10;

int WindowBits(ZlibFormat format) {
  return format == ZlibFormat::Gzip ? kGzipWindowBits : kZlibWindowBits;
}

const char* Name(ZlibFormat format) {
  return format == ZlibFormat::Gzip ? "gzip" : "zlib";
}

// zlib counts in 32-bit units; larger pieces are handed over in slices of this size.
constexpr size_t kLargestSlice = std::numeric_limits<uInt>::max();

}  // namespace

Bytes Deflate(std::span<const uint8_t> bytes, ZlibFormat format) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(format), 8,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw CodecError(std::string(Name(format)) + ": cannot start the compressor");
  }
  Bytes out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.next_out = out.data();
  int result = Z_OK;
  size_t inputLeft = bytes.size();
  while (result == Z_OK) {
    const size_t slice = std::min(inputLeft, kLargestSlice);
    stream.avail_in = static_cast<uInt>(slice);
    stream.avail_out = static_cast<uInt>(std::min(out.size() - stream.total_out, kLargestSlice));
    result = deflate(&stream, slice == inputLeft ? Z_FINISH : Z_NO_FLUSH);
    inputLeft -= slice - stream.avail_in;
  }
  const size_t written = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) {
    throw CodecError(std::string(Name(format)) + ": the compressor failed");
  }
  out.resize(written);
  return out;
}

struct ZlibInflater::Stream {
  ZlibFormat format;
  z_stream z{};
  Bytes out;
  size_t used = 0;
  // The current stream (gzip: the current member) has ended.
  bool ended = false;

  [[noreturn]] void Fail(const std::string& reason) const {
    throw CodecError(std::string(Name(format)) + ": " + reason);
  }

  // Room for at least one more output byte, doubling the output up to the limit (+1, so that
  // output beyond the limit can be seen and refused).
  void Grow(size_t inputHint) {
    const uint64_t limit = CodecSettings::Current().maxDecodedBytes;
    const size_t ceiling =
        static_cast<size_t>(std::min<uint64_t>(limit, std::numeric_limits<size_t>::max() - 1) + 1);
    size_t next = out.empty() ? std::max(kFirstOutputBlock, inputHint * 4) : out.size() * 2;
    next = std::min(next, ceiling);
    if (next <= out.size()) {
      Fail("the data inflates to more than the limit of " + std::to_string(limit) + " bytes");
    }
    out.resize(next);
  }
};

ZlibInflater::ZlibInflater(ZlibFormat format) : stream_(std::make_unique<Stream>()) {
  stream_->format = format;
  if (inflateInit2(&stream_->z, WindowBits(format)) != Z_OK) {
    throw CodecError(std::string(Name(format)) + ": cannot start the decompressor");
  }
}

ZlibInflater::~ZlibInflater() {
  inflateEnd(&stream_->z);
}

void ZlibInflater::Write(std::span<const uint8_t> input) {
  Stream& s = *stream_;
  const uint64_t limit = CodecSettings::Current().maxDecodedBytes;
  while (!input.empty()) {
    if (s.ended) {
      // zlib: what follows the stream is not part of it. gzip: the next member begins.
      if (s.format == ZlibFormat::Zlib) return;
      if (inflateReset(&s.z) != Z_OK) s.Fail("cannot read the next member");
      s.ended = false;
    }
    if (s.used == s.out.size()) s.Grow(input.size());
    const size_t inSlice = std::min(input.size(), kLargestSlice);
    const size_t outRoom = std::min(s.out.size() - s.used, kLargestSlice);
    s.z.next_in = const_cast<Bytef*>(input.data());
    s.z.avail_in = static_cast<uInt>(inSlice);
    s.z.next_out = s.out.data() + s.used;
    s.z.avail_out = static_cast<uInt>(outRoom);
    const int result = inflate(&s.z, Z_NO_FLUSH);
    input = input.subspan(inSlice - s.z.avail_in);
    s.used += outRoom - s.z.avail_out;
    if (s.used > limit) {
      s.Fail("the data inflates to more than the limit of " + std::to_string(limit) + " bytes");
    }
    switch (result) {
      case Z_STREAM_END:
        s.ended = true;
        break;
      case Z_OK:
        break;
      case Z_BUF_ERROR:
        // No progress: with input left, only because the output is full (grown above).
        if (s.z.avail_out != 0) s.Fail("the decompressor made no progress");
        break;
      case Z_NEED_DICT:
        s.Fail("the data needs a preset dictionary");
      case Z_MEM_ERROR:
        s.Fail("out of memory");
      default:
        s.Fail(std::string("damaged data (") + (s.z.msg ? s.z.msg : "unknown error") + ")");
    }
  }
}

Bytes ZlibInflater::Finish() {
  Stream& s = *stream_;
  // Output still held inside the decompressor comes out only with room to write it.
  while (!s.ended) {
    if (s.used == s.out.size()) s.Grow(0);
    const size_t outRoom = std::min(s.out.size() - s.used, kLargestSlice);
    s.z.next_in = nullptr;
    s.z.avail_in = 0;
    s.z.next_out = s.out.data() + s.used;
    s.z.avail_out = static_cast<uInt>(outRoom);
    const int result = inflate(&s.z, Z_NO_FLUSH);
    s.used += outRoom - s.z.avail_out;
    if (s.used > CodecSettings::Current().maxDecodedBytes) {
      s.Fail("the data inflates to more than the limit of " +
             std::to_string(CodecSettings::Current().maxDecodedBytes) + " bytes");
    }
    if (result == Z_STREAM_END) {
      s.ended = true;
    } else if (result != Z_OK || s.z.avail_out != 0) {
      // No more input and the stream has not ended: the data was cut short.
      s.Fail(result == Z_DATA_ERROR ? "damaged data" : "the data ends before its stream does");
    }
  }
  Bytes out = std::move(s.out);
  out.resize(s.used);
  s.used = 0;
  return out;
}

Bytes Inflate(std::span<const uint8_t> bytes, ZlibFormat format) {
  ZlibInflater inflater(format);
  inflater.Write(bytes);
  return inflater.Finish();
}

}  // namespace orvessa
