#pragma once

#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace engine {
class Object;
}  // namespace engine

namespace orvessa {

// The web family of the scripts' static toolkit: text, data and form requests, the
// chat-translation request and pictures from a URL on a control. Its members are statics of the
// scripts' "KEGUITools" table, bound by the sprite subsystem (KEGUIToolsWeb_lua.cpp); complaints
// go to the scripts' log through KEGUITools. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsWeb {
 public:
  KEGUIToolsWeb() = delete;

  // --- web requests ---
  // Each request but the picture's runs as a routine of the entry component
  // (KSGame::Instance) and ends without a callback when that component goes; without an
  // entry the call throws std::runtime_error (an error for the calling script). A missing
  // callback is not called; a script error in one is reported by the Lua call layer. Log
  // lines never show a URL's query, which carries the user's parameters.

  // HTTP GET with a 20-second time-out. The callback receives the body as text; on an HTTP
  // or network error "cant access" goes to the engine log and the callback gets no arguments.
  static void GetTextFromUrl(const std::string& url, const lua::LuaFunction& callback);
  // HTTP GET without a time-out of its own. The callback receives the body as bytes (a Lua
  // string) and an empty array; on an error it gets no arguments.
  static void GetDataFromUrl(const std::string& url, const lua::LuaFunction& callback);
  // HTTP POST of a form made of the table's entries whose key and value are strings, leaving
  // out those whose value is empty; `timeoutSeconds` bounds it (0 or less: no bound). The
  // callback receives the body as bytes only; on an error it gets no arguments.
  static void PostDataFromUrl(const std::string& url, const lua::LuaTable& parameters,
                              const lua::LuaFunction& callback, int timeoutSeconds);
  // Asks the chat-translation service (TranslationSettings) to translate the text into the
  // language: a GET of "<scheme>://<host>/api/game/translate?gameId=7&languageCode=<code>
  // &text=<text as a URI data string>&sign=<MD5>", the MD5 taken over the same query with the
  // text unescaped, followed by the sign key. The callback receives the body as bytes and an
  // array of `args`, so the script can tell which message the answer is for; on an error it
  // gets no arguments. Without a host or key nothing is sent: one warning says so and the
  // callback gets no arguments at once.
  static void GetTranslationText(const std::string& text, const std::string& languageCode,
                                 const lua::LuaFunction& callback,
                                 const std::vector<lua::Value>& args);
  // Shows the picture at the URL on the control: its sprite renderer, else its interface
  // image (GetComponentByObj), through the WebSpriteRecoder of that component's object (added
  // when missing), as a sprite of width × height pixels. The callback receives the sprite,
  // or nothing on failure (LuaFunction::Call1). A null control writes "Not found ctrl!" with
  // LuaLogError; a control with neither writes " GetSpriteFromUrl Failed, param 3#  parent
  // <control> is invaild." with LuaWarning (whose errors it raises).
  static void SetSpriteFromUrl(const std::string& url, int width, int height,
                               engine::Object* control, const lua::LuaFunction& callback);
};

}  // namespace orvessa
