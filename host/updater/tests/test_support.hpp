#pragma once
// Fixtures for the updater tests: temporary directories, packages signed by the real minisign tool, zip
// packages and a loopback HTTP server that plays the update server.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zelvo::updater::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<uint8_t> bytesOf(std::string_view text);
std::string base64(const std::vector<uint8_t>& bytes);
std::string base64(std::string_view text);
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// A minisign key pair made with `minisign -G -W` (no password) for this test run only.
class SigningKey {
 public:
  SigningKey();
  // Base64 of the public key file, the form the host is configured with.
  std::string publicKeyBase64() const;
  // Base64 of the .minisig file for `data`, as it appears in a manifest.
  std::string sign(const std::vector<uint8_t>& data, const std::string& trustedComment, bool legacy = false) const;

 private:
  TempDir dir_;
};

// A zip archive holding the given files.
std::vector<uint8_t> makeZip(const std::map<std::string, std::vector<uint8_t>>& files);

struct Route {
  int status = 200;
  std::string body;
  bool chunked = false;  // no Content-Length: the client cannot know the size in advance
};

class HttpServer {
 public:
  HttpServer();
  ~HttpServer();
  std::string url(const std::string& path) const;
  void route(const std::string& path, Route route);
  std::vector<std::string> requests();
  std::string lastAcceptHeader();

 private:
  void serve();
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<std::string> requests_;
  std::string lastAccept_;
  std::thread thread_;
};

}  // namespace zelvo::updater::testing
