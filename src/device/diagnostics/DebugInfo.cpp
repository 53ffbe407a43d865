#include "device/diagnostics/DebugInfo.h"

#include "core/settings/AppDefine.h"
#include "device/diagnostics/LogLineEnds.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

constexpr std::string_view kScriptTraceback = "\nstack traceback:";

bool KeepsStack(engine::LogType type) {
  return type == engine::LogType::Error || type == engine::LogType::Assert ||
         type == engine::LogType::Exception || AppDefine::LogToFileFull;
}

// Where a warning or log text is cut: the script traceback, else the engine's stack lines;
// npos when the text holds neither past its first character.
std::size_t StackStart(std::string_view text) {
  std::size_t found = text.find(kScriptTraceback);
  if (found == std::string_view::npos) found = text.find(engine::Debug::StackLineMarker);
  return found == 0 ? std::string_view::npos : found;
}

}  // namespace

void DebugInfo::UpdateText(std::string_view txt, std::string_view stacktrace) {
  if (KeepsStack(type)) {
    context.assign(txt);
    context += '\n';
    context.append(stacktrace);
    return;
  }
  if (!txt.empty()) txt = txt.substr(0, StackStart(txt));
  context.assign(log_line_ends::TrimEnd(txt));
}

}  // namespace orvessa
