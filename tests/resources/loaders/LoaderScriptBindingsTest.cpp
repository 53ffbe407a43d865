/*
 * Drives the loaders from Lua snippets and checks the values that come back in C++. The test puts
 * a real file in the persistent folder, reads it synchronously as bytes, then starts a download
 * whose callback finishes during later player steps. Lua globals carry the loader and the
 * callback's results from one Run call to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/lua/ScriptFixture.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/KWWWLoader.h"
#include "support/LoaderStateReset.h"

namespace orvessa_testing {
namespace {

// The byte and download loaders as the scripts reach them, through the real bindings.
class LoaderScriptBindings : public ScriptFixture {
 protected:
  LoaderScriptBindings() { testing_support::ForgetLoaderState(); }
  ~LoaderScriptBindings() override { testing_support::ForgetLoaderState(); }
};

TEST_F(LoaderScriptBindings, ScriptsReadBytesAndGetTheDownloadObjectInTheirCallback) {
  const std::string persistent =
      orvessa::KResourceModule::DocumentResourcesPathWithoutFileProtocol();
  // The path is joined by plain concatenation, so it relies on the persistent folder string ending
  // in a separator.
  std::filesystem::create_directories(persistent + "t");
  // The explicit length 3 keeps the embedded zero byte; built from the literal alone, the string
  // would stop after "a".
  std::ofstream(persistent + "t/a.txt", std::ios::binary) << std::string("a\0b", 3);
  const auto results = Run(R"(
    local loader = HotBytesLoader.Load('t/a.txt', LoaderMode.Sync)
    local bytes, missing = loader.Bytes, HotBytesLoader.LoadSync('t/none.txt')
    loader:Release()
    www = KWWWLoader.Load('file://' .. KResourceModule.DocumentResourcesPathWithoutFileProtocol
                          .. 't/a.txt', function(ok, download)
      got = {ok, download.Text, download.Error, download.IsDone, download == nil}
    end)
    return bytes, missing, loader.IsSuccess, KWWWLoader.MAX_WWW_COUNT
  )");
  ASSERT_EQ(results.size(), 4U);
  EXPECT_EQ(results[0].AsString(), std::string("a\0b", 3));
  EXPECT_TRUE(results[1].IsNil());
  EXPECT_FALSE(results[2].AsBool());  // released: waiting for disposal
  EXPECT_EQ(results[3].AsInteger(), 15);

  ASSERT_TRUE(StepUntil([this] { return !Global("got").IsNil(); }));
  // The fifth value is `download == nil` as evaluated inside the callback, so false means the
  // script received a real object.
  const auto got = Run("return got[1], got[2], got[3], got[4], got[5], www.Size, www.Www.Text");
  ASSERT_EQ(got.size(), 7U);
  EXPECT_TRUE(got[0].AsBool());
  EXPECT_EQ(got[1].AsString(), std::string("a\0b", 3));
  EXPECT_EQ(got[2].AsString(), "");
  EXPECT_TRUE(got[3].AsBool());
  EXPECT_FALSE(got[4].AsBool());
  EXPECT_EQ(got[5].AsInteger(), 3);
  EXPECT_EQ(got[6].AsString(), std::string("a\0b", 3));
  // Clearing both globals drops the script's references to the loader and its results.
  Run("www:Release() www = nil got = nil");
}

}  // namespace
}  // namespace orvessa_testing
