/*
 * Gives serialization tests a player in which the probe types are registered, plus helpers for
 * assets, files and object lookups. Reading and writing meet in one table of assets: the resolver
 * turns a path into an asset, and the path finder turns the asset back into its path. Both
 * callbacks look into the table when they are called and hold a pointer to the fixture, so they
 * must not outlive it.
 */
#pragma once

#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "SerialProbe.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/serial/SerializationContext.h"
#include "support/PlayerFixture.h"

namespace testing_support {

// A fresh player with the probe types registered, an empty journal and a few helpers.
class SerialFixture : public PlayerFixture {
 protected:
  SerialFixture() {
    // The first call to StaticType registers the type, and a template can name only registered
    // types.
    FieldProbe::StaticType();
    PlainMark::StaticType();
    // The journal is static, so entries from an earlier test in the same process would still be in
    // it.
    FieldProbe::Journal().clear();
  }
  // The hook is static as well: left set, it would run in the next test's wakes, perhaps with
  // captured locals that are gone.
  ~SerialFixture() override { FieldProbe::WakeHook() = nullptr; }

  static std::vector<std::string>& Journal() { return FieldProbe::Journal(); }

  // An asset resolver over a fixed table of assets.
  engine::AssetResolver Resolver() {
    return [this](const std::string& path) -> engine::Object* {
      auto found = assets_.find(path);
      // An unknown path gives null, which a load reports as an asset that cannot be found.
      return found == assets_.end() ? nullptr : found->second.Get();
    };
  }
  engine::TextAsset* AddTextAsset(const std::string& path, const std::string& name) {
    auto* asset =
        Player().Objects().Create<engine::TextAsset>(name, std::vector<uint8_t>{'h', 'i'});
    // Adding a second asset under the same path replaces the first in the table.
    assets_[path] = asset;
    return asset;
  }
  // Writes assets back under the paths they were added with.
  engine::AssetPathFinder PathFinder() {
    return [this](const engine::Object& asset) -> std::string {
      for (const auto& [path, ref] : assets_) {
        // Matches by identity, not by name. An asset added under two paths gets the one that sorts
        // first, as the map is ordered.
        if (ref.Get() == &asset) return path;
      }
      return {};
    };
  }

  static FieldProbe* Probe(engine::SceneObject* object) {
    return object ? object->GetComponent<FieldProbe>() : nullptr;
  }
  static engine::SceneObject* Child(engine::SceneObject* object, const std::string& path) {
    engine::Transform* found = object ? object->GetTransform()->Find(path) : nullptr;
    return found ? found->GetSceneObject() : nullptr;
  }
  static int ActiveRootCount() { return engine::SceneManager::GetActiveScene().RootCount(); }

  void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  std::map<std::string, engine::Ref<engine::Object>> assets_;
};

}  // namespace testing_support
