#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigs.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/assets/Resources.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/LoaderTestSupport.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/i18n/I18NModule.h"

namespace language_test {

// A fresh player with the resource module reset (loader_test::LoaderFixture), the Lua host's
// state with every binding, an engine configuration listing en, fr and de, an empty language
// table with no language chosen, and a Lua "errord" that keeps every line of the Lua error log
// in the global table `errord_lines`.
class LanguageFixture : public loader_test::LoaderFixture {
 protected:
  LanguageFixture() {
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(Lua());
    WriteFile(Folder() / "resources" / "AppConfigs.txt",
              "[Larkspan.I18N]\nI18NLanguages=en,fr,de\n");
    engine::Resources::SetFolder((Folder() / "resources").string());
    orvessa::EngineConfigs::PreloadConfigs(true);
    orvessa::ResetI18NModule();
    Run("errord_lines = {} function errord(line) errord_lines[#errord_lines + 1] = line end");
  }
  ~LanguageFixture() override {
    Run("errord = nil errord_lines = nil getLuaLanguage = nil");
    orvessa::ResetI18NModule();
    orvessa::AppDefine::UILog = 1;
    engine::Resources::SetFolder("");
  }

  static lua::LuaState& Lua() { return LuaStateOf(*orvessa::LuaModule::Instance()); }
  static std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(Lua(), chunk);
  }
  static std::string RunText(const std::string& chunk) { return Run(chunk).at(0).AsString(); }

  // The lines the Lua error log received, in order.
  static std::vector<std::string> ErrordLines() {
    std::vector<std::string> lines;
    for (const lua::Value& line : Run("return table.unpack(errord_lines)")) {
      lines.push_back(line.AsString());
    }
    return lines;
  }

  // Packs one language file "I18N/<code>.txt" per entry into the shipped bundles.
  void PackLanguages(const std::map<std::string, std::string>& files) {
    const std::filesystem::path source = Folder() / "language-source";
    std::string bundles;
    for (const auto& [code, text] : files) {
      const std::string path = "I18N/" + code + ".txt";
      if (!bundles.empty()) bundles += ", ";
      bundles += R"({"name": ")" + path + R"(", "files": [")" + path + R"("]})";
      WriteFile(source / path, text);
    }
    WriteBundleSource(source, R"({"bundles": [)" + bundles + "]}", {});
    ASSERT_TRUE(PackBundles(source, loader_test::BundleRoot::Streaming));
  }
};

}  // namespace language_test
