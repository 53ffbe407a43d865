#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
  engine::Debug::SetSink([this](engine::LogType type, const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({type, message});
  });
}

LogCapture::~LogCapture() {
  engine::Debug::SetSink(nullptr);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::MessagesOf(bool (*wanted)(engine::LogType)) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> messages;
  for (const Line& line : lines_) {
    if (wanted(line.type)) messages.push_back(line.message);
  }
  return messages;
}

std::vector<std::string> LogCapture::Errors() const {
  return MessagesOf([](engine::LogType type) {
    return type == engine::LogType::Error || type == engine::LogType::Assert ||
           type == engine::LogType::Exception;
  });
}

std::vector<std::string> LogCapture::Warnings() const {
  return MessagesOf([](engine::LogType type) { return type == engine::LogType::Warning; });
}

int LogCapture::CountContaining(const std::string& text) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const Line& line : lines_) count += line.message.find(text) != std::string::npos ? 1 : 0;
  return count;
}

std::size_t LogCapture::Count() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace testing_support
