/*
 * Converts between plain LZMA data, a 13-byte header followed by a raw stream, and the bytes it
 * stands for, with liblzma's raw coder doing the work. Decoding judges the header first: the
 * stated size is checked against the configured limit before decoder or output memory is taken,
 * and then steers the dictionary size, the output growth and the final length check. Encoding
 * builds the header from the same options it gives the encoder, so the two must stay in step.
 * Refused input is logged and thrown through Fail, while encoding errors are only thrown.
 */
#include "resources/codecs/LzmaCoder.h"

#include <lzma.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "core/codecs/CodecError.h"
#include "core/codecs/CodecSettings.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa::lzma_alone {
namespace {

constexpr uint64_t kUnknownSize = std::numeric_limits<uint64_t>::max();
constexpr uint32_t kSmallestDictionary = 4096;
constexpr size_t kFirstOutputBlock = size_t{64} << 10;

[[noreturn]] void Fail(const std::string& reason) {
  engine::Debug::LogWarning("LZMA data refused: " + reason);
  throw CodecError("LZMA: " + reason);
}

// Walks from the last byte down, so the first byte ends up lowest: 00 10 00 00 gives 0x1000, or
// 4096. More than eight bytes would shift the highest ones out.
uint64_t ReadLittleEndian(std::span<const uint8_t> bytes) {
  uint64_t value = 0;
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

struct StreamEnd {
  void operator()(lzma_stream* stream) const { lzma_end(stream); }
};

std::string DescribeFailure(lzma_ret result) {
  switch (result) {
    case LZMA_MEM_ERROR:
      return "out of memory";
    case LZMA_OPTIONS_ERROR:
      return "unsupported coder properties";
    case LZMA_DATA_ERROR:
      return "damaged data";
    case LZMA_BUF_ERROR:
      return "the data ends before its stream does";
    default:
      return "decoder error " + std::to_string(static_cast<int>(result));
  }
}

// The decoder's options from the five property bytes, set to the stated size. The dictionary
// is never larger than the output can reach, so a header that claims a huge dictionary costs
// no more memory than the size limit allows.
lzma_options_lzma ReadProperties(std::span<const uint8_t> properties, uint64_t size,
                                 uint64_t limit) {
  lzma_filter filter{LZMA_FILTER_LZMA1EXT, nullptr};
  const lzma_ret result =
      lzma_properties_decode(&filter, nullptr, properties.data(), properties.size());
  if (result != LZMA_OK) Fail("unsupported coder properties");
  // With no allocator given, liblzma takes the options from malloc, so they are copied out below
  // and given back with free.
  std::unique_ptr<lzma_options_lzma, decltype(&std::free)> decoded(
      static_cast<lzma_options_lzma*>(filter.options), &std::free);
  lzma_options_lzma options = *decoded;
  // For 100 stated bytes and a header dictionary of 8 MiB, reach is 4096 and so is the dictionary.
  // The later max covers the other end, where the header itself names less than 4096.
  const uint64_t reach =
      std::max<uint64_t>(kSmallestDictionary, size == kUnknownSize ? limit : size);
  options.dict_size = static_cast<uint32_t>(std::min<uint64_t>(options.dict_size, reach));
  options.dict_size = std::max(options.dict_size, kSmallestDictionary);
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  lzma_set_ext_size(options, size);
  return options;
}

}  // namespace

Bytes Decode(std::span<const uint8_t> data) {
  if (data.size() < HeaderLength) {
    Fail(Format("{0} bytes are shorter than the {1}-byte header", data.size(), HeaderLength));
  }
  const uint64_t limit = CodecSettings::Current().maxDecodedBytes;
  const auto stated = static_cast<int64_t>(ReadLittleEndian(data.subspan(5, 8)));
  // Eight FF bytes read as -1 and pass as unknown; FE followed by seven FF bytes reads as -2 and
  // is refused here.
  if (stated < -1) Fail(Format("the header states a negative size ({0})", stated));
  const uint64_t size = stated == -1 ? kUnknownSize : static_cast<uint64_t>(stated);
  if (size != kUnknownSize && size > limit) {
    Fail(Format("the header states {0} bytes, more than the limit of {1}", size, limit));
  }

  lzma_options_lzma options = ReadProperties(data.subspan(0, 5), size, limit);
  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  lzma_stream stream = LZMA_STREAM_INIT;
  const lzma_ret started = lzma_raw_decoder(&stream, filters);
  if (started != LZMA_OK) Fail(DescribeFailure(started));
  std::unique_ptr<lzma_stream, StreamEnd> closer(&stream);

  // The output grows by doubling up to the stated size, or for an unknown size up to one byte
  // past the limit, so that a longer stream is seen and refused.
  const std::span<const uint8_t> body = data.subspan(HeaderLength);
  const uint64_t ceiling = size != kUnknownSize ? size : limit + 1;
  Bytes out;
  stream.next_in = body.data();
  stream.avail_in = body.size();
  while (true) {
    // With 1000 body bytes and 100000 stated, the first block is 65536 (8000 would be less) and
    // the next is 131072 cut to 100000. A stated size of 0 still gets one byte of room, which the
    // final resize drops.
    if (stream.total_out == out.size()) {
      const uint64_t next = out.empty()
                                ? std::max<uint64_t>(kFirstOutputBlock, uint64_t{body.size()} * 8)
                                : uint64_t{out.size()} * 2;
      out.resize(static_cast<size_t>(std::min(next, std::max<uint64_t>(ceiling, 1))));
    }
    stream.next_out = out.data() + stream.total_out;
    stream.avail_out = out.size() - stream.total_out;
    // The whole input is handed over before the first call, hence LZMA_FINISH on every round. A
    // full output block returns LZMA_OK and loops to grow; input that runs out early stops making
    // progress and ends as LZMA_BUF_ERROR.
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    if (result == LZMA_STREAM_END) break;
    // Tested before the result, so that output past the limit is reported as such and not as
    // whatever else the decoder returned.
    if (size == kUnknownSize && stream.total_out > limit) break;
    if (result != LZMA_OK) Fail(DescribeFailure(result));
  }
  if (size == kUnknownSize && stream.total_out > limit) {
    Fail(Format("the data decodes to more than the limit of {0} bytes", limit));
  }
  if (size != kUnknownSize && stream.total_out != size) {
    Fail(Format("the stream ends after {0} of the {1} stated bytes", stream.total_out, size));
  }
  out.resize(stream.total_out);
  return out;
}

Bytes Encode(std::span<const uint8_t> data) {
  lzma_options_lzma options;
  // Returns true on failure, unlike the lzma_ret calls.
  if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) {
    throw CodecError("LZMA: the default coder settings are not available");
  }
  // A dictionary larger than the data holds nothing more; a smaller one saves the memory.
  options.dict_size = static_cast<uint32_t>(
      std::clamp<uint64_t>(data.size(), kSmallestDictionary, options.dict_size));
  options.ext_flags = 0;  // no end marker: the header states the size
  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

  Bytes out(HeaderLength + lzma_stream_buffer_bound(data.size()));
  // Packs three settings into one byte; the default preset's pb 2, lp 0 and lc 3 give (2 * 5 + 0)
  // * 9 + 3 = 93.
  out[0] = static_cast<uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc);
  for (int i = 0; i < 4; ++i) out[1 + i] = static_cast<uint8_t>(options.dict_size >> (8 * i));
  const uint64_t size = data.size();
  for (int i = 0; i < 8; ++i) out[5 + i] = static_cast<uint8_t>(size >> (8 * i));

  // Both input and output of the encoder: it starts writing at this position, behind the header,
  // and leaves the total length here for the resize.
  size_t written = HeaderLength;
  const lzma_ret result = lzma_raw_buffer_encode(filters, nullptr, data.data(), data.size(),
                                                 out.data(), &written, out.size());
  if (result != LZMA_OK) throw CodecError("LZMA: " + DescribeFailure(result));
  out.resize(written);
  return out;
}

}  // namespace orvessa::lzma_alone
