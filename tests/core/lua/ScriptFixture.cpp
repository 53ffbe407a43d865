#include "ScriptFixture.h"

#include "app/Subsystems.h"
#include "core/lua/Cookie.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"

namespace orvessa_testing {

namespace {

void ForgetProcessState() {
  orvessa::KEGUITools::ResetStatics();
  orvessa::Cookie::Clear();
}

}  // namespace

ScriptFixture::ScriptFixture() {
  ForgetProcessState();
  lua::SetErrorReporter([this](const std::string& message, const std::string& traceback) {
    reports_.push_back({message, traceback});
  });
  orvessa::app::RegisterSubsystems();
  orvessa::ScriptBindingList::Shared().InstallInto(state_);
  previousState_ = orvessa::KEGUITools::GetLuaState();
  orvessa::KEGUITools::SetLuaState(&state_);
}

ScriptFixture::~ScriptFixture() {
  ForgetProcessState();
  orvessa::KEGUITools::SetLuaState(previousState_);
  lua::SetErrorReporter(nullptr);
}

void ScriptFixture::TearDown() {
  ForgetProcessState();
  if (!state_.IsOpen()) return;
  state_.FullGC();
  EXPECT_EQ(state_.LiveReferenceCount(), 0u) << "counted references left behind";
}

std::vector<lua::Value> ScriptFixture::Run(const std::string& chunk) {
  try {
    return state_.DoString(chunk, "=test");
  } catch (const lua::LuaException& error) {
    ADD_FAILURE() << "chunk failed: " << error.what() << "\n" << error.Traceback();
    return {};
  }
}

std::string ScriptFixture::ErrorOf(const std::string& body) {
  const std::vector<lua::Value> results = Run("local ok, message = pcall(function() " + body +
                                              " end)\n"
                                              "return ok and '' or tostring(message)");
  return results.empty() ? std::string("<chunk failed>") : results[0].AsString();
}

}  // namespace orvessa_testing
