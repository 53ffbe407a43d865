#pragma once

#include <any>
#include <functional>
#include <map>
#include <mutex>
#include <source_location>
#include <string>
#include <vector>

#include "core/net/GameMessage.h"

namespace orvessa {

// Dispatches messages to processors by id and collects events and log lines raised on any thread
// so that the main thread can hand them on (to scripts and the log) at a safe point.
class MessageDisp {
 public:
  using MessageProcessor = std::function<void(const MessageBody& body, const std::any& param)>;

  MessageDisp() = default;
  virtual ~MessageDisp() = default;
  MessageDisp(const MessageDisp&) = delete;
  MessageDisp& operator=(const MessageDisp&) = delete;

  void SetProcessor(int id, MessageProcessor processor);
  void RemoveProcessor(int id);
  void RemoveAllProcessor();
  void DealMessage(const GameMessage& message, const std::any& param = {});

  // Any thread: queued, handed on by HandleEvents / LogToConsole on the main thread.
  void LogInfo(std::string text);
  void LogWarning(const std::string& text,
                  std::source_location where = std::source_location::current());
  void LogError(const std::string& text,
                std::source_location where = std::source_location::current());
  void LogPanel(std::string text);
  void EventEmit(std::string name);

  void HandleEvents();  // main thread: emits the queued events, newest first
  void LogToConsole();  // main thread: writes the queued log lines, newest first

 private:
  struct LogEntry {
    int level;  // 0 info, 1 warning, 2 error, 3 on-screen panel
    std::string text;
  };

  void PushLog(int level, std::string text);

  // Main thread only.
  std::map<int, MessageProcessor> callbacks;
  // The stack lock guards both stacks; it is held only to push or to take everything out.
  std::mutex stackLock_;
  std::vector<std::string> evtStack_;
  std::vector<LogEntry> logStack_;
};

}  // namespace orvessa
