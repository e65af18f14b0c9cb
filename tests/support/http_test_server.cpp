/*
 * Runs an HTTP/1.1 server on a loopback port and a thread of its own, so tests can inspect what a
 * client sent and choose what it gets back. serve() accepts a connection and hands it to
 * serveConnection(), which goes round readRequest(), the responder and answer() until the peer
 * leaves, the server stops or a misbehaving reply ends it. mutex_ guards the recorded requests and
 * the responder, which the test thread and the server thread share. Polls on a socket watch
 * wakePipe_ beside it, so that a waiting thread notices the stop. formFields() takes a recorded
 * multipart body apart for the test.
 */
#include "support/http_test_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace tp::test {

namespace {

constexpr auto kTrickleInterval = std::chrono::milliseconds(200);
constexpr size_t kEndlessBlock = 64 * 1024;

bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The value of `key="value"` (or key=value) inside a header value such as Content-Disposition.
bool headerParameter(std::string_view value, std::string_view key, std::string& out) {
  size_t at = 0;
  while ((at = value.find(key, at)) != std::string_view::npos) {
    // The key must begin a parameter: in filename="a" the search for name also hits inside
    // filename, where the character before it is an e, so that hit is skipped.
    const bool starts = at == 0 || value[at - 1] == ' ' || value[at - 1] == ';';
    const size_t eq = at + key.size();
    if (!starts || eq >= value.size() || value[eq] != '=') {
      at = eq;
      continue;
    }
    size_t begin = eq + 1;
    if (begin < value.size() && value[begin] == '"') {
      const size_t end = value.find('"', begin + 1);
      out = std::string(value.substr(begin + 1, end - begin - 1));
    } else {
      const size_t end = value.find(';', begin);
      out = std::string(trim(value.substr(begin, end == std::string_view::npos ? value.npos : end - begin)));
    }
    return true;
  }
  return false;
}

std::string reasonFor(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

std::string HttpRequest::header(std::string_view name) const {
  // The first match wins when a header is repeated, and an absent header looks the same as one
  // with an empty value.
  for (const auto& [key, value] : headers) {
    if (sameText(key, name)) return value;
  }
  return {};
}

// Walks from delimiter to delimiter. With boundary b, a part whose contents are "hi" is followed
// by CR LF and --b--, so it gives one field, and the two dashes after that second --b end the
// walk. A body cut off inside a part yields the parts completed before the cut.
std::vector<FormField> formFields(const HttpRequest& request) {
  std::vector<FormField> fields;
  const std::string type = request.header("Content-Type");
  std::string boundary;
  if (type.rfind("multipart/form-data", 0) != 0 || !headerParameter(type, "boundary", boundary)) return fields;
  const std::string delimiter = "--" + boundary;
  std::string_view body = request.body;
  size_t at = body.find(delimiter);
  while (at != std::string_view::npos) {
    at += delimiter.size();
    if (body.substr(at, 2) == "--") break;  // the closing delimiter
    at += 2;                                // CR LF after the delimiter
    const size_t headersEnd = body.find("\r\n\r\n", at);
    // The CR LF before the next delimiter belongs to the delimiter, so it is searched for together
    // with it and stays out of the contents; line breaks within the contents are kept.
    const size_t next = body.find("\r\n" + delimiter, at);
    if (headersEnd == std::string_view::npos || next == std::string_view::npos || headersEnd > next) break;
    FormField field;
    std::string_view headerBlock = body.substr(at, headersEnd - at);
    while (!headerBlock.empty()) {
      const size_t end = headerBlock.find("\r\n");
      const std::string_view row = headerBlock.substr(0, end);
      const size_t colon = row.find(':');
      if (colon != std::string_view::npos) {
        const std::string_view key = trim(row.substr(0, colon));
        const std::string_view value = trim(row.substr(colon + 1));
        if (sameText(key, "Content-Disposition")) {
          headerParameter(value, "name", field.name);
          // hasFileName tells a file part sent with an empty name from a plain field; both leave
          // fileName empty.
          field.hasFileName = headerParameter(value, "filename", field.fileName);
        } else if (sameText(key, "Content-Type")) {
          field.contentType = std::string(value);
        }
      }
      if (end == std::string_view::npos) break;
      headerBlock.remove_prefix(end + 2);
    }
    field.contents = std::string(body.substr(headersEnd + 4, next - headersEnd - 4));
    fields.push_back(std::move(field));
    at = next + 2;
  }
  return fields;
}

HttpReply HttpReply::ok(std::string body) {
  HttpReply reply;
  reply.body = std::move(body);
  return reply;
}

HttpReply HttpReply::redirect(int status, std::string location, std::string body) {
  HttpReply reply;
  reply.status = status;
  reply.reason = reasonFor(status);
  reply.headers.emplace_back("Location", std::move(location));
  reply.body = std::move(body);
  return reply;
}

HttpReply HttpReply::misbehave(Kind kind) {
  HttpReply reply;
  reply.kind = kind;
  return reply;
}

// Sets up the socket and the wake pipe before starting the thread, because serve() polls both
// straight away. The socket is listening by the time the constructor returns, so a client may
// connect even if the thread has not reached accept4() yet. Port 0 lets the kernel pick a free
// port, which getsockname() reads back.
HttpTestServer::HttpTestServer() : responder_([](const HttpRequest&) { return HttpReply::ok(""); }) {
  listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listenFd_, 8) != 0) {
    throw std::runtime_error("bind/listen failed");
  }
  socklen_t length = sizeof address;
  getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  if (pipe2(wakePipe_, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  thread_ = std::thread([this] { serve(); });
}

// The order matters: stopping_ is set before the wake byte is written, so the thread sees it once
// a poll returns, and the descriptors are closed after the join, since the thread may use them
// until then. The byte is not read out of the pipe, so later polls return at once as well.
HttpTestServer::~HttpTestServer() {
  stopping_ = true;
  const char wake = 'x';
  (void)!write(wakePipe_[1], &wake, 1);
  thread_.join();
  close(listenFd_);
  close(wakePipe_[0]);
  close(wakePipe_[1]);
}

void HttpTestServer::respond(Responder responder) {
  std::lock_guard lock(mutex_);
  responder_ = std::move(responder);
}

std::string HttpTestServer::hostPort() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<HttpRequest> HttpTestServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// count is a running total since the server was made: after two earlier requests, waiting for one
// more takes 3. Requests already recorded satisfy it without a wait.
bool HttpTestServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return arrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void HttpTestServer::serve() {
  while (!stopping_) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) <= 0) continue;
    if (fds[1].revents) break;
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    serveConnection(fd);
    close(fd);
  }
}

void HttpTestServer::serveConnection(int fd) {
  // Kept across the requests of one connection, because a read may already take in the start of
  // the next request.
  std::string pending;
  HttpRequest request;
  while (!stopping_ && readRequest(fd, pending, request)) {
    Responder responder;
    {
      // The request is recorded before its answer goes out, so a client that has its reply can
      // count on finding it in requests(). The responder is copied and called outside the lock,
      // which lets it call respond() or requests() itself without a deadlock.
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
      responder = responder_;
    }
    arrived_.notify_all();
    const HttpReply reply = responder(request);
    answer(fd, reply);
    if (reply.kind != HttpReply::Kind::Normal) return;  // the misbehaving kinds end the connection
  }
}

// Reads one request (headers and a Content-Length or chunked body) from the
// connection; false when the peer closed it or the server is stopping.
bool HttpTestServer::readRequest(int fd, std::string& pending, HttpRequest& request) {
  auto fill = [&]() {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) <= 0 || fds[1].revents) return false;
    char block[16384];
    const ssize_t n = recv(fd, block, sizeof block, 0);
    if (n <= 0) return false;
    pending.append(block, static_cast<size_t>(n));
    return true;
  };
  size_t headersEnd;
  while ((headersEnd = pending.find("\r\n\r\n")) == std::string::npos) {
    if (!fill()) return false;
  }
  request = HttpRequest{};
  std::string_view head(pending.data(), headersEnd);
  const size_t firstEnd = head.find("\r\n");
  const std::string_view requestLine = head.substr(0, firstEnd);
  const size_t space1 = requestLine.find(' ');
  const size_t space2 = requestLine.find(' ', space1 + 1);
  request.method = std::string(requestLine.substr(0, space1));
  request.target = std::string(requestLine.substr(space1 + 1, space2 - space1 - 1));
  std::string_view rest = firstEnd == std::string_view::npos ? std::string_view() : head.substr(firstEnd + 2);
  while (!rest.empty()) {
    const size_t end = rest.find("\r\n");
    const std::string_view row = rest.substr(0, end);
    const size_t colon = row.find(':');
    if (colon != std::string_view::npos) {
      request.headers.emplace_back(std::string(trim(row.substr(0, colon))), std::string(trim(row.substr(colon + 1))));
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 2);
  }
  pending.erase(0, headersEnd + 4);
  // A client that sends this header may hold its body back until the interim reply comes, so that
  // reply must go out before the body is read.
  if (sameText(request.header("Expect"), "100-continue")) sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");

  if (sameText(request.header("Transfer-Encoding"), "chunked")) {
    for (;;) {
      size_t lineEnd;
      while ((lineEnd = pending.find("\r\n")) == std::string::npos) {
        if (!fill()) return false;
      }
      const size_t size = std::strtoul(pending.substr(0, lineEnd).c_str(), nullptr, 16);
      // A chunk is its size line, CR LF, the data and another CR LF: for size 5 and "hello" that
      // is 1 + 2 + 5 + 2 = 10 bytes, of which the body takes the 5 from offset 3.
      while (pending.size() < lineEnd + 2 + size + 2) {
        if (!fill()) return false;
      }
      request.body.append(pending, lineEnd + 2, size);
      pending.erase(0, lineEnd + 2 + size + 2);
      if (size == 0) return true;  // no trailers from our client
    }
  }
  // An absent header reads as empty and parses to 0, so a request without a length gets an empty
  // body and waits for nothing more.
  const size_t length = std::strtoul(request.header("Content-Length").c_str(), nullptr, 10);
  while (pending.size() < length) {
    if (!fill()) return false;
  }
  request.body = pending.substr(0, length);
  pending.erase(0, length);
  return true;
}

void HttpTestServer::answer(int fd, const HttpReply& reply) {
  using Kind = HttpReply::Kind;
  switch (reply.kind) {
    case Kind::Normal: {
      std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
      for (const auto& [key, value] : reply.headers) head += key + ": " + value + "\r\n";
      head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nContent-Type: text/plain\r\n\r\n";
      sendAll(fd, head + reply.body);
      return;
    }
    case Kind::Silent:
      while (pause(fd, std::chrono::milliseconds(100))) {
      }
      return;
    case Kind::Trickle:
      if (!sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n")) return;
      while (pause(fd, kTrickleInterval) && sendAll(fd, "1")) ++bytesSent_;
      return;
    case Kind::Endless: {
      // No length announced: the body ends only when the connection does.
      if (!sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n")) return;
      const std::string block(kEndlessBlock, '9');
      while (!stopping_ && sendAll(fd, block)) bytesSent_ += block.size();
      return;
    }
    case Kind::CutShort:
      sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n1.3");
      bytesSent_ += 3;
      return;
  }
}

bool HttpTestServer::sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    pollfd fds[2] = {{fd, POLLOUT, 0}, {wakePipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) <= 0 || fds[1].revents || (fds[0].revents & (POLLERR | POLLHUP))) return false;
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; the SIGPIPE raised
    // otherwise would end the whole test process by default.
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool HttpTestServer::pause(int fd, std::chrono::milliseconds duration) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
  const int ready = poll(fds, 2, static_cast<int>(duration.count()));
  if (ready == 0) return true;
  if (fds[1].revents) return false;
  // Readable: the peer closed, or sent more, which these replies drop.
  char block[4096];
  // Bytes that arrive cut the pause short and still return true, while 0 from recv means the peer
  // closed. MSG_DONTWAIT keeps the call from blocking if there is nothing to read after all.
  return recv(fd, block, sizeof block, MSG_DONTWAIT) > 0;
}

// Holding the bound socket open keeps the kernel from giving the port to another program, whose
// listener would then accept the connections meant to fail.
RefusingPort::RefusingPort() {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("bind failed");
  }
  socklen_t length = sizeof address;
  getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { close(fd_); }

std::string RefusingPort::hostPort() const { return "127.0.0.1:" + std::to_string(port_); }

}  // namespace tp::test
