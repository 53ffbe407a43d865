#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

// A real HTTP server on 127.0.0.1 (a free port picked by the system), serving on its own
// threads for as long as it lives. It records every request it receives and answers by path:
//   /bytes         200 with BinaryBody() (zero and high bytes included)
//   /status/<n>    status n with the body "status <n>"
//   /hold          recorded at once, answered "released" only after Release()
//   /drop          sends its headers announcing a body, then closes the connection
//   a Serve()d path  200 with its body (after as many 500 answers as FailNext() asked)
//   anything else  200 with the body "ok"
// Each connection carries one request, so no idle connection outlives a test.
class HttpTestServer {
 public:
  struct Received {
    std::string method;
    std::string target;  // the request line's target as sent: path and query ("/a?b=1")
    std::string path;
    std::string body;
    std::string contentType;
  };

  HttpTestServer();
  ~HttpTestServer();  // releases held requests, then stops
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `pathAndQuery`.
  std::string Url(const std::string& pathAndQuery) const;

  std::vector<Received> Requests() const;
  size_t RequestCount() const;

  // Lets every held request answer, now and from then on.
  void Release();

  // Answers GET and POST requests for `path` (without query) with 200 and `body` from now on.
  void Serve(const std::string& path, std::string body);
  // The next `times` requests for a Serve()d path are answered with status 500 first.
  void FailNext(const std::string& path, int times);
  // Answers `path` with 200 and `body` sent in pieces of `pieceBytes`, pausing `pause` before
  // each piece after the first (a slow transfer whose Content-Length is known at once).
  void ServeSlowly(const std::string& path, std::string body, size_t pieceBytes,
                   std::chrono::milliseconds pause);
  // Answers `path` with 200 and a Content-Length of `announced` bytes, sends `body` and then
  // closes the connection (a transfer cut off, or one announcing the wrong length).
  void ServeCut(const std::string& path, std::string body, size_t announced);

  static std::string BinaryBody();

 private:
  void Record(Received received);
  void WaitForRelease();

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> listenEnded_{false};
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
  std::vector<Received> requests_;
  struct Shaped {
    std::shared_ptr<const std::string> body;
    size_t pieceBytes = 0;
    std::chrono::milliseconds pause{0};
    size_t announced = 0;  // above 0: cut off after the body
  };
  std::map<std::string, std::string> served_;
  std::map<std::string, Shaped> shaped_;
  std::map<std::string, int> failures_;
};

// A port on 127.0.0.1 that refuses connections: bound, never listening, for as long as the
// object lives (so no other test can take it meanwhile).
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& pathAndQuery) const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace testing_support
