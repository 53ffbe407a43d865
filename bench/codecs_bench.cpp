// Costs of the codec layer against the libraries called directly:
//  - the frame check code of a 1 KiB body against zlib's crc32 over the same bytes
//    (goal: at most 1.5 times);
//  - LZMA and zlib decoding of a 1 MiB script against one direct library call into a buffer
//    of the known size (goal: at most 1.05 times).
// Compare the pairs: CheckCode/MakeCrcCode with CheckCode/ZlibCrc32, Lzma/KLzmaUtil with
// Lzma/LibraryDirect, Zlib/ZipDecompress with Zlib/LibraryDirect.

#include <lzma.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "core/helper/CheckCodeSettings.h"
#include "core/helper/Helper.h"
#include "resources/codecs/KLzmaUtil.h"
#include "resources/codecs/LzmaHelper.h"

namespace {

using orvessa::Bytes;

Bytes KiloBody() {
  Bytes body(1024);
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 37 + 11);
  return body;
}

// About 1 MiB of script text: varied enough that it does not compress to nothing.
const Bytes& Script() {
  static const Bytes script = [] {
    std::string text;
    for (int i = 0; text.size() < (size_t{1} << 20); ++i) {
      text += "function Module" + std::to_string(i % 613) + ".Step" + std::to_string(i) +
              "(self, value)\n  local total = self.total or " + std::to_string(i * 7919 % 10007) +
              "\n  self.total = total + value * " + std::to_string(i % 17) +
              "\n  return self.total, \"step " + std::to_string(i % 251) + "\"\nend\n";
    }
    text.resize(size_t{1} << 20);
    return Bytes(text.begin(), text.end());
  }();
  return script;
}

void BM_CheckCode_MakeCrcCode(benchmark::State& state) {
  orvessa::CheckCodeSettings::Apply({{}, "BenchSaltA012345678", "BenchSaltB012345"});
  const Bytes body = KiloBody();
  uint32_t sequence = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvessa::Helper::MakeCrcCode(sequence++, 1001, body, -1));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_CheckCode_MakeCrcCode);

void BM_CheckCode_ZlibCrc32(benchmark::State& state) {
  const Bytes body = KiloBody();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        crc32(crc32(0L, Z_NULL, 0), body.data(), static_cast<uInt>(body.size())));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_CheckCode_ZlibCrc32);

void BM_Lzma_KLzmaUtil(benchmark::State& state) {
  const Bytes packed = orvessa::LzmaHelper::Compress(Script());
  for (auto _ : state) benchmark::DoNotOptimize(orvessa::KLzmaUtil::Decompress(packed));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Script().size()));
}
BENCHMARK(BM_Lzma_KLzmaUtil)->Unit(benchmark::kMillisecond);

void BM_Lzma_LibraryDirect(benchmark::State& state) {
  const Bytes packed = orvessa::LzmaHelper::Compress(Script());
  for (auto _ : state) {
    Bytes out(Script().size());
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) throw std::runtime_error("init");
    stream.next_in = packed.data();
    stream.avail_in = packed.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    lzma_end(&stream);
    if (result != LZMA_STREAM_END) throw std::runtime_error("decode");
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Script().size()));
}
BENCHMARK(BM_Lzma_LibraryDirect)->Unit(benchmark::kMillisecond);

void BM_Zlib_ZipDecompress(benchmark::State& state) {
  const Bytes packed = orvessa::Helper::ZipCompress(Script(), 0);
  for (auto _ : state) benchmark::DoNotOptimize(orvessa::Helper::ZipDecompress(packed, 0, -1));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Script().size()));
}
BENCHMARK(BM_Zlib_ZipDecompress)->Unit(benchmark::kMillisecond);

void BM_Zlib_LibraryDirect(benchmark::State& state) {
  const Bytes packed = orvessa::Helper::ZipCompress(Script(), 0);
  for (auto _ : state) {
    Bytes out(Script().size());
    uLongf length = out.size();
    if (uncompress(out.data(), &length, packed.data(), packed.size()) != Z_OK) {
      throw std::runtime_error("inflate");
    }
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Script().size()));
}
BENCHMARK(BM_Zlib_LibraryDirect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
