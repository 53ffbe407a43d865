#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/entry/KSGame.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/TranslationSettings.h"
#include "core/lua/UriDataString.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "platform/http/Form.h"
#include "platform/http/Request.h"
#include "platform/lua/LuaException.h"
#include "platform/ui/Image.h"
#include "resources/update/DownLoadHelper.h"
#include "sprites/web/KEGUIToolsWeb.h"
#include "sprites/web/WebSpriteRecoder.h"
#include "ui/toolkit/KEGUIToolsObjects.h"

namespace orvessa {

namespace {

using engine::http::Request;
using lua::Value;

// The time-out of GetTextFromUrl, in seconds.
constexpr double kTextTimeoutSeconds = 20.0;

using Send = std::function<std::shared_ptr<Request>()>;
using Answer = std::function<void(const Request& response)>;

// Sends the request from inside the routine, so nothing goes out when the routine cannot
// start, and answers once it is done.
engine::Routine Exchange(Send send, Answer answer) {
  const std::shared_ptr<Request> request = send();
  engine::Yield untilDone = engine::Yield::Until(request);
  co_yield std::move(untilDone);
  answer(*request);
}

// The request as a routine of the entry component, which ends it (unanswered) when it goes.
void RunOnEntry(const char* operation, Send send, Answer answer) {
  KSGame* entry = KSGame::Instance();
  if (!entry) {
    throw std::runtime_error(std::string("KEGUITools.") + operation +
                             ": there is no entry component to run the request on");
  }
  entry->StartRoutine(Exchange(std::move(send), std::move(answer)));
}

void CallWithNothing(const lua::LuaFunction& callback) {
  if (!callback.IsEmpty()) callback.Call();
}

// A new array holding `items`, in the state of the callback it is handed to (the toolkit's
// state may have been replaced since the request went out). Empty when that state is gone or
// the table cannot be made; the callback's call then refuses or passes nil.
lua::LuaTable ArrayFor(const lua::LuaFunction& callback, const std::vector<Value>& items) {
  lua::LuaTable array;
  try {
    array = lua::LuaTable::NewBeside(callback);
  } catch (const lua::LuaException& error) {
    engine::Debug::LogError(std::string("KEGUITools: no array for a callback: ") + error.what());
    return {};
  }
  for (size_t i = 0; i < items.size(); ++i) array.Set(static_cast<int64_t>(i + 1), items[i]);
  return array;
}

// Answers with the body and an array of `trailing`; with nothing on an error.
Answer BodyAndArray(lua::LuaFunction callback, std::vector<Value> trailing) {
  return [callback = std::move(callback), trailing = std::move(trailing)](const Request& response) {
    if (!response.Succeeded()) return CallWithNothing(callback);
    if (callback.IsEmpty()) return;
    callback.Call({Value(response.Bytes()), Value(ArrayFor(callback, trailing))});
  };
}

// The form of the table's string entries with a value, by name so that one table always gives
// the same body.
engine::http::Form FormOf(const lua::LuaTable& parameters) {
  std::vector<std::pair<std::string, std::string>> fields;
  if (!parameters.IsEmpty()) {
    parameters.ForEach([&](const Value& key, const Value& value) {
      if (key.GetKind() != Value::Kind::String || value.GetKind() != Value::Kind::String) return;
      if (value.AsString().empty()) return;
      fields.emplace_back(key.AsString(), value.AsString());
    });
  }
  std::sort(fields.begin(), fields.end());
  engine::http::Form form;
  for (auto& [name, value] : fields) form.AddField(std::move(name), std::move(value));
  return form;
}

// How a control is named in warnings, as the scripts' own tostring names it.
std::string ControlText(const engine::Object& control) {
  return std::string(control.TypeName()) + ": " + control.GetName();
}

}  // namespace

void KEGUIToolsWeb::GetTextFromUrl(const std::string& url, const lua::LuaFunction& callback) {
  RunOnEntry(
      "GetTextFromUrl", [url] { return Request::Get(url, kTextTimeoutSeconds); },
      [callback](const Request& response) {
        if (!response.Succeeded()) {
          engine::Debug::Log("cant access");
          return CallWithNothing(callback);
        }
        if (!callback.IsEmpty()) callback.Call({Value(response.Text())});
      });
}

void KEGUIToolsWeb::GetDataFromUrl(const std::string& url, const lua::LuaFunction& callback) {
  RunOnEntry(
      "GetDataFromUrl", [url] { return Request::Get(url); }, BodyAndArray(callback, {}));
}

void KEGUIToolsWeb::PostDataFromUrl(const std::string& url, const lua::LuaTable& parameters,
                                    const lua::LuaFunction& callback, int timeoutSeconds) {
  RunOnEntry(
      "PostDataFromUrl",
      [url, form = FormOf(parameters), timeoutSeconds] {
        return Request::PostForm(url, form, timeoutSeconds);
      },
      [callback](const Request& response) {
        if (!response.Succeeded()) return CallWithNothing(callback);
        if (!callback.IsEmpty()) callback.Call({Value(response.Bytes())});
      });
}

void KEGUIToolsWeb::GetTranslationText(const std::string& text, const std::string& languageCode,
                                       const lua::LuaFunction& callback,
                                       const std::vector<lua::Value>& args) {
  const TranslationSettings& settings = TranslationSettings::Current();
  if (!settings.IsConfigured()) {
    engine::Debug::LogWarning(
        "KEGUITools.GetTranslationText: the translation service is not configured");
    return CallWithNothing(callback);
  }
  // Signed over the text as it is; sent with the text escaped.
  const std::string head = "gameId=7&languageCode=" + languageCode + "&text=";
  const std::string signedQuery = head + text + settings.signKey;
  const std::string sign = DownLoadHelper::GetMD5(std::span<const uint8_t>(
      reinterpret_cast<const uint8_t*>(signedQuery.data()), signedQuery.size()));
  const std::string url = settings.scheme + "://" + settings.host + "/api/game/translate?" + head +
                          EscapeUriDataString(text) + "&sign=" + sign;
  RunOnEntry(
      "GetTranslationText", [url] { return Request::Get(url); }, BodyAndArray(callback, args));
}

void KEGUIToolsWeb::SetSpriteFromUrl(const std::string& url, int width, int height,
                                     engine::Object* control, const lua::LuaFunction& callback) {
  if (!control) {
    KEGUITools::LuaLogError("Not found ctrl!");
    return;
  }
  WebSpriteRecoder* recoder = nullptr;
  if (auto* renderer = KEGUIToolsObjects::GetComponentByObj<engine::SpriteRenderer>(control)) {
    recoder = renderer->GetSceneObject()->GetOrAddComponent<WebSpriteRecoder>();
    if (recoder) recoder->sprender = renderer;
  } else if (auto* image = KEGUIToolsObjects::GetComponentByObj<engine::ui::Image>(control)) {
    recoder = image->GetSceneObject()->GetOrAddComponent<WebSpriteRecoder>();
    if (recoder) recoder->image = image;
  } else {
    KEGUITools::LuaWarning(" GetSpriteFromUrl Failed, param 3#  parent " + ControlText(*control) +
                           " is invaild.");
    return;
  }
  if (!recoder) return;
  recoder->SetSprite(url, width, height, [callback](engine::Sprite* sprite) {
    if (!callback.IsEmpty()) callback.Call1(Value(static_cast<engine::Object*>(sprite)));
  });
}

}  // namespace orvessa
