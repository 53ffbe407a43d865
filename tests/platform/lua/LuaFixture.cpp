/*
 * Runs chunks on the fixture's state and checks at teardown that no counted references remain.
 */
#include "LuaFixture.h"

namespace lua_testing {

void LuaFixture::TearDown() {
  testing_support::ExpectNoCountedReferences(state_);
}

std::vector<lua::Value> LuaFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(state_, chunk);
}

std::string LuaFixture::RunFailing(const std::string& chunk) {
  try {
    state_.DoString(chunk, "=test");
  } catch (const lua::LuaException& error) {
    return error.what();
  }
  // Reached only when DoString returned without throwing.
  ADD_FAILURE() << "chunk did not fail: " << chunk;
  return {};
}

}  // namespace lua_testing
