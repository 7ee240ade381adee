#include "test_support.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace zelvo::updater::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device random;
  for (;;) {
    path_ = fs::temp_directory_path() / ("zelvo-updater-test-" + std::to_string(random()));
    if (fs::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

std::string base64(const std::vector<uint8_t>& bytes) {
  std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // terminating NUL
  return out;
}

std::string base64(std::string_view text) { return base64(bytesOf(text)); }

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {

void run(const std::string& command) {
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("command failed: " + command);
}

std::string quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

SigningKey::SigningKey() {
  run(std::string(ZELVO_TEST_MINISIGN) + " -G -W -p " + quote((dir_.path() / "key.pub").string()) + " -s " +
      quote((dir_.path() / "key.sec").string()));
}

std::string SigningKey::publicKeyBase64() const { return base64(readFile(dir_.path() / "key.pub")); }

std::string SigningKey::sign(const std::vector<uint8_t>& data, const std::string& trustedComment, bool legacy) const {
  fs::path file = dir_.path() / "package.bin";
  writeFile(file, data);
  run(std::string(ZELVO_TEST_MINISIGN) + " -S" + (legacy ? " -l" : "") + " -s " +
      quote((dir_.path() / "key.sec").string()) + " -m " + quote(file.string()) + " -x " +
      quote(file.string() + ".minisig") + " -t " + quote(trustedComment));
  return base64(readFile(file.string() + ".minisig"));
}

std::vector<uint8_t> makeZip(const std::map<std::string, std::vector<uint8_t>>& files) {
  std::vector<uint8_t> out(1 << 20);
  size_t used = 0;
  struct archive* a = archive_write_new();
  archive_write_set_format_zip(a);
  if (archive_write_open_memory(a, out.data(), out.size(), &used) != ARCHIVE_OK) throw std::runtime_error("zip");
  for (const auto& [name, bytes] : files) {
    struct archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, name.c_str());
    archive_entry_set_size(e, static_cast<la_int64_t>(bytes.size()));
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0755);
    archive_write_header(a, e);
    archive_write_data(a, bytes.data(), bytes.size());
    archive_entry_free(e);
  }
  archive_write_close(a);
  archive_write_free(a);
  out.resize(used);
  return out;
}

HttpServer::HttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int one = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0)
    throw std::runtime_error("test server cannot listen");
  socklen_t len = sizeof addr;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

HttpServer::~HttpServer() {
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

std::string HttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpServer::route(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::vector<std::string> HttpServer::requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string HttpServer::lastAcceptHeader() {
  std::lock_guard lock(mutex_);
  return lastAccept_;
}

void HttpServer::serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(client, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    std::string path = request.substr(4, request.find(' ', 4) - 4);
    Route route{404, "not found", false};
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(path);
      auto accept = request.find("\r\nAccept: ");
      lastAccept_ = accept == std::string::npos
                        ? ""
                        : request.substr(accept + 10, request.find("\r\n", accept + 2) - accept - 10);
      if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
    }
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " X\r\nConnection: close\r\n";
    std::string out;
    if (route.status == 204) {
      out = head + "\r\n";
    } else if (route.chunked) {
      out = head + "Transfer-Encoding: chunked\r\n\r\n";
      for (size_t i = 0; i < route.body.size(); i += 1000) {
        std::string piece = route.body.substr(i, 1000);
        std::ostringstream size;
        size << std::hex << piece.size();
        out += size.str() + "\r\n" + piece + "\r\n";
      }
      out += "0\r\n\r\n";
    } else {
      out = head + "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n" + route.body;
    }
    size_t sent = 0;
    while (sent < out.size()) {
      ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    ::close(client);
  }
}

}  // namespace zelvo::updater::testing
