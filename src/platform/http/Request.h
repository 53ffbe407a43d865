#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/http/Form.h"

namespace engine::http {

class HttpClient;

// How a finished request failed.
enum class RequestError : uint8_t {
  None,        // a response with a status below 400
  Network,     // no complete response: refused, dropped, timed out, aborted, bad address
  HttpStatus,  // a complete response with a status of 400 or more
  Storage,     // a download to a file whose body could not be written or moved into place
};

// Limits of a download to a file.
struct FileLimits {
  // Bounds the whole transfer; 0 (or less) means none.
  double timeoutSeconds = 0.0;
  // Ends a transfer that moves less than one byte a second for this long; 0 means never.
  double stallSeconds = 0.0;
  // A body longer than this is refused as it arrives (network error "too large"); 0: no cap.
  int64_t maxBytes = 0;
  // Above 0: a body of any other length fails (one shorter at its end) and is not kept.
  int64_t expectedBytes = 0;
};

class FileSink;

// One request header as sent: "<name>: <value>".
struct Header {
  std::string name;
  std::string value;
};
using Headers = std::vector<Header>;

// One HTTP request of the engine. The factories start it at once; the running player's
// frames carry it (see HttpClient), and it is done in the frame in which its transfer ends,
// before that frame's routines run. Being an AsyncOperation, a routine waits for it with
//   auto wait = engine::Yield::Until(request);  co_yield std::move(wait);
// and OnCompleted handlers run on the main thread when it is done (never from inside the
// transfer library). A request nobody holds any more still runs to its end; Abort() ends it
// early. Only http and https addresses are fetched; redirects are followed. Main thread only.
class Request : public AsyncOperation {
  struct Private {};

 public:
  // `timeoutSeconds` bounds the whole transfer; 0 (or less) means no time-out of its own. A
  // body longer than `maxBytes` is refused as it arrives (network error "too large"); 0 (or
  // less): no cap.
  static std::shared_ptr<Request> Get(const std::string& url, double timeoutSeconds = 0.0,
                                      int64_t maxBytes = 0);
  // A GET whose body is streamed to the file `filePath` (created or replaced, its folder made
  // when missing). The body goes to a temporary file beside it, moved onto `filePath` only when
  // the transfer succeeded within `limits`; a failed transfer leaves the file as it was and no
  // temporary file behind.
  static std::shared_ptr<Request> GetToFile(const std::string& url, const std::string& filePath,
                                            const FileLimits& limits);
  // A POST of raw bytes (sent with the form content type, as a client does by default).
  static std::shared_ptr<Request> Post(const std::string& url, std::vector<uint8_t> body,
                                       double timeoutSeconds = 0.0);
  // A POST of the form's fields as application/x-www-form-urlencoded.
  static std::shared_ptr<Request> PostForm(const std::string& url, const Form& form,
                                           double timeoutSeconds = 0.0);
  // The same with request headers of the caller's, sent in the order given after the transfer
  // library's own (Host, Accept, Content-Length). A "Content-Type" among them replaces the
  // form's. A name or value holding a line break (or NUL), or a name that is empty or holds a
  // colon, would let a value forge further headers: such a request fails at once with a
  // network error and nothing is sent.
  static std::shared_ptr<Request> PostForm(const std::string& url, const Form& form,
                                           Headers headers, double timeoutSeconds = 0.0);

  Request(Private, std::string url, std::string method, std::vector<uint8_t> body,
          double timeoutSeconds);
  ~Request() override;
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  const std::string& Url() const { return url_; }
  // The file a GetToFile request writes; empty for the in-memory forms.
  const std::string& FilePath() const { return filePath_; }
  const std::string& Method() const { return method_; }
  // The caller's request headers, in the order they are sent.
  const Headers& RequestHeaders() const { return headers_; }
  double TimeoutSeconds() const { return timeoutSeconds_; }

  // Body bytes received so far, and the length the response announced (0 when unknown).
  // Progress() is their ratio while the length is known.
  int64_t BytesReceived() const { return bytesReceived_; }
  int64_t ExpectedLength() const { return expectedLength_; }

  // The results; meaningful once IsDone(). The body is kept for HTTP status errors too; a
  // download to a file keeps none in memory.
  const std::vector<uint8_t>& Bytes() const { return response_; }
  std::string Text() const { return std::string(response_.begin(), response_.end()); }
  // The final response's status (after redirects); 0 when no response came.
  long StatusCode() const { return status_; }
  // Empty on success. A network error gives the transfer library's description ("Request
  // aborted" after Abort()); an HTTP status error gives the status line's code and reason
  // ("404 Not Found").
  const std::string& Error() const { return error_; }
  RequestError ErrorKind() const { return errorKind_; }
  bool IsNetworkError() const { return errorKind_ == RequestError::Network; }
  bool IsHttpError() const { return errorKind_ == RequestError::HttpStatus; }
  bool IsStorageError() const { return errorKind_ == RequestError::Storage; }
  // The network error "too large": the body (or the length announced for it) passed the cap.
  bool IsTooLarge() const { return tooLarge_; }
  bool Succeeded() const { return IsDone() && errorKind_ == RequestError::None; }

  // Stops a request in flight: it is done at once with a network error. No effect once done.
  void Abort();

 private:
  friend class HttpClient;

  static std::shared_ptr<Request> Start(std::shared_ptr<Request> request);
  // Sets up the transfer handle; false (with the error text set) when that fails.
  bool Prepare();
  // The POST's header list: the caller's headers in order, the form type unless they name one.
  bool PrepareHeaders();
  // Records the outcome of the transfer (curl's result code) and releases the handle.
  void Conclude(int curlResult);
  // Records a failure without a transfer and releases the handle.
  void Fail(std::string error);
  void ReleaseHandle();
  // Applies the file form's limits to the prepared handle and opens its temporary file.
  bool PrepareFile(void* curl);
  // Settles the file of a download once its transfer has ended.
  void ConcludeFile();

  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);

  std::string url_;
  std::string method_;
  std::vector<uint8_t> body_;
  Headers headers_;
  double timeoutSeconds_ = 0.0;
  std::string filePath_;
  FileLimits limits_;
  std::unique_ptr<FileSink> sink_;

  void* handle_ = nullptr;      // the transfer's CURL handle while it exists
  void* headerList_ = nullptr;  // its curl_slist of request headers
  std::vector<char> errorBuffer_;
  std::string statusLine_;  // the last status line seen ("HTTP/1.1 404 Not Found")

  std::vector<uint8_t> response_;
  int64_t bytesReceived_ = 0;
  int64_t expectedLength_ = 0;
  bool tooLarge_ = false;
  long status_ = 0;
  std::string error_;
  RequestError errorKind_ = RequestError::None;
};

}  // namespace engine::http
