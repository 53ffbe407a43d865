#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "support/HttpTestServer.h"

namespace update_test {

// A player with a least entry component (the toolkit's routines run on it), a Lua state with
// every binding, and a real HTTP server on 127.0.0.1. Scripts record what the tasks report
// with the Lua helpers of the fixture:
//   Progress(tag), Finished(tag), Callback(tag)  functions that append "tag:progress path v",
//                                                "tag:finished code text", "tag:callback code md5"
//                                                to the global array `events`.
// At teardown the toolkit's queue is stopped and the entry destroyed before the leak check.
class UpdateTaskFixture : public orvessa_testing::ScriptFixture {
 protected:
  UpdateTaskFixture();
  void TearDown() override;

  std::filesystem::path Persistent() const { return Folder() / "persistent"; }
  std::string Url(const std::string& pathAndQuery) const { return server_.Url(pathAndQuery); }
  // The recorded events, in order.
  std::vector<std::string> Events();
  // The events recorded for `tag` whose kind is `kind` ("progress", "finished", "callback").
  std::vector<std::string> EventsOf(const std::string& tag, const std::string& kind);
  // Sets the global `name` to the text `value`.
  void SetText(const std::string& name, const std::string& value);

  static std::string ReadFile(const std::filesystem::path& path);
  static void WriteFile(const std::filesystem::path& path, const std::string& bytes);
  // Every regular file below `folder`, relative to it and sorted.
  static std::vector<std::string> FilesBelow(const std::filesystem::path& folder);

  testing_support::HttpTestServer server_;
  engine::Ref<engine::SceneObject> entry_;
};

}  // namespace update_test
