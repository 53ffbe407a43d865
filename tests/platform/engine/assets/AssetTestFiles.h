#pragma once

#include "support/LogCapture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/app/Debug.h"

// Real files for the asset tests: PNG and WAV files written byte by byte, the packer run as
// a process, and the log lines written while a test runs.
namespace asset_test {

std::vector<uint8_t> MakePng(int width, int height, int colorType = 6);
// `frames` sample frames of silence.
std::vector<uint8_t> MakeWav(int channels, int frequency, int bitsPerSample, int frames);

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
void WriteFile(const std::filesystem::path& path, const std::string& text);
std::vector<uint8_t> ReadFile(const std::filesystem::path& path);

// Copies tests/fixtures/bundles/<name> to `destination`.
void CopyFixture(const std::string& name, const std::filesystem::path& destination);

struct CommandResult {
  int exitCode = -1;
  std::string output;  // standard output and error together
};
// Runs a shell command in `folder`, capturing its output.
CommandResult Run(const std::string& command, const std::filesystem::path& folder);
// Runs the real orvessa-pack on `source`, writing to `out`, with extra arguments.
CommandResult Pack(const std::filesystem::path& source, const std::filesystem::path& out,
                   const std::string& arguments = "");

using LogCapture = testing_support::LogCapture;

}  // namespace asset_test
