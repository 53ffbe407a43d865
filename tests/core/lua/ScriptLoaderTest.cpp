#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LuaHostFixture.h"
#include "core/codecs/CodecError.h"
#include "core/entry/EngineConfigs.h"
#include "core/helper/Debuger.h"
#include "core/helper/Helper.h"
#include "core/settings/AppDefine.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/codecs/LzmaHelper.h"
#include "resources/loaders/KResourceModule.h"

using lua_host_testing::Copy;
using orvessa::AppDefine;
using orvessa::Bytes;
using Host = orvessa::LuaModule;
namespace fs = std::filesystem;

namespace {

class ScriptLoader : public lua_host_testing::LuaHostFixture {
 protected:
  // The script's one result as text ("" when it is not a string).
  std::string RunText(const std::string& moduleName) {
    return Module().CallScript(moduleName).AsString();
  }

  // `source` compiled by the stand-alone Lua 5.3 compiler.
  Bytes Precompiled(const std::string& source) {
    const fs::path in = Folder() / "chunk.lua";
    const fs::path out = Folder() / "chunk.luac";
    std::ofstream(in, std::ios::binary | std::ios::trunc) << source;
    const std::string command = "luac5.3 -o '" + out.string() + "' '" + in.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream chunk(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(chunk), std::istreambuf_iterator<char>()};
  }
};

// The packed-data signature followed by `body`.
Bytes Packed(const Bytes& body) {
  static const Bytes signature(orvessa::LzmaHelper::LzmaSignature.begin(),
                               orvessa::LzmaHelper::LzmaSignature.end());
  return codec_test::Concat(signature, body);
}

Bytes TextBytes(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST_F(ScriptLoader, HotUpdateCopyComesBeforeTheShippedOne) {
  WriteScript("UI/Login", "return 'shipped'");
  EXPECT_EQ(RunText("UI.Login"), "shipped");
  // The released byte loader goes with the next collection; until then it answers for the path.
  orvessa::KResourceModule::Collect();
  WriteScript("UI/Login", "return 'updated'", Copy::Persistent);
  EXPECT_EQ(RunText("UI/Login.lua"), "updated");
  // Only the application's own copy counts for HasScript.
  WriteScript("Only/Updated", "return 1", Copy::Persistent);
  EXPECT_TRUE(Module().HasScript("UI/Login"));
  EXPECT_FALSE(Module().HasScript("Only/Updated"));
}

TEST_F(ScriptLoader, MissingScriptFailsTheAssertionWithItsPath) {
  EXPECT_THROW(Module().CallScript("Nowhere"), orvessa::AssertFailedException);
  EXPECT_TRUE(log_.Contains("Something wrong or Not exist Lua: Lua/Nowhere.lua.bytes"));
  EXPECT_THROW(Module().LoadTextFile("Nowhere"), orvessa::AssertFailedException);
}

TEST_F(ScriptLoader, MissingScriptFolderBuildsThePathWithoutOne) {
  std::ofstream(Folder() / "data" / "Resources" / "AppConfigs.txt", std::ios::trunc) << "[Other]\n";
  orvessa::EngineConfigs::PreloadConfigs(true);
  EXPECT_EQ(Host::GetScriptPath("Init"), "/Init.lua.bytes");
  EXPECT_TRUE(log_.Contains("Cannot get config, section: Larkspan.Lua, key: LuaPath"));
}

TEST_F(ScriptLoader, ResultIsTheOneValueNilOrTheListOfAll) {
  WriteScript("One", "return 'a'");
  WriteScript("None", "x = 1");
  WriteScript("Three", "return 'a', 2, true");
  EXPECT_EQ(RunText("One"), "a");
  EXPECT_TRUE(Module().CallScript("None").IsNil());
  const lua::LuaTable all = Module().CallScript("Three").AsTable();
  ASSERT_TRUE(all.IsValid());
  EXPECT_EQ(all.Length(), 3);
  EXPECT_EQ(all.Get(1).AsString(), "a");
  EXPECT_EQ(all.Get(2).AsInteger(), 2);
  EXPECT_TRUE(all.Get(3).AsBool());

  lua::Value code;
  EXPECT_TRUE(Module().ExecuteCode("return 40 + 2", "=code", code));
  EXPECT_EQ(code.AsInteger(), 42);
}

TEST_F(ScriptLoader, LuaErrorsReachTheCallerNamedByTheFileBase) {
  WriteScript("Broken", "local x = 1\nerror('broken on purpose')");
  WriteScript("Syntax", "return (");
  try {
    Module().CallScript("Broken");
    ADD_FAILURE() << "no error";
  } catch (const lua::LuaException& error) {
    EXPECT_NE(error.Message().find("Broken.lua.bytes:2: broken on purpose"), std::string::npos)
        << error.Message();
  }
  EXPECT_THROW(Module().CallScript("Syntax"), lua::LuaException);
  lua::Value ignored;
  EXPECT_THROW(Module().ExecuteCode("error('x')", "=code", ignored), lua::LuaException);
}

TEST_F(ScriptLoader, SignatureMatchNeedsAllSixBytes) {
  const Bytes signature(Host::LuaCompileSignature.begin(), Host::LuaCompileSignature.end());
  struct Case {
    Bytes bytes;
    int64_t length;
    bool matches;
  } cases[] = {
      {signature, 6, true},
      {Precompiled("return 1"), 6, true},
      {signature, 5, false},
      {Bytes(signature.begin(), signature.end() - 1), 6, false},
      {Bytes{0x1B, 0x4C, 0x75, 0x61, 0x52, 0x00}, 6, false},  // a Lua 5.2 chunk
      {TextBytes("return 1"), 8, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Host::Matches(c.bytes, c.length), c.matches)
        << "length " << c.length << ", " << c.bytes.size() << " bytes";
  }
}

// Byte 13 of a precompiled chunk is the compiler's size_t width; the loader sets it to this
// process's width and leaves everything else alone.
TEST_F(ScriptLoader, PrecompiledChunkRunsWithItsSizeTWidthAdapted) {
  ASSERT_TRUE(Module().IsLua64Bit());
  const Bytes chunk = Precompiled("return 'compiled ' .. (6 * 7)");
  ASSERT_GT(chunk.size(), 13u);
  ASSERT_EQ(chunk[13], 8) << "the test compiler is a 64-bit one";
  for (const uint8_t width : {uint8_t{8}, uint8_t{4}}) {
    Bytes variant = chunk;
    variant[13] = width;
    WriteFile("Lua/Compiled.lua.bytes", variant);
    EXPECT_EQ(RunText("Compiled"), "compiled 42") << "width " << int{width};
  }
}

TEST_F(ScriptLoader, PrecompiledChunksWarnAtMostFourTimesAProcess) {
  AppDefine::DebugTick = 0;
  WriteFile("Lua/Compiled.lua.bytes", Precompiled("return 1"));
  for (int i = 0; i < 6; ++i) Module().CallScript("Compiled");
  EXPECT_EQ(
      log_.CountContaining("-- Compiled.lua.bytes precompiled chunk size_t : 8 while conver to 8"),
      4);
  EXPECT_EQ(AppDefine::DebugTick, 4);
}

TEST_F(ScriptLoader, ShortBytesAreSourceText) {
  WriteScript("Tiny", "x=5");
  EXPECT_TRUE(Module().CallScript("Tiny").IsNil());
  EXPECT_EQ(Module().GetGloabl<int>("x"), 5);
}

// "LuaCompress": 1 packed LZMA, 2 packed zlib; bytes without the packed-data signature run as
// they are in either mode, and every other mode runs the bytes as they are.
TEST_F(ScriptLoader, CompressedScriptsAreUnpackedByTheConfiguredCodec) {
  const Bytes source = TextBytes("return 'unpacked'");
  struct Case {
    int mode;
    Bytes file;
  } cases[] = {
      {1, Packed(orvessa::LzmaHelper::Compress(source))},
      {1, source},
      {2, Packed(orvessa::Helper::ZipCompress(source, 0))},
      {2, source},
      {0, source},
      {3, source},
      {-1, source},
  };
  for (const Case& c : cases) {
    Configure("LuaCompress=" + std::to_string(c.mode) + "\n");
    Host module;
    lua::Value result;
    EXPECT_TRUE(module.ExecuteScript(c.file, "Lua/Packed.lua.bytes", result)) << c.mode;
    EXPECT_EQ(result.AsString(), "unpacked") << "mode " << c.mode;
  }
}

// The scripts hear of it through "EVT.Game.FoundBadScriptFile" on the toolkit's script state.
TEST_F(ScriptLoader, CorruptCompressedScriptIsReportedAndNotRun) {
  lua::LuaState& scripts = LuaStateOf(*Host::Instance());
  testing_support::RunChunk(scripts, R"(
    heard = {}
    Events = { Emit = function(self, name, ...)
      heard[#heard + 1] = name .. '/' .. select('#', ...) .. '/' .. tostring(self == Events)
    end }
  )");
  const Bytes damaged = Packed(TextBytes("this is not compressed data at all"));
  for (const int mode : {1, 2}) {
    Configure("LuaCompress=" + std::to_string(mode) + "\n");
    log_.Clear();
    testing_support::RunChunk(scripts, "heard = {}");
    Host module;
    lua::Value result = lua::Value("untouched");
    EXPECT_FALSE(module.ExecuteScript(damaged, "Lua/Damaged.lua.bytes", result)) << mode;
    EXPECT_TRUE(result.IsNil());
    EXPECT_TRUE(log_.Contains("Load lua file failed, ")) << mode;
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
    EXPECT_EQ(testing_support::RunChunk(scripts, "return table.concat(heard, ' ')")[0].AsString(),
              "EVT.Game.FoundBadScriptFile/1/true")
        << mode;
  }
  testing_support::RunChunk(scripts, "Events = nil heard = nil");
}

TEST_F(ScriptLoader, CompressionSettingIsReadOnceForTheModule) {
  Configure("LuaCompress=1\n");
  const Bytes packed = Packed(orvessa::LzmaHelper::Compress(TextBytes("return 'lzma'")));
  WriteFile("Lua/Packed.lua.bytes", packed);
  EXPECT_EQ(RunText("Packed"), "lzma");
  Configure("LuaCompress=0\n");
  EXPECT_EQ(RunText("Packed"), "lzma");
}

class ScriptLoaderCipher : public ScriptLoader {
 protected:
  static orvessa::CodecSettings WithTestKey() {
    orvessa::CodecSettings settings;
    settings.r1PrivateKeyXml = codec_test::ReadFixtureText("test-r1-key.xml");
    return settings;
  }
  codec_test::ScopedCodecSettings codecs_{WithTestKey()};
};

TEST_F(ScriptLoaderCipher, LauncherIsDecipheredBeforeItRuns) {
  // Deciphering takes the place of decompression for the listed scripts.
  Configure("LuaCompress=1\n");
  WriteFile("Lua/Launcher.lua.bytes", codec_test::ReadFixture("plain.r1"));
  const lua::LuaTable launcher = Module().CallScript("Launcher").AsTable();
  ASSERT_TRUE(launcher.IsValid());
  EXPECT_FALSE(launcher.Get("Init").IsNil());
}

TEST_F(ScriptLoaderCipher, LauncherThatDoesNotDecipherRaisesTheCipherError) {
  Bytes broken = codec_test::ReadFixture("plain.r1");
  broken[40] ^= 0xFF;
  WriteFile("Lua/Launcher.lua.bytes", broken);
  EXPECT_THROW(Module().CallScript("Launcher"), orvessa::CryptographicError);
  EXPECT_FALSE(log_.Contains("Load lua file failed"));
}

TEST_F(ScriptLoaderCipher, OtherScriptsAreNotDeciphered) {
  WriteFile("Lua/NotLauncher.lua.bytes", codec_test::ReadFixture("plain.r1"));
  // The enciphered bytes run as source text, which they are not.
  EXPECT_THROW(Module().CallScript("NotLauncher"), lua::LuaException);
}

}  // namespace
