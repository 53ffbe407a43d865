/*
 * Runs the Lua toolkit's web calls end to end: text, data and form requests, signed translation
 * requests, and pictures put on a sprite renderer or UI image. A script starts a call, the test
 * steps frames until the Lua callback has stored its arguments, and the checks then compare those
 * arguments, the log and what the local server recorded. The requests run on an entry component,
 * so the base fixture creates one before any script. Tests that make several calls must clear the
 * stored answer between them, because waiting looks only at whether an answer exists.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/entry/QuietEntry.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptFixture.h"
#include "core/lua/TranslationSettings.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Image.h"
#include "sprites/web/WebPictureServer.h"
#include "sprites/web/WebSpriteRecoder.h"
#include "support/HttpTestServer.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using orvessa::TranslationSettings;
using orvessa::WebSpriteRecoder;
using ::testing::HasSubstr;
using ::testing::Not;

// Scripts fire the toolkit's web requests at real servers on 127.0.0.1. `keep` is a callback
// that stores what it receives in `got` (a table.pack, so `got.n` counts the arguments);
// "warning" and "errord" collect what reaches the scripts' log.
class KEGUIToolsWeb : public ScriptFixture {
 protected:
  KEGUIToolsWeb() {
    orvessa::app::RegisterSubsystems();
    // The recoder's static state outlives a single test, so it is cleared here and again in the
    // destructor; otherwise one test's pictures could affect the next.
    WebSpriteRecoder::ResetStatics();
    entry_ = SceneObject::Create("Game");
    entry_->AddComponent<testing_support::QuietEntry>();
    // The entry's wake hands the toolkit the Lua host's state; the scripts here are this
    // test's.
    orvessa::SetToolkitLuaState(&state_);
    // `got` is left undefined, so it reads as nil until `keep` runs.
    Run(R"(
      warnings = {} function warning(text) warnings[#warnings + 1] = text end
      errors = {} function errord(text) errors[#errors + 1] = text end
      function keep(...) got = table.pack(...) end
    )");
  }
  ~KEGUIToolsWeb() override { WebSpriteRecoder::ResetStatics(); }

  // A callback without arguments still counts as an answer, because table.pack() gives a table
  // with n = 0 and not nil. An old answer also counts, so set `got` to nil before a second request
  // in the same test.
  bool Answered() { return !Global("got").IsNil(); }
  bool StepUntilAnswered() {
    return StepUntil([this] { return Answered(); });
  }
  // For requests without a callback, where the client's count of active requests is the only sign
  // that they ended.
  bool StepUntilNothingInFlight() {
    return StepUntil([] { return engine::http::HttpClient::Instance().ActiveCount() == 0; });
  }
  // Needs an answer first, since indexing a nil `got` is a Lua error. Reading `n` and not `#got`
  // keeps nil arguments visible: keep(nil) gives 1, keep() gives 0.
  int64_t ArgumentCount() { return Run("return got.n")[0].AsInteger(); }
  // Takes one Lua expression, not a statement, because "return " is put in front of it.
  std::string Text(const std::string& expression) {
    return Run("return " + expression)[0].AsString();
  }
  // Handing the value over as a global avoids quoting it inside script text.
  void SetString(const std::string& name, const std::string& value) {
    state_.SetGlobal(name, lua::Value(value));
  }

  // The destructor does not use this pointer, so a test may destroy the entry early.
  SceneObject* entry_ = nullptr;
  testing_support::HttpTestServer server_;
  testing_support::RefusingPort refusing_;
  testing_support::ScopedSettings<TranslationSettings> translation_;
};

// --- GetTextFromUrl, GetDataFromUrl, PostDataFromUrl ---

// One answered request of each kind: what reaches the callback and what the server received.
struct RequestCase {
  const char* call;  // run with the global `url` set to the server's URL of `target`
  const char* target;
  int64_t argumentCount;
  // A std::string keeps its length, so binary bodies are compared in full.
  std::string firstArgument;
  // Whether the callback's second argument must be an empty table.
  bool secondIsEmptyArray;
  const char* method;
  const char* body;
  const char* contentType;  // null: not checked
};

// In the form case `b` is dropped for its empty value, `c` for its number value and `[1]` for its
// number key, which leaves the body "a=1".
TEST_F(KEGUIToolsWeb, AnsweredRequestsCallBackWithTheirBody) {
  const RequestCase cases[] = {
      {"KEGUITools.GetTextFromUrl(url, keep)", "/page?id=1", 1, "ok", false, "GET", "", nullptr},
      {"KEGUITools.GetDataFromUrl(url, keep)", "/bytes", 2,
       testing_support::HttpTestServer::BinaryBody(), true, "GET", "", nullptr},
      // Only the string entries with a value are sent.
      {"KEGUITools.PostDataFromUrl(url, { a = '1', b = '', c = 5, [1] = 'x' }, keep, 10)", "/post",
       1, "ok", false, "POST", "a=1", "application/x-www-form-urlencoded"},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.call);
    Run("got = nil");
    // One server records the requests of all cases, so each case checks the growth of the count
    // and not its total.
    const size_t requestsBefore = server_.RequestCount();
    SetString("url", server_.Url(c.target));
    Run(c.call);
    ASSERT_TRUE(StepUntilAnswered());
    EXPECT_EQ(ArgumentCount(), c.argumentCount);
    EXPECT_EQ(Text("got[1]"), c.firstArgument);
    if (c.secondIsEmptyArray) {
      // next() returns nil only for an empty table, so "table:nil" proves both the type and the
      // emptiness; a leftover entry would show its key instead.
      EXPECT_EQ(Text("type(got[2]) .. ':' .. tostring(next(got[2]))"), "table:nil");
    }
    // Must hold before back() is used below, which needs at least one record. It also catches a
    // request that was sent twice.
    ASSERT_EQ(server_.RequestCount(), requestsBefore + 1);
    const auto received = server_.Requests().back();
    EXPECT_EQ(received.method, c.method);
    EXPECT_EQ(received.target, c.target);
    EXPECT_EQ(received.body, c.body);
    // The GET cases leave this null, and a null pointer must not be compared with a string.
    if (c.contentType) {
      EXPECT_EQ(received.contentType, c.contentType);
    }
  }
  EXPECT_TRUE(reports_.empty());
}

// Every request answers an HTTP error and a refused connection with a callback without
// arguments; only the text request writes "cant access".
TEST_F(KEGUIToolsWeb, FailuresCallBackWithoutArguments) {
  const struct {
    const char* call;
    bool logsCantAccess;
  } requests[] = {
      {"KEGUITools.GetTextFromUrl(url, keep)", true},
      {"KEGUITools.GetDataFromUrl(url, keep)", false},
      {"KEGUITools.PostDataFromUrl(url, { a = '1' }, keep, 0)", false},
  };
  // Two different ways to fail: the first server answers with an error status, while at the second
  // address no HTTP answer arrives at all. With three calls this gives six combinations.
  const std::string failing[] = {server_.Url("/status/404"), refusing_.Url("/")};
  for (const auto& request : requests) {
    for (const std::string& url : failing) {
      SCOPED_TRACE(std::string(request.call) + " " + url);
      // Clearing per combination lets the count below be exactly 1 or 0.
      log_.Clear();
      Run("got = nil");
      SetString("url", url);
      Run(request.call);
      ASSERT_TRUE(StepUntilAnswered());
      EXPECT_EQ(ArgumentCount(), 0);
      EXPECT_EQ(log_.CountContaining("cant access"), request.logsCantAccess ? 1 : 0);
    }
  }
  EXPECT_TRUE(reports_.empty());
}

TEST_F(KEGUIToolsWeb, FailedDataRequestWithoutCallbackDoesNothing) {
  SetString("url", server_.Url("/status/500"));
  Run("KEGUITools.GetDataFromUrl(url)");
  // Proves that the request really started; without it the wait below could succeed at once with
  // nothing sent.
  ASSERT_EQ(engine::http::HttpClient::Instance().ActiveCount(), 1u);
  ASSERT_TRUE(StepUntilNothingInFlight());
  // Extra frames give late handling of the failure a chance to log or raise something before the
  // checks.
  StepFrames(2);
  EXPECT_EQ(server_.RequestCount(), 1u);
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_TRUE(log_.Warnings().empty());
  EXPECT_FALSE(log_.Contains("cant access"));
  EXPECT_TRUE(reports_.empty());
}

// The missing entry shows up as a Lua error from the call itself, before any request leaves, so
// neither the server nor `keep` sees anything.
TEST_F(KEGUIToolsWeb, RequestsNeedAnEntryToRunOn) {
  engine::DestroyImmediate(entry_);
  SetString("url", server_.Url("/page"));
  const char* calls[] = {
      "KEGUITools.GetTextFromUrl(url, keep)",
      "KEGUITools.GetDataFromUrl(url, keep)",
      "KEGUITools.PostDataFromUrl(url, {}, keep, 0)",
  };
  for (const char* call : calls) {
    SCOPED_TRACE(call);
    EXPECT_THAT(ErrorOf(call), HasSubstr("there is no entry component to run the request on"));
  }
  StepFrames(2);
  EXPECT_EQ(server_.RequestCount(), 0u);
  EXPECT_FALSE(Answered());
}

// --- GetTranslationText ---

constexpr const char* kSignKey = "Key-19-characters!!";

// The sign covers the raw text, while the URL carries it percent-encoded: a space becomes %20 and
// 你 becomes %E4%BD%A0. The expected sign depends on the key, the text and the language, so
// changing any of them means computing it again.
TEST_F(KEGUIToolsWeb, TranslationIsSignedOverTheTextAndSendsItEscaped) {
  TranslationSettings::Apply({{}, "127.0.0.1:" + std::to_string(server_.Port()), kSignKey, "http"});
  Run(R"(
    message = { id = 42 }
    KEGUITools.GetTranslationText('hello world 你好', 'zh-CN', keep, 42, 'room', message)
  )");
  ASSERT_TRUE(StepUntilAnswered());

  ASSERT_EQ(server_.RequestCount(), 1u);
  // The MD5 of "gameId=7&languageCode=zh-CN&text=hello world 你好" followed by the key, made
  // with another MD5 implementation.
  EXPECT_EQ(server_.Requests()[0].target,
            "/api/game/translate?gameId=7&languageCode=zh-CN"
            "&text=hello%20world%20%E4%BD%A0%E5%A5%BD&sign=6aeda3a25a1646361beafdc3b1d11754");

  EXPECT_EQ(ArgumentCount(), 2);
  EXPECT_EQ(Text("got[1]"), "ok");
  // Arguments after the callback come back as one table in their original order. rawequal shows
  // that `message` is the very same table and not a copy with equal fields.
  EXPECT_EQ(Text("table.concat({ #got[2], got[2][1], got[2][2], tostring(rawequal(got[2][3], "
                 "message)) }, ',')"),
            "3,42,room,true");
}

TEST_F(KEGUIToolsWeb, TranslationWithoutAServiceSendsNothingAndSaysSoWithoutTheKey) {
  const std::string host = "127.0.0.1:" + std::to_string(server_.Port());
  const TranslationSettings unconfigured[] = {{{}, "", kSignKey, "http"}, {{}, host, "", "http"}};
  for (const TranslationSettings& settings : unconfigured) {
    SCOPED_TRACE(settings.host);
    TranslationSettings::Apply(settings);
    log_.Clear();
    Run("got = nil KEGUITools.GetTranslationText('hi', 'en', keep, 1)");
    // No frame is stepped between the call and this check, so the callback has to run inside the
    // call.
    ASSERT_TRUE(Answered()) << "the callback is told at once";
    EXPECT_EQ(ArgumentCount(), 0);
    ASSERT_EQ(log_.Warnings().size(), 1u);
    EXPECT_THAT(log_.Warnings()[0], HasSubstr("not configured"));
    // The first settings do carry the key, so a warning that printed the settings would be caught
    // there.
    EXPECT_THAT(log_.Warnings()[0], Not(HasSubstr(kSignKey)));
  }
  StepFrames(2);
  EXPECT_EQ(server_.RequestCount(), 0u);
}

// The extra arguments 1 and 2 are not handed back on failure, hence a count of 0 and not a lone
// table.
TEST_F(KEGUIToolsWeb, TranslationFailureCallsBackWithoutArguments) {
  TranslationSettings::Apply(
      {{}, "127.0.0.1:" + std::to_string(refusing_.Port()), kSignKey, "http"});
  Run("KEGUITools.GetTranslationText('hi', 'en', keep, 1, 2)");
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(ArgumentCount(), 0);
}

// --- SetSpriteFromUrl ---

class KEGUIToolsWebPicture : public KEGUIToolsWeb {
 protected:
  KEGUIToolsWebPicture() {
    // The source is 8 by 8 while the tests ask for 6 by 4, so a sprite of 6 by 4 shows that the
    // requested size was applied.
    pictures_.Serve("/face.png", web_picture_testing::PlainPng(8, 8, 0x204060FF));
  }

  web_picture_testing::PictureServer pictures_;
};

// The sprite renderer behind the control wins over its image, whatever part of the object
// is passed; the recoder lands on that object with the chosen target set.
TEST_F(KEGUIToolsWebPicture, PictureGoesToTheRendererElseTheImageBehindTheControl) {
  // Which part of the control the script hands over. A case that passes Image or Renderer must
  // also create that component, or the script would get a null pointer.
  enum class Pass { Object, Transform, Image, Renderer };
  const struct {
    const char* what;
    bool renderer;
    bool image;
    Pass pass;
  } cases[] = {
      {"renderer, passed as its object", true, false, Pass::Object},
      {"image, passed as its transform", false, true, Pass::Transform},
      {"image, passed as itself", false, true, Pass::Image},
      {"both, passed as the image", true, true, Pass::Image},
      {"renderer, passed as itself", true, true, Pass::Renderer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one URL and size, so the static state is cleared to keep a case from leaning
    // on the one before.
    WebSpriteRecoder::ResetStatics();
    Run("got = nil");
    SceneObject* control = SceneObject::Create("Head");
    auto* renderer = c.renderer ? control->AddComponent<engine::SpriteRenderer>() : nullptr;
    auto* image = c.image ? control->AddComponent<engine::ui::Image>() : nullptr;
    engine::Object* passed = control;
    if (c.pass == Pass::Transform) passed = control->GetTransform();
    if (c.pass == Pass::Image) passed = image;
    if (c.pass == Pass::Renderer) passed = renderer;
    state_.SetGlobal("ctrl", lua::Value(passed));
    SetString("url", pictures_.Url("/face.png"));

    Run("KEGUITools.SetSpriteFromUrl(url, 6, 4, ctrl, keep)");
    ASSERT_TRUE(StepUntilAnswered());
    EXPECT_EQ(ArgumentCount(), 1);
    EXPECT_EQ(Text("got[1].Name"), WebSpriteRecoder::WebSpriteName);

    auto* recoder = control->GetComponent<WebSpriteRecoder>();
    ASSERT_NE(recoder, nullptr);
    // Lua counts from 1, so this is the callback's first argument. The checks below compare its
    // address with the sprite on the target, which proves that the callback got the same object
    // that is shown.
    const engine::Object* answered = Global("got").AsTable().Get(1).AsObject().Get();
    const auto* sprite = dynamic_cast<const engine::Sprite*>(answered);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetRect(), engine::Rect(0, 0, 6, 4));
    if (c.renderer) {
      EXPECT_EQ(recoder->sprender.Get(), renderer);
      EXPECT_EQ(renderer->GetSprite().Get(), sprite);
    } else {
      EXPECT_EQ(recoder->image.Get(), image);
      EXPECT_EQ(image->GetSprite().Get(), sprite);
    }
    // With both components present only the renderer may change; the image must stay without a
    // sprite.
    if (image && c.renderer) {
      EXPECT_EQ(image->GetSprite().Get(), nullptr);
    }
    engine::DestroyImmediate(control);
  }
}

// Nothing is served under this path, so the failure comes only after a fetch. That is why this
// test steps frames, unlike the refusals in the next one.
TEST_F(KEGUIToolsWebPicture, FailedPictureCallsBackWithNothing) {
  SceneObject* control = SceneObject::Create("Head");
  control->AddComponent<engine::ui::Image>();
  state_.SetGlobal("ctrl", lua::Value(control));
  SetString("url", pictures_.Url("/missing.png"));
  Run("KEGUITools.SetSpriteFromUrl(url, 6, 4, ctrl, keep)");
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(ArgumentCount(), 0);
}

// A nil URL or a size not above 0 is refused with a warning before anything is fetched; the
// function hears of the failure at once.
TEST_F(KEGUIToolsWebPicture, RequestWithoutURLOrSizeIsRefusedAtOnce) {
  const struct {
    const char* call;
  } cases[] = {
      {"KEGUITools.SetSpriteFromUrl(nil, 6, 4, ctrl, keep)"},
      {"KEGUITools.SetSpriteFromUrl(url, 0, 4, ctrl, keep)"},
      {"KEGUITools.SetSpriteFromUrl(url, 6, -4, ctrl, keep)"},
  };
  SceneObject* control = SceneObject::Create("Face");
  auto* image = control->AddComponent<engine::ui::Image>();
  state_.SetGlobal("ctrl", lua::Value(control));
  SetString("url", pictures_.Url("/face.png"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    log_.Clear();
    Run("got = nil");
    Run(c.call);
    EXPECT_TRUE(Answered());
    EXPECT_EQ(ArgumentCount(), 0);
    EXPECT_EQ(log_.CountContaining("WebSpriteRecoder.SetSprite: refused"), 1);
  }
  StepFrames(3);
  // Counted after a few frames, so a fetch that was merely delayed would show up too.
  EXPECT_EQ(pictures_.RequestsFor("/face.png"), 0);
  EXPECT_EQ(image->GetSprite().Get(), nullptr);
}

// A bad control is reported only through the scripts' log: a nil one through `errord`, an object
// without renderer or image through `warning`. Unlike a refused URL or size, neither calls `keep`.
TEST_F(KEGUIToolsWebPicture, ControlThatIsMissingOrShowsNoPictureIsRefused) {
  SetString("url", pictures_.Url("/face.png"));
  Run("KEGUITools.SetSpriteFromUrl(url, 6, 4, nil, keep)");
  // Joining the whole list means that a second message would fail the check as well.
  EXPECT_EQ(Text("table.concat(errors, '|')"), "Not found ctrl!");

  SceneObject* plain = SceneObject::Create("Plain");
  state_.SetGlobal("ctrl", lua::Value(plain));
  Run("KEGUITools.SetSpriteFromUrl(url, 6, 4, ctrl, keep)");
  EXPECT_EQ(Text("table.concat(warnings, '|')"),
            " GetSpriteFromUrl Failed, param 3#  parent SceneObject: Plain is invaild.");
  // The refusal must come before a recoder is added, so the object is left as it was.
  EXPECT_EQ(plain->GetComponent<WebSpriteRecoder>(), nullptr);

  StepFrames(3);
  EXPECT_EQ(pictures_.RequestsFor("/face.png"), 0);
  EXPECT_FALSE(Answered());
}

}  // namespace
}  // namespace orvessa_testing
