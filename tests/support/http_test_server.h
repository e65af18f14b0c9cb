#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the network tests: it records every
// request it reads and answers each with a responder, which may also misbehave
// (never answer, trickle, send without end, hang up half-way). It runs on a
// thread of its own and serves one connection at a time.
//
//   HttpTestServer server;
//   server.respond([](const HttpRequest&) { return HttpReply::ok("1.3.6\n"); });
//   ScopedEnv host("TUMBLEPIP_UPDATE_HOST", server.hostPort());

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tp::test {

struct HttpRequest {
  std::string method;
  std::string target;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The value of a header (names compare without case); empty when absent.
  std::string header(std::string_view name) const;
};

// One part of a multipart/form-data body.
struct FormField {
  std::string name;
  std::string fileName;     // empty for a plain field
  std::string contentType;  // empty when the part names none
  std::string contents;
  bool hasFileName = false;
};

// The parts of a multipart/form-data request, in order; empty when the body is not one.
std::vector<FormField> formFields(const HttpRequest& request);

// How the server answers one request.
struct HttpReply {
  enum class Kind {
    Normal,    // status line, headers, body, then the connection stays usable
    Silent,    // reads the request and never answers, until the client gives up
    Trickle,   // announces a body and sends it one byte at a time, slowly
    Endless,   // sends body bytes as fast as the client takes them, without end
    CutShort,  // announces a body, sends part of it and hangs up
  };
  Kind kind = Kind::Normal;
  int status = 200;
  std::string reason = "OK";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  static HttpReply ok(std::string body);
  static HttpReply redirect(int status, std::string location, std::string body = {});
  static HttpReply misbehave(Kind kind);
};

class HttpTestServer {
 public:
  using Responder = std::function<HttpReply(const HttpRequest&)>;

  HttpTestServer();  // answers every request 200 with an empty body until told otherwise
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  void respond(Responder responder);

  uint16_t port() const { return port_; }
  // "127.0.0.1:<port>", as the host variables take it.
  std::string hostPort() const;

  std::vector<HttpRequest> requests() const;
  // Waits until `count` requests have arrived; false on timeout.
  bool waitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  // Body bytes sent by misbehaving replies, in all.
  uint64_t bytesSent() const { return bytesSent_; }

 private:
  void serve();
  void serveConnection(int fd);
  bool readRequest(int fd, std::string& pending, HttpRequest& request);
  void answer(int fd, const HttpReply& reply);
  bool sendAll(int fd, std::string_view bytes);
  // Sleeps in small steps; false once the server is stopping or the peer has gone.
  bool pause(int fd, std::chrono::milliseconds duration);

  int listenFd_ = -1;
  int wakePipe_[2] = {-1, -1};
  uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<uint64_t> bytesSent_{0};
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::vector<HttpRequest> requests_;
  Responder responder_;
  std::thread thread_;
};

// A port on 127.0.0.1 that refuses every connection: bound, never listening.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  std::string hostPort() const;

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

}  // namespace tp::test
