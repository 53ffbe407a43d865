#pragma once

// The command line of the orvessa-devserver program.

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "devserver/DevServer.h"

namespace devserver {

struct ProgramOptions {
  std::string scriptFile;
  ServerSettings settings;
  int sessions = 0;  // sessions to serve before exiting; 0: until SIGTERM or SIGINT
  std::string portFile;
  std::string httpRoot;  // the folder the HTTP mode serves; empty: no HTTP mode
};

// Looks up an environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// `arguments` excludes the program name. Salts come from ORVESSA_SALT_A / ORVESSA_SALT_B
// unless the command line gives them. A script, an HTTP folder or both must be given. On a bad
// command line returns nothing and sets `error`.
std::optional<ProgramOptions> ParseProgramOptions(std::span<const std::string> arguments,
                                                  const EnvironmentLookup& environment,
                                                  std::string& error);

std::string ProgramUsage();

}  // namespace devserver
