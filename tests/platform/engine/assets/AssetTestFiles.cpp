/*
 * Builds real inputs for the asset tests: images and sounds assembled byte by byte in memory,
 * files and fixtures put on disk, and shell commands run as child processes. The Put helpers
 * append to a vector the caller owns, so the order of the calls is the layout of the file.
 * Commands go through one function that reads the child's output from a pipe and turns its wait
 * status into an exit code.
 */
#include "AssetTestFiles.h"

#include <zlib.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace asset_test {

namespace fs = std::filesystem;

namespace {

// The shift must be signed, since the loop ends when it drops from 0 to -8. A value of 13 becomes
// 00 00 00 0D.
void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Bytes above the requested count are dropped: 44100 (0xAC44) in two bytes gives 44 AC.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The length counts the data alone, while the checksum covers type and data, hence the joined
// buffer. An empty chunk has length 0 and a checksum over its four type bytes.
void PutPngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBigEndian32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBigEndian32(out,
                 static_cast<uint32_t>(crc32(0L, typed.data(), static_cast<uInt>(typed.size()))));
}

}  // namespace

std::vector<uint8_t> MakePng(int width, int height, int colorType) {
  // At 8 bits a channel is one byte, so a 2x2 image of type 6 inflates to 2 * (1 + 2 * 4) = 18
  // bytes.
  const int channels = colorType == 6 ? 4 : colorType == 2 ? 3 : colorType == 4 ? 2 : 1;
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian32(header, static_cast<uint32_t>(width));
  PutBigEndian32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, static_cast<uint8_t>(colorType), 0, 0, 0});
  PutPngChunk(png, "IHDR", header);
  // Rows of filter byte 0 and zero pixels, deflated.
  std::vector<uint8_t> raw(static_cast<size_t>(height) *
                           (1 + static_cast<size_t>(width) * channels));
  // The bound is the worst case; compress overwrites it with the real size, and the resize then
  // cuts the unused tail off the chunk.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packedSize);
  PutPngChunk(png, "IDAT", packed);
  PutPngChunk(png, "IEND", {});
  return png;
}

std::vector<uint8_t> MakeWav(int channels, int frequency, int bitsPerSample, int frames) {
  // Stereo at 16 bits gives 4 bytes a frame, so 100 frames make 400 data bytes and a file of 444.
  const uint32_t blockAlign = static_cast<uint32_t>(channels * bitsPerSample / 8);
  const uint32_t dataBytes = blockAlign * static_cast<uint32_t>(frames);
  std::vector<uint8_t> wav;
  PutTag(wav, "RIFF");
  // The size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the fmt chunk and 8 for
  // the data header make 36.
  PutLittleEndian(wav, 36 + dataBytes, 4);
  PutTag(wav, "WAVE");
  PutTag(wav, "fmt ");
  PutLittleEndian(wav, 16, 4);
  PutLittleEndian(wav, 1, 2);  // PCM
  PutLittleEndian(wav, static_cast<uint32_t>(channels), 2);
  PutLittleEndian(wav, static_cast<uint32_t>(frequency), 4);
  PutLittleEndian(wav, static_cast<uint32_t>(frequency) * blockAlign, 4);
  PutLittleEndian(wav, blockAlign, 2);
  PutLittleEndian(wav, static_cast<uint32_t>(bitsPerSample), 2);
  PutTag(wav, "data");
  PutLittleEndian(wav, dataBytes, 4);
  wav.resize(wav.size() + dataBytes, 0);
  return wav;
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  // An output stream doesn't create folders, so missing parents are made first; a bare file name
  // has none.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream stream(path, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void WriteFile(const fs::path& path, const std::string& text) {
  WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// A file that can't be opened yields an empty vector, the same as an empty file.
std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(stream),
                              std::istreambuf_iterator<char>());
}

void CopyFixture(const std::string& name, const fs::path& destination) {
  fs::copy(fs::path(ORVESSA_TEST_FIXTURES) / "bundles" / name, destination,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

CommandResult Run(const std::string& command, const fs::path& folder) {
  // With && a failed cd skips the command and its failure becomes the exit code.
  const std::string line = "cd '" + folder.string() + "' && " + command + " 2>&1";
  CommandResult result;
  FILE* pipe = popen(line.c_str(), "r");
  // The result still holds its defaults here, exit code -1 and no output.
  if (!pipe) return result;
  std::array<char, 512> buffer;
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    result.output.append(buffer.data(), got);
  // The pipe is read to its end first, so the child can't stall on a full pipe or lose output.
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The arguments stay unquoted so that the shell splits them into words. Relative paths would be
// resolved from the parent folder of the source.
CommandResult Pack(const fs::path& source, const fs::path& out, const std::string& arguments) {
  return Run("'" + std::string(ORVESSA_BUNDLE_PACKER) + "' '" + source.string() + "' '" +
                 out.string() + "' " + arguments,
             source.parent_path());
}

}  // namespace asset_test
