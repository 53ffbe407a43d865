#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Debug.h"

namespace testing_support {

// Collects every engine log line while alive (from any thread) instead of printing it, and
// puts standard output back when it goes.
class LogCapture {
 public:
  struct Line {
    engine::LogType type;
    std::string message;
  };

  LogCapture() {
    engine::Debug::SetSink([this](engine::LogType type, const std::string& message) {
      std::lock_guard lock(mutex_);
      lines_.push_back({type, message});
    });
  }
  ~LogCapture() { engine::Debug::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // How many lines contain text.
  int CountContaining(const std::string& text) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const Line& line : lines_) count += line.message.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace testing_support
