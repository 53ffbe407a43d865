// The PNG and WAV header readers on arbitrary bytes.
#include <cmath>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/engine/assets/MediaHeaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> input(data, data + size);
  std::string error;

  engine::media::PngHeader png;
  // The checks on the header run only after a successful read, so refused bytes just move on to
  // the WAV reader.
  if (engine::media::ReadPngHeader(input, png, error)) {
    fuzz_support::Require(engine::media::LooksLikePng(input), "an accepted PNG looks like one");
    fuzz_support::Require(png.width > 0 && png.height > 0, "an accepted PNG has a size");
  }

  engine::media::WavHeader wav;
  if (engine::media::ReadWavHeader(input, wav, error)) {
    fuzz_support::Require(wav.dataBytes <= size, "the data chunk lies inside the file");
    const double seconds = wav.LengthSeconds();
    // isfinite refuses NaN as well as infinity, the results a floating-point division by zero
    // would give.
    fuzz_support::Require(std::isfinite(seconds) && seconds >= 0.0, "an accepted WAV has a length");
    // The bound is one sample per byte: 100 data bytes allow at most 100 samples.
    fuzz_support::Require(wav.Samples() <= wav.dataBytes, "samples fit in the data");
  }
  return 0;
}
