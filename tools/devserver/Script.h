#pragma once

// A session script: what the server does with each accepted connection, one step per line.
//
//   expect <id>           wait for the client's next frame and compare its id and check code
//   send <id> <text>      send a plain frame whose body is the rest of the line
//   sendzip <id> <text>   the same with a zlib-compressed body (zip flag 1)
//   sendhex <hex bytes>   send the bytes as given, for malformed frames
//   split <n>             later sends go out in n-byte segments (0: whole)
//   wait <ms>             pause
//   stall                 stop reading the client's frames from here on
//   close                 close the client's connection, which ends the session
//   drop                  close the client's connection and go on with the next steps on the
//                         client's next connection (a lost link the client comes back from)
//
// Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

enum class StepKind { Expect, Send, SendZip, SendHex, Split, Wait, Stall, Close, Drop };

struct ScriptStep {
  StepKind kind = StepKind::Close;
  int line = 0;                // line number in the script file, for the session log
  uint16_t messageId = 0;      // expect, send, sendzip
  std::vector<uint8_t> bytes;  // send, sendzip: the body; sendhex: the raw bytes
  uint32_t number = 0;         // split: segment size; wait: milliseconds
};

struct Script {
  std::string name;  // the file it came from
  std::vector<ScriptStep> steps;
};

// Parses a script's text. On a malformed line returns nothing and sets `error` to
// "<name>:<line>: <problem>".
std::optional<Script> ParseScript(std::string_view text, const std::string& name,
                                  std::string& error);
// Reads and parses a script file; an unreadable file is an error as well.
std::optional<Script> LoadScript(const std::filesystem::path& file, std::string& error);

}  // namespace devserver
