#pragma once

// The one-line descriptions of frames that the program prints, so a developer can follow a
// session: "<- id=.. seq=.. check=ok|BAD len=.. body" for the client's frames and
// "-> id=.. zip=0|1 len=.. body" for ours.

#include <cstdint>
#include <span>
#include <string>

#include "devserver/DevServer.h"

namespace devserver {

// Bodies longer than this many characters are cut in the log lines.
inline constexpr size_t kLoggedBodyCharacters = 80;

// The body as text when it is printable UTF-8, otherwise as lower-case hex; at most
// kLoggedBodyCharacters characters either way.
std::string DescribeBody(std::span<const uint8_t> body);

std::string DescribeClientFrame(const ClientFrame& frame);
// `body` is the body before any compression; len is its length.
std::string DescribeSentFrame(uint16_t messageId, std::span<const uint8_t> body, bool zip);
std::string DescribeSentRaw(std::span<const uint8_t> bytes);

}  // namespace devserver
