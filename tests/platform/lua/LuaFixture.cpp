#include "LuaFixture.h"

namespace lua_testing {

LuaFixture::LuaFixture() {
  lua::SetErrorReporter([this](const std::string& message, const std::string& traceback) {
    reports_.push_back({message, traceback});
  });
}

LuaFixture::~LuaFixture() {
  lua::SetErrorReporter(nullptr);
}

void LuaFixture::TearDown() {
  if (!state_.IsOpen()) return;
  state_.FullGC();
  EXPECT_EQ(state_.LiveReferenceCount(), 0u) << "registry slots leaked by handles";
}

std::vector<lua::Value> LuaFixture::Run(const std::string& chunk) {
  try {
    return state_.DoString(chunk, "=test");
  } catch (const lua::LuaException& error) {
    ADD_FAILURE() << "chunk failed: " << error.what() << "\n" << error.Traceback();
    return {};
  }
}

std::string LuaFixture::RunFailing(const std::string& chunk) {
  try {
    state_.DoString(chunk, "=test");
  } catch (const lua::LuaException& error) {
    return error.what();
  }
  ADD_FAILURE() << "chunk did not fail: " << chunk;
  return {};
}

}  // namespace lua_testing
