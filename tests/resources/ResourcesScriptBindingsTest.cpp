/*
 * Runs Lua chunks against the bindings of the resource classes and compares what they return with
 * the C++ side. The chunks cover the path search, the module's values, bundle urls, compression,
 * zip archives, encryption and components. A test usually prepares files or globals, runs one
 * chunk that returns a flat list, checks the number of results first and then reads them by
 * position. That position is the only link between a script expression and its check, so both have
 * to be changed together.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// The resource subsystem's classes as the scripts reach them, through the real bindings.
class ResourcesScriptBindings : public ScriptFixture {
 protected:
  // The module keeps settings in statics. Resetting them before and after a test means it neither
  // inherits a setting nor leaves one behind, such as the path priority that the first test
  // changes.
  ResourcesScriptBindings() { orvessa::KResourceModule::ResetStatics(); }
  ~ResourcesScriptBindings() override { orvessa::KResourceModule::ResetStatics(); }
};

TEST_F(ResourcesScriptBindings, TheResourceSearchGivesItsOutputParametersAsExtraResults) {
  // Used as a prefix just as it comes, with no separator added, both for the files written here
  // and for the paths expected back.
  const std::string persistent =
      orvessa::KResourceModule::DocumentResourcesPathWithoutFileProtocol();
  std::filesystem::create_directories(persistent + "lua");
  std::ofstream(persistent + "lua/main.lua") << "return 1";
  // The third search stands in the middle of the return list, where Lua keeps only the first
  // result of a call; that is why eight values come back and not nine.
  const auto results = Run(R"(
    local kind, path = KResourceModule.GetResourceFullPath('lua/main.lua', false, nil, false)
    local missingKind, missingPath = KResourceModule.GetResourceFullPath('no.lua', false, nil, false)
    local found, url = KResourceModule.TryGetDocumentResourceUrl('lua/main.lua', false)
    return kind == KResourceModule.GetResourceFullPathType.InDocument, path,
           missingKind, missingPath, KResourceModule.GetResourceFullPath('no.lua', false, false),
           found, url, KResourceModule.ResourcePathPriorityType ==
             KResourcePathPriorityType.PersistentDataPathPriority
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsString(), persistent + "lua/main.lua");
  // For a missing file a nil third argument gives the kind 0, while false makes the first result
  // nil.
  EXPECT_EQ(results[2].AsInteger(), 0);
  EXPECT_EQ(results[3].AsString(), "");
  EXPECT_TRUE(results[4].IsNil());
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsString(), persistent + "lua/main.lua");
  EXPECT_TRUE(results[7].AsBool());
  // The setting is written through to the module.
  Run("KResourceModule.ResourcePathPriorityType = KResourcePathPriorityType.InAppPathPriority");
  // Checked from C++, because a script reading the value back would be satisfied even if the
  // binding kept a copy of its own.
  EXPECT_EQ(orvessa::KResourceModule::ResourcePathPriorityType,
            orvessa::KResourcePathPriorityType::InAppPathPriority);
}

// The module's roots, settings and flags are values on its class table, its Instance is the
// component itself, and its test hooks and engine-side calls are not there at all.
TEST_F(ResourcesScriptBindings, ModuleRootsAndFlagsReadAsValuesAndInstanceIsTheComponent) {
  // One value on the class table: its name, its text and its Lua type. The expected texts come
  // from the same C++ functions, so the rows hold for whatever folder the test runs in.
  struct Case {
    const char* member;
    std::string expected;  // the value as text ("" when only the type is checked)
    const char* type;
  } cases[] = {
      {"BundlesPathRelative", orvessa::KResourceModule::BundlesPathRelative(), "string"},
      {"BundlesDirName", orvessa::KResourceModule::BundlesDirName(), "string"},
      {"BuildPlatformName", orvessa::KResourceModule::GetBuildPlatformName(), "string"},
      {"FileProtocol", orvessa::KResourceModule::GetFileProtocol(), "string"},
      {"ApplicationPath", orvessa::KResourceModule::ApplicationPath(), "string"},
      {"ProductPathWithProtocol", orvessa::KResourceModule::ProductPathWithProtocol(), "string"},
      {"ProductPathWithoutFileProtocol", orvessa::KResourceModule::ProductPathWithoutFileProtocol(),
       "string"},
      {"DocumentResourcesPath", orvessa::KResourceModule::DocumentResourcesPath(), "string"},
      {"DocumentResourcesPathWithoutFileProtocol",
       orvessa::KResourceModule::DocumentResourcesPathWithoutFileProtocol(), "string"},
      {"ProductRelPath", orvessa::KResourceModule::ProductRelPath(), "string"},
      {"EditorProductFullPath", "", "string"},
      {"EditorAssetBundleFullPath", "", "string"},
      {"IsEditorLoadAsset", "false", "boolean"},
      {"TextureScale", "0.5", "number"},
      {"Instance", "", "userdata"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // The name goes in as a global, so the same chunk serves each row and no name has to be quoted
    // into script text.
    state_.SetGlobal("member", lua::Value(c.member));
    // Both the type and the text are needed: TextureScale must be a number that prints as 0.5, and
    // a string holding 0.5 would fail on the type.
    const auto results = Run("local v = KResourceModule[member] return type(v), tostring(v)");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].AsString(), c.type);
    if (!c.expected.empty()) {
      EXPECT_EQ(results[1].AsString(), c.expected);
    }
  }
  // The helper absent accepts both ways a class can refuse a name, raising an error or giving nil.
  // rawequal compares without metamethods, so two reads of Instance must give the very same Lua
  // value and not two wrappers around one component.
  const auto results = Run(R"(
    local function absent(class, name)
      local ok, value = pcall(function() return class[name] end)
      return not ok or value == nil
    end
    return rawequal(KResourceModule.Instance, KResourceModule.Instance),
           KResourceModule.Instance.SceneObject.Name, absent(KResourceModule, 'ResetStatics'),
           absent(KResourceModule, 'MakeCollectDirty'),
           absent(KResourceModule, 'IsUnloadUnusedDone'),
           AssetFileLoader.singleWoker, type(AssetFileLoader.IsLoadingWorkerBusy),
           absent(AssetFileLoader, 'ResetStatics'), absent(AbstractResourceLoader, 'ResetStatics')
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsString(), "_ResourceModule_");
  // Results 2 to 4 are the module's absent members, and result 5 is AssetFileLoader.singleWoker,
  // which must read as true.
  for (int i = 2; i < 6; ++i) EXPECT_TRUE(results[i].AsBool()) << "result " << i;
  EXPECT_EQ(results[6].AsString(), "boolean");
  EXPECT_TRUE(results[7].AsBool());
  EXPECT_TRUE(results[8].AsBool());
}

// A script builds a bundle url from the prefix and a formatted path, asks for it, and reads
// whole files by full path only inside the application's folders.
TEST_F(ResourcesScriptBindings, ScriptsBuildBundleUrlsAndReadOnlyInsideTheFolders) {
  const std::string persistent =
      orvessa::KResourceModule::DocumentResourcesPathWithoutFileProtocol();
  // This is the relative path the script puts together below, so the file is found only if prefix,
  // platform folder, name and ending all agree.
  std::filesystem::create_directories(persistent + "Bundles/Windows/ui");
  std::ofstream(persistent + "Bundles/Windows/ui/login.bytes") << "bundle";
  // The file really exists, so the nil for it below comes from where it lies and not from a
  // missing file.
  std::ofstream(Folder() / "outside.txt") << "secret";
  // Passed as a global because backslashes in a path would be taken as escapes inside the chunk.
  state_.SetGlobal("outside", lua::Value((Folder() / "outside.txt").string()));
  // GetAssetBundlePath puts ui and login in place of {0} and {1} and adds the ending.
  // IsResourceExist takes the relative url as it is, while ReadAllBytes needs the data folder in
  // front of it.
  const auto results = Run(R"(
    local url = KResourceModule.BundlesPathRelative ..
                KResourceModule.GetAssetBundlePath('{0}/{1}', 'ui', 'login')
    return url, KResourceModule.IsResourceExist(url), KResourceModule.IsResourceExist('none'),
           KResourceModule.ReadAllBytes(KResourceModule.GetAppDataPath() .. '/' .. url),
           KResourceModule.ReadAllBytes(outside)
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsString(), "Bundles/Windows/ui/login.bytes");
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_EQ(results[3].AsString(), "bundle");
  EXPECT_TRUE(results[4].IsNil());
}

TEST_F(ResourcesScriptBindings, CodecsRoundTripBytesWithZerosAndRaiseOnDamagedData) {
  // plain is 4 + 3 x 50 = 154 bytes, the second of them a zero, so a binding that passed it as a C
  // string would keep only the first byte. The raw literal leaves \0 for Lua to turn into that
  // byte.
  const auto results = Run(R"(
    local plain = 'a\0b\0' .. string.rep('xyz', 50)
    local gz = GZipHelper.Decompress(GZipHelper.Compress(plain))
    local lz = LzmaHelper.Decompress(LzmaHelper.Compress(plain), 0)
    local packed = LzmaHelper.LzmaSignature .. LzmaHelper.Compress(plain)
    return gz == plain, lz == plain, KLzmaUtil.Decompress(LzmaHelper.Compress(plain)) == plain,
           LzmaHelper.Matches(packed, #packed), LzmaHelper.TryDecompress(packed) == plain,
           LzmaHelper.TryDecompress('plain') == 'plain', LzmaHelper.LzmaSignatureLen,
           DownLoadHelper.GetMD5('', 0)
  )");
  ASSERT_EQ(results.size(), 8u);
  // TryDecompress goes by the signature: packed carries it in front and is expanded, while the
  // word plain has none and comes back unchanged.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(results[i].AsBool()) << "result " << i;
  EXPECT_EQ(results[6].AsInteger(), 30);
  // The digest comes back as text, 32 lower-case hex digits with no separators.
  EXPECT_EQ(results[7].AsString(), "d41d8cd98f00b204e9800998ecf8427e");
  // An error ends its chunk without results, so damaged input gets a run of its own.
  EXPECT_NE(ErrorOf("GZipHelper.Decompress('not gzip')"), "");
}

TEST_F(ResourcesScriptBindings, ZipEntriesAndCipherObjectsAreReachable) {
  // Archives are written inside the persistent data folder only.
  std::filesystem::create_directories(Folder() / "persistent");
  const std::string archive = (Folder() / "persistent/notes.zip").string();
  state_.SetGlobal("archive", lua::Value(archive));
  // SetZipFile has to come first, as it makes the archive that the other calls read. An entry that
  // is not in the archive gives nil; an error there would end the chunk and lose the remaining
  // results.
  const auto results = Run(R"(
    KZipTool.SetZipFile(archive, 'a.txt', 'hello')
    local handle = KZipTool.CreateReadZipFile(archive)
    local crypt, custom = KCrypt.New(), KCrypt.New('12345678')
    return KZipTool.GetFileContentFromZip(archive, 'a.txt'),
           KZipTool.GetFileBytesFromZip(archive, 'none'), handle ~= nil,
           KZipTool.MarkerEntryName, crypt:DecryptDES(crypt:EncryptDES('text')),
           crypt.CustomKeys, custom.CustomKeys, #crypt.DefaultKeys
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsString(), "hello");
  EXPECT_TRUE(results[1].IsNil());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsString(), ".Corvane");
  EXPECT_EQ(results[4].AsString(), "text");
  // An object made without a key reports no custom key, although it has just encrypted and
  // decrypted a text.
  EXPECT_TRUE(results[5].IsNil());
  EXPECT_EQ(results[6].AsString(), "12345678");
  EXPECT_EQ(results[7].AsInteger(), 8);
  // DES works with keys of 8 bytes, so the 5 bytes of this one are refused when they are assigned,
  // before anything is encrypted.
  EXPECT_THAT(ErrorOf("KCrypt.New().DefaultKeys = 'short'"), HasSubstr("takes 8 bytes"));
}

TEST_F(ResourcesScriptBindings, ComponentsAreMadeOnObjectsAndKeepTheirMembers) {
  // FindMain has to find the component after its object was moved under Root, so looking at
  // top-level objects alone would not do. The two pool calls return nothing that is checked: a
  // member missing on the derived class would raise an error and leave the test without its two
  // results.
  const auto results = Run(R"(
    local root = SceneObject.New('Root')
    local step = ObbDownloadHelper.New(SceneObject.New('ObbDownloadHelper'))
    step.Transform:SetParent(root.Transform)
    step.isNeedResume = true
    -- The pool's base members, on a component derived from it.
    local node = SceneObject.New('Pooled'):AddComponent('LuaUINode')
    node:OnSpawn()
    node:OnUnSpawn()
    return ObbDownloadHelper.FindMain() == step, step.isNeedResume
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
}

}  // namespace
}  // namespace orvessa_testing
