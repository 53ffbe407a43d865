#pragma once

#include <string>

namespace engine {

// The system clipboard of the headless player: the text last put there, in this process.
class Clipboard {
 public:
  static void SetText(const std::string& text);
  static std::string GetText();
};

}  // namespace engine
