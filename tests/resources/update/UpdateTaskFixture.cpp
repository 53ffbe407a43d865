#include "resources/update/UpdateTaskFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "core/entry/QuietEntry.h"
#include "platform/engine/core/ObjectStore.h"
#include "resources/update/DownLoadHelper.h"

namespace update_test {

namespace {

namespace fs = std::filesystem;

const char* const kRecorders = R"(
  events = {}
  local function record(...)
    local parts = {}
    for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
    events[#events + 1] = table.concat(parts, ' ')
  end
  function Progress(tag) return function(path, v) record(tag .. ':progress', path, v) end end
  function Finished(tag) return function(code, text) record(tag .. ':finished', code, text) end end
  function Callback(tag) return function(code, md5) record(tag .. ':callback', code, md5) end end
)";

}  // namespace

UpdateTaskFixture::UpdateTaskFixture() {
  fs::create_directories(Persistent());
  engine::SceneObject* entry = engine::SceneObject::Create("Game");
  entry->AddComponent<testing_support::QuietEntry>();
  entry_ = entry;
  Run(kRecorders);
}

void UpdateTaskFixture::TearDown() {
  // The tasks, handlers and queues the scripts kept go before the leak check.
  Run("for k, v in pairs(_G) do if type(v) == 'userdata' then _G[k] = nil end end");
  orvessa::DownLoadHelper::Stop();
  orvessa::DownLoadHelper::maxDownloadTask = 5;
  if (entry_) engine::DestroyImmediate(entry_.Get());
  ScriptFixture::TearDown();
}

std::vector<std::string> UpdateTaskFixture::Events() {
  const auto results = Run("return table.concat(events, '\\n')");
  std::vector<std::string> lines;
  if (results.empty()) return lines;
  std::istringstream text(results[0].AsString());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> UpdateTaskFixture::EventsOf(const std::string& tag,
                                                     const std::string& kind) {
  std::vector<std::string> found;
  const std::string prefix = tag + ":" + kind;
  for (const std::string& line : Events()) {
    if (line.rfind(prefix + " ", 0) == 0 || line == prefix) found.push_back(line);
  }
  return found;
}

void UpdateTaskFixture::SetText(const std::string& name, const std::string& value) {
  state_.SetGlobal(name, lua::Value(value));
}

std::string UpdateTaskFixture::ReadFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void UpdateTaskFixture::WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> UpdateTaskFixture::FilesBelow(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace update_test
