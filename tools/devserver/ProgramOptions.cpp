/*
 * Turns the command line into a ProgramOptions in one pass over pairs of option and value. An
 * option must be spelled exactly as listed and takes the next argument as its value; the first
 * problem ends the parse with a message in `error` and no result. The salts are held apart until
 * the loop is done, since only then is it known whether the environment has to be asked for them.
 */
#include "devserver/ProgramOptions.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string_view>

namespace devserver {

namespace {

// The whole text must be the number: "12x" stops at 'x' and is refused, as are "", "+5" and a
// value too big for int.
std::optional<int> ParseCount(const std::string& text, int min) {
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || status != std::errc() || end != text.data() + text.size() || value < min) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string ProgramUsage() {
  return "usage: orvessa-devserver [--script FILE] [--salt-a S] [--salt-b S] [--channel N]\n"
         "                         [--sessions N] [--port-file PATH] [--http-root DIR]";
}

std::optional<ProgramOptions> ParseProgramOptions(std::span<const std::string> arguments,
                                                  const EnvironmentLookup& environment,
                                                  std::string& error) {
  ProgramOptions options;
  // Optional, so that a salt given as an empty text still wins over the environment.
  std::optional<std::string> saltA;
  std::optional<std::string> saltB;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    static constexpr std::string_view kOptions[] = {"--script",    "--salt-a",  "--salt-b",
                                                    "--port-file", "--channel", "--sessions",
                                                    "--http-root"};
    if (std::find(std::begin(kOptions), std::end(kOptions), option) == std::end(kOptions)) {
      error = option.starts_with("--") ? "unknown option " + option
                                       : "unexpected argument '" + option + "'";
      return std::nullopt;
    }
    if (i + 1 >= arguments.size()) {
      error = option + " needs a value";
      return std::nullopt;
    }
    // Taken as it stands, even when it looks like an option: "--script --channel" names a script
    // file "--channel".
    const std::string& value = arguments[++i];
    if (option == "--script") {
      options.scriptFile = value;
    } else if (option == "--salt-a") {
      saltA = value;
    } else if (option == "--salt-b") {
      saltB = value;
    } else if (option == "--port-file") {
      options.portFile = value;
    } else if (option == "--http-root") {
      options.httpRoot = value;
    } else {  // --channel or --sessions
      // A channel may be any int, also a negative one. Sessions start at 1, so the 0 for no limit
      // comes only from leaving the option out.
      const bool channel = option == "--channel";
      const std::optional<int> number =
          ParseCount(value, channel ? std::numeric_limits<int>::min() : 1);
      if (!number) {
        error = option + (channel ? " needs a whole number" : " needs a count of 1 or more") +
                ", got '" + value + "'";
        return std::nullopt;
      }
      (channel ? options.settings.channel : options.sessions) = *number;
    }
  }
  if (options.scriptFile.empty() && options.httpRoot.empty()) {
    error = "--script FILE or --http-root DIR is required";
    return std::nullopt;
  }
  // The command line wins over the environment.
  options.settings.saltA = saltA ? *saltA : environment("ORVESSA_SALT_A").value_or("");
  options.settings.saltB = saltB ? *saltB : environment("ORVESSA_SALT_B").value_or("");
  return options;
}

}  // namespace devserver
