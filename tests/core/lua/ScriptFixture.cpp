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
  orvessa::app::RegisterSubsystems();
  orvessa::ScriptBindingList::Shared().InstallInto(state_);
  previousState_ = orvessa::ToolkitLuaState();
  orvessa::SetToolkitLuaState(&state_);
}

ScriptFixture::~ScriptFixture() {
  ForgetProcessState();
  orvessa::SetToolkitLuaState(previousState_);
}

void ScriptFixture::TearDown() {
  ForgetProcessState();
  testing_support::ExpectNoCountedReferences(state_);
}

std::vector<lua::Value> ScriptFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(state_, chunk);
}

std::string ScriptFixture::ErrorOf(const std::string& body) {
  const std::vector<lua::Value> results = Run("local ok, message = pcall(function() " + body +
                                              " end)\n"
                                              "return ok and '' or tostring(message)");
  return results.empty() ? std::string("<chunk failed>") : results[0].AsString();
}

engine::SceneObject* ScriptFixture::Make(const std::string& name, engine::SceneObject* parent) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
  state_.SetGlobal(name, lua::Value(object));
  return object;
}

}  // namespace orvessa_testing
