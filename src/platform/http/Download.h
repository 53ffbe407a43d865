#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/AsyncOperation.h"

namespace engine::http {

class Request;

// The engine's download object: the whole content of one url in memory. An http or https url
// is fetched with a Request (the running player's frames carry it); a "file://" url names a
// local file, which is read on a later frame of the async queue, as the engine's other
// asynchronous operations are (at once when there is no queue). Any other url fails on that
// later frame with an error text; a file url is only ever read as a file.
//
// A file url is the protocol followed by the path as it is ("file:///C:/x" on Windows, where
// the slash before the drive letter is dropped; "file:///srv/x" or "file:////srv/x" for
// "/srv/x"): no percent decoding, so paths are read exactly as the resource roots build them.
//
// IsDone, Progress and OnCompleted come from AsyncOperation. Main thread only.
class Download : public AsyncOperation {
  struct Private {};

 public:
  // Starts the download of `url` at once. An http or https transfer ends after
  // `timeoutSeconds` (0 or less: no time-out) and fails once its body passes `maxBytes` (0 or
  // less: no cap) with the error "the answer is longer than the limit of <n> bytes"; a file url
  // is read whatever its size.
  static std::shared_ptr<Download> Start(const std::string& url, double timeoutSeconds = 0.0,
                                         int64_t maxBytes = 0);

  Download(Private, std::string url);
  ~Download() override;
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  const std::string& Url() const { return url_; }
  // Empty on success; once done, the reason of a failure (missing file, network or HTTP
  // status error, unsupported url, disposed).
  const std::string& Error() const { return error_; }
  // The content once done without error; empty otherwise.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }
  // Bytes received so far (all of them once done).
  size_t BytesDownloaded() const;

  // Stops a download in flight (it is done at once with the error "disposed") and frees the
  // content. No effect the second time.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

  // The local path a "file://" url names; empty for any other url.
  static std::string FilePathOf(const std::string& url);

 private:
  void Conclude(std::vector<uint8_t> bytes, std::string error);

  std::string url_;
  std::shared_ptr<Request> request_;
  std::vector<uint8_t> bytes_;
  std::string error_;
  bool disposed_ = false;
};

}  // namespace engine::http
