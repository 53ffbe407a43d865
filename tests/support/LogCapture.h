#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/app/Debug.h"

namespace testing_support {

// Collects every engine log line while alive (from any thread) instead of printing it, and
// puts standard output back when it goes.
class LogCapture {
 public:
  struct Line {
    engine::LogType type;
    std::string message;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  // Lines of type Error, Assert or Exception.
  std::vector<std::string> Errors() const;
  std::vector<std::string> Warnings() const;
  bool Contains(const std::string& text) const { return CountContaining(text) > 0; }
  // How many lines contain `text`.
  int CountContaining(const std::string& text) const;
  std::size_t Count() const;
  void Clear();

 private:
  std::vector<std::string> MessagesOf(bool (*wanted)(engine::LogType)) const;

  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace testing_support
