#include "resources/loaders/ScriptSourceFromLoaders.h"

#include <memory>
#include <string>
#include <utility>

#include "core/lua/ScriptSource.h"
#include "resources/codecs/LzmaHelper.h"
#include "resources/loaders/HotBytesLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {
namespace {

// A script read is one byte loader's load of the path.
class LoaderScriptRead final : public ScriptRead {
 public:
  explicit LoaderScriptRead(std::shared_ptr<HotBytesLoader> loader) : loader_(std::move(loader)) {}

  bool IsCompleted() const override { return loader_->IsCompleted(); }
  bool IsError() const override { return loader_->IsError(); }
  SharedBytes Bytes() const override { return loader_->Bytes(); }
  void Release() override { loader_->Release(); }

 private:
  std::shared_ptr<HotBytesLoader> loader_;
};

class LoaderScriptSource final : public ScriptSource {
 public:
  std::shared_ptr<ScriptRead> Read(const std::string& scriptPath, bool async) override {
    return std::make_shared<LoaderScriptRead>(
        HotBytesLoader::Load(scriptPath, async ? LoaderMode::Async : LoaderMode::Sync));
  }

  bool Exists(const std::string& scriptPath) override {
    // The editor's scripts and a device's shipped scripts both sit below the in-app root here.
    return KResourceModule::IsStreamingAssetsExists(scriptPath);
  }

  SharedBytes LzmaDecompress(const SharedBytes& bytes, int64_t length) override {
    return LzmaHelper::TryDecompress(bytes, length);
  }
};

}  // namespace

void InstallScriptSourceFromLoaders() {
  ScriptSource::Install(std::make_unique<LoaderScriptSource>());
}

}  // namespace orvessa
