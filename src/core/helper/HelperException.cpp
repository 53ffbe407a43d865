#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/entry/AppEngine.h"
#include "core/helper/Helper.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaException.h"

namespace orvessa {
namespace {

// The readable name of the exception's dynamic type ("std::runtime_error"), or the compiler's
// own spelling when it cannot be demangled. An exception thrown with std::throw_with_nested
// is named after the type that was thrown, not after the library's wrapper around it.
std::string TypeName(const std::exception& exception) {
  const char* mangled = typeid(exception).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  if (status != 0 || !demangled) return mangled;
  std::string_view name(demangled.get());
  constexpr std::string_view kNestedWrapper = "std::_Nested_exception<";
  if (name.starts_with(kNestedWrapper) && name.ends_with('>')) {
    name = name.substr(kNestedWrapper.size(), name.size() - kNestedWrapper.size() - 1);
  }
  return std::string(name);
}

// Type and message, the Lua stack of a script error, then every nested exception in turn, so
// the reader sees what failed and where.
std::string FullText(const std::exception& exception) {
  std::string text = TypeName(exception) + ": " + exception.what();
  if (const auto* script = dynamic_cast<const lua::LuaException*>(&exception)) {
    if (!script->Traceback().empty()) text += "\n" + script->Traceback();
  }
  try {
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    text += "\n ---> " + FullText(inner);
  } catch (...) {
    text += "\n ---> an exception of unknown type";
  }
  return text;
}

}  // namespace

void Helper::HandleException(const std::exception& exception, const std::string& tag) {
  const std::string text = FullText(exception);
  // Straight to the engine log: the tick prefix already dates the line, and the source
  // position of this function would tell the reader nothing.
  engine::Debug::LogError(Format("{0} {1} {2}\n", Tick(), tag, text));
  if (AppEngine* host = AppEngine::EngineInstance()) host->ShowWarning(text);
}

}  // namespace orvessa
