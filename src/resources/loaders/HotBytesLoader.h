#pragma once

#include <memory>
#include <string>
#include "core/Internal.h"

#include "core/helper/ByteArray.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

class KWWWLoader;

// Reads the raw bytes of one file (scripts, text tables, the manifest bundle) through the
// resource module's search order, the persistent hot-update copy first. Synchronously the
// file is read inside Init; asynchronously it is downloaded from its file url by a
// KWWWLoader. Its result is the bytes, or null when the file is missing or unreadable.
class HotBytesLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(HotBytesLoader)

 public:
  // The shared loader of the file `path` (a url below the resource roots). A synchronous
  // request always returns it completed, also when it shares an asynchronous read in flight.
  static std::shared_ptr<HotBytesLoader> Load(const std::string& path, LoaderMode mode);
  // Reads the file at `url` at once, without a loader; null when it is missing.
  static SharedBytes LoadSync(const std::string& url);

  // The bytes read; null until then and on failure.
  ORVESSA_PROPERTY const SharedBytes& Bytes() const { return bytes_; }
  ORVESSA_PROPERTY LoaderMode Mode() const { return loaderMode_; }
  // The resolved file url of an asynchronous read ("" before and for synchronous reads).
  ORVESSA_PROPERTY const std::string& FullUrl() const { return fullUrl_; }

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void DoDispose() override;

 private:
  static engine::Routine DownloadRoutine(std::shared_ptr<HotBytesLoader> self);
  void FinishWith(SharedBytes bytes);

  SharedBytes bytes_;
  std::shared_ptr<KWWWLoader> wwwLoader_;
  LoaderMode loaderMode_ = LoaderMode::Async;
  std::string fullUrl_;
};

}  // namespace orvessa
