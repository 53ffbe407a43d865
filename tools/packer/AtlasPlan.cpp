/*
 * Extends a bundle plan with the atlases, sheets and sprite index that pack.json asks for. For
 * each entry ReadPictures lists a folder and takes every picture's size from its PNG header; the
 * sizes become generated JSON assets and, in the same pass, a row of the index. Finished bundles
 * go through addBundle, which settles the final name and refuses duplicates. The index comes last,
 * when its rows are complete. After a failure the plan may already hold bundles of earlier
 * entries.
 */
#include "AtlasPlan.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/MediaHeaders.h"
#include "platform/engine/core/AsciiText.h"

namespace orvessa::pack {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Picture {
  std::string file;  // relative to the source folder
  std::string name;  // the file name without ".png"
  int width = 0;
  int height = 0;
};

// A tag becomes part of a file name under "atlas/", so it must be a single path component: "a/b"
// is refused, and so is "a..b".
bool IsPlainName(const std::string& name) {
  if (!engine::asset_paths::IsCanonicalRelativePath(name) || name.find('/') != std::string::npos ||
      name.find("..") != std::string::npos) {
    return false;
  }
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, bytes from 0x80 up could be negative and would pass for control
    // characters.
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7f;
  });
}

bool ReadPictures(const fs::path& source, const std::string& folder, std::vector<Picture>& out,
                  std::string& error) {
  if (!engine::asset_paths::IsCanonicalRelativePath(folder)) {
    error = "the picture folder '" + folder + "' is not a relative path of plain names";
    return false;
  }
  std::error_code failure;
  std::vector<std::string> files;
  // With the error code given, a folder that cannot be opened yields no entries and ends in the
  // "holds no .png file" error.
  for (const auto& item : fs::directory_iterator(source / folder, failure)) {
    const std::string name = item.path().filename().string();
    // The length test drops a file called just ".png", whose sprite would have no name. The ending
    // is case-sensitive, and subfolders are not entered.
    if (item.is_regular_file(failure) && name.size() > 4 && name.ends_with(".png")) {
      files.push_back(name);
    }
  }
  // Directory order is unspecified, and the order here decides sheet positions and index rows. It
  // goes by bytes, so "10.png" comes before "2.png".
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    error = "the picture folder '" + folder + "' holds no .png file";
    return false;
  }
  for (const std::string& name : files) {
    std::ifstream stream(source / folder / name, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                               std::istreambuf_iterator<char>());
    engine::media::PngHeader header;
    std::string why;
    if (!engine::media::ReadPngHeader(bytes, header, why)) {
      error = "the picture '" + folder + "/" + name + "' is not a PNG file (" + why + ")";
      return false;
    }
    out.push_back(
        {folder + "/" + name, name.substr(0, name.size() - 4), header.width, header.height});
  }
  return true;
}

json SpriteJson(const Picture& picture, const std::string& texturePath) {
  return json{{"texture", texturePath}, {"rect", {0, 0, picture.width, picture.height}}};
}

}  // namespace

bool AddAtlasBundles(const PackOptions& options, std::vector<PlannedBundle>& plan,
                     std::string& error) {
  std::ifstream stream(options.source / "pack.json", std::ios::binary);
  const json document = json::parse(stream, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return true;  // MakePlan reported it
  const auto atlases = document.find("atlases");
  const auto indexName = document.find("atlasIndex");
  // With neither key the plan stays as it is. With "atlasIndex" alone, an index with an empty list
  // is still made.
  if (atlases == document.end() && indexName == document.end()) return true;

  // Names are compared as they stand in the plan, so bundles planned earlier must already have
  // their final lower-case name and extension.
  std::set<std::string> taken;
  for (const PlannedBundle& bundle : plan) taken.insert(bundle.name);
  const std::string extension = engine::ascii::ToLower(options.extension);
  // With the extension ".ab", "atlas/Icons.spriteatlas" becomes "atlas/icons.spriteatlas.ab". Tags
  // "Icons" and "icons" pass the tag check as different but collide here. A refused bundle is not
  // added.
  auto addBundle = [&](PlannedBundle bundle) {
    bundle.name = engine::ascii::ToLower(bundle.name) + extension;
    if (!taken.insert(bundle.name).second) {
      error = "the bundle '" + bundle.name + "' is made twice";
      return false;
    }
    plan.push_back(std::move(bundle));
    return true;
  };

  json index = {{"Atlases", json::array()}};
  std::set<std::string> tags;
  // A missing key or a value of the wrong type throws from at, get or value; the one handler below
  // turns them all into the same message.
  try {
    if (atlases != document.end()) {
      for (const json& entry : atlases->get<std::vector<json>>()) {
        const std::string tag = entry.at("tag").get<std::string>();
        const std::string folder = entry.at("pictures").get<std::string>();
        const bool sheet = entry.value("sheet", false);
        if (!IsPlainName(tag)) {
          error = "the atlas tag '" + tag + "' cannot name a file";
          return false;
        }
        if (!tags.insert(tag).second) {
          error = "the atlas tag '" + tag + "' is given twice";
          return false;
        }
        std::vector<Picture> pictures;
        if (!ReadPictures(options.source, folder, pictures, error)) {
          error = "atlas '" + tag + "': " + error;
          return false;
        }
        PlannedBundle bundle;
        json names = json::array();
        json sizes = json::array();
        json sprites = json::array();
        const std::string sheetPath = "atlas/" + tag + ".png";
        int sheetWidth = 0;
        int sheetHeight = 0;
        for (const Picture& picture : pictures) {
          names.push_back(picture.name);
          // 64 by 32 packs to 640032. The two numbers can be split again only while the height is
          // below 10000.
          sizes.push_back(picture.width * 10000 + picture.height);
          if (sheet) {
            // The sheet lays its pictures side by side on one texture, known by its size.
            const json sprite = {{"texture", sheetPath},
                                 {"rect", {sheetWidth, 0, picture.width, picture.height}}};
            bundle.generated.emplace_back("atlas/" + tag + "/" + picture.name + ".sprite.json",
                                          sprite.dump());
            // The running width is the next picture's x. Widths 64, 32 and 16 give positions 0, 64
            // and 96 and a sheet 112 wide, as high as its tallest picture.
            sheetWidth += picture.width;
            sheetHeight = std::max(sheetHeight, picture.height);
          } else {
            // An atlas ships the picture itself, and its sprite refers to the texture by that same
            // source path.
            bundle.files.push_back(picture.file);
            json sprite = SpriteJson(picture, picture.file);
            sprite["name"] = picture.name;
            sprites.push_back(std::move(sprite));
          }
        }
        // Bundle and main asset start from the same name, but addBundle alters just the bundle's,
        // so the asset keeps the tag's case and gets no extension.
        if (sheet) {
          bundle.name = sheetPath;
          bundle.generated.emplace_back(
              sheetPath, json{{"width", sheetWidth}, {"height", sheetHeight}}.dump());
        } else {
          bundle.name = "atlas/" + tag + ".spriteatlas";
          bundle.generated.emplace_back(bundle.name,
                                        json{{"tag", tag}, {"sprites", sprites}}.dump(1));
        }
        if (!addBundle(std::move(bundle))) return false;
        // SpriteNames and SpriteSizes run in parallel: entry i of both describes the same picture.
        // SheetName is present for sheets only.
        json listed = {{"AtlasTag", tag}, {"SpriteNames", names}, {"SpriteSizes", sizes}};
        if (sheet) listed["SheetName"] = tag;
        index["Atlases"].push_back(std::move(listed));
      }
    }
    if (indexName != document.end()) {
      PlannedBundle bundle;
      bundle.name = indexName->get<std::string>();
      if (!engine::asset_paths::IsCanonicalRelativePath(bundle.name)) {
        error = "the index bundle name '" + bundle.name + "' is not a relative path";
        return false;
      }
      bundle.generated.emplace_back("aspritedict.txt", index.dump(1));
      if (!addBundle(std::move(bundle))) return false;
    }
  } catch (const json::exception& failure) {
    error = std::string(
                "pack.json: an atlas needs a \"tag\" text and a \"pictures\" folder and may "
                "have \"sheet\" true or false; \"atlasIndex\" is a bundle name (") +
            failure.what() + ")";
    return false;
  }
  return true;
}

}  // namespace orvessa::pack
