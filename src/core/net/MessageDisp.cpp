/*
 * Routes messages to the processor registered for their id, and carries events and log lines from
 * other threads to the main thread. Messages are handled directly inside DealMessage. Events and
 * log lines are pushed under one lock and wait until HandleEvents or LogToConsole takes the whole
 * stack.
 */
#include "core/net/MessageDisp.h"

#include <utility>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {
namespace {

std::string WithSource(const std::string& text, const std::source_location& where) {
  return Format("{0}\n\n{1}:{2}\t{3}", text, where.file_name(), where.line(),
                where.function_name());
}

}  // namespace

void MessageDisp::SetProcessor(int id, MessageProcessor processor) {
  // Setting an id again replaces its processor. An empty one may be stored; DealMessage then drops
  // the message as if none were registered.
  callbacks[id] = std::move(processor);
}

void MessageDisp::RemoveProcessor(int id) {
  callbacks.erase(id);
}

void MessageDisp::RemoveAllProcessor() {
  callbacks.clear();
}

void MessageDisp::DealMessage(const GameMessage& message, const std::any& param) {
  const auto found = callbacks.find(message._head._id);
  if (found == callbacks.end() || !found->second) return;
  // A copy, so that a processor may remove or replace itself while it runs.
  const MessageProcessor processor = found->second;
  processor(message._messageBody, param);
}

void MessageDisp::LogInfo(std::string text) {
  PushLog(0, std::move(text));
}

// The default argument is evaluated at the call site, so the line names the caller's file and
// line, not this one.
void MessageDisp::LogWarning(const std::string& text, std::source_location where) {
  PushLog(1, WithSource(text, where));
}

void MessageDisp::LogError(const std::string& text, std::source_location where) {
  PushLog(2, WithSource(text, where));
}

void MessageDisp::LogPanel(std::string text) {
  PushLog(3, std::move(text));
}

void MessageDisp::PushLog(int level, std::string text) {
  std::lock_guard lock(stackLock_);
  logStack_.push_back({level, std::move(text)});
}

void MessageDisp::EventEmit(std::string name) {
  std::lock_guard lock(stackLock_);
  evtStack_.push_back(std::move(name));
}

void MessageDisp::HandleEvents() {
  std::vector<std::string> events;
  {
    std::lock_guard lock(stackLock_);
    // Swapping empties the stack in one short step. Events queued by a handler land in the fresh
    // stack and wait for the next call.
    events.swap(evtStack_);
  }
  // Emitted after the lock is released: a handler may close or reopen the connection.
  for (auto name = events.rbegin(); name != events.rend(); ++name) KEGUITools::EmitEvent(*name);
}

void MessageDisp::LogToConsole() {
  std::vector<LogEntry> entries;
  {
    std::lock_guard lock(stackLock_);
    entries.swap(logStack_);
  }
  // Lines queued as A, B, C come out as C, B, A.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    switch (entry->level) {
      case 1:
        engine::Debug::LogWarning(entry->text + "\n");
        break;
      case 2:
        engine::Debug::LogError(entry->text + "\n");
        break;
      case 3:
        KEGUITools::ShowPanelInfo(entry->text);
        break;
      default:
        engine::Debug::Log(entry->text + "\n");
    }
  }
}

}  // namespace orvessa
