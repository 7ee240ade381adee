#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "error.hpp"

namespace zelvo::updater {

struct HttpResponse {
  long status = 0;
  std::string body;
};

// A request that never got an HTTP answer (name resolution, connection, TLS, time-out).
class TransportError : public UpdaterError {
 public:
  using UpdaterError::UpdaterError;
};

// The most the updater reads from the network. A manifest is a few kilobytes; a package is one installer or
// the host executable. Anything larger is refused before it fills memory.
struct TransferLimits {
  uint64_t maxManifestBytes = uint64_t{1} << 20;   // 1 MiB
  uint64_t maxPackageBytes = uint64_t{512} << 20;  // 512 MiB
};

struct DownloadListener {
  std::function<void(std::optional<uint64_t> contentLength)> started;
  std::function<void(size_t chunkLength)> progress;
  std::function<void()> finished;
};

// The network seam of the updater: the real one is libcurl, tests put a scripted one in its place.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // GET with "Accept: application/json"; throws TransportError when no answer arrived.
  virtual HttpResponse getJson(const std::string& url) = 0;
  // Streams the body; "started" comes once the server accepted the request, "finished" after the last byte.
  // A non-success status or a broken transfer throws UpdaterError.
  virtual std::vector<uint8_t> download(const std::string& url, const DownloadListener& listener) = 0;
};

}  // namespace zelvo::updater
