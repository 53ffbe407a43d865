#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// An HTTP server on 127.0.0.1 that keeps each request as it came over the wire: the request
// line, every header in the order sent (names as written) and the body. A general-purpose
// server library files headers by name and loses that order, which is what some peers check;
// this one reads the bytes itself. One connection at a time on its own thread, one request a
// connection, answered 200 "ok" unless AnswerNext asked otherwise.
class OrderedHeaderServer {
 public:
  struct Received {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header of that name (any case); "" when there is none.
    std::string Header(const std::string& name) const;
    // The header names in the order sent.
    std::vector<std::string> HeaderNames() const;
  };

  OrderedHeaderServer();
  ~OrderedHeaderServer();  // answers a held request, then stops
  OrderedHeaderServer(const OrderedHeaderServer&) = delete;
  OrderedHeaderServer& operator=(const OrderedHeaderServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `pathAndQuery`.
  std::string Url(const std::string& pathAndQuery) const;

  std::vector<Received> Requests() const;
  size_t RequestCount() const;

  // The next `count` requests are answered with `status` (before the usual 200s).
  void AnswerNext(int status, int count);
  // From now on each request is recorded at once and answered only after Release().
  void Hold();
  void Release();

 private:
  void Serve();
  void Handle(int connection);
  int NextStatus();

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  bool holding_ = false;
  std::vector<Received> requests_;
  std::deque<int> statuses_;
};

}  // namespace testing_support
