#include "curl_http.hpp"

#include <curl/curl.h>

#include <mutex>

namespace zelvo::updater {

namespace {

constexpr long kConnectTimeoutSeconds = 30;
// A transfer that moves less than one byte per second for this long is dead; large downloads are not cut short.
constexpr long kStallSeconds = 60;
constexpr long kMaxRedirects = 5;

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient(UrlPolicy policy, TransferLimits limits) : policy_(policy), limits_(limits) { globalInit(); }

  HttpResponse getJson(const std::string& url) override {
    Easy easy = open(url, limits_.maxManifestBytes);
    Headers headers(curl_slist_append(nullptr, "Accept: application/json"), curl_slist_free_all);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    HttpResponse response;
    TextTransfer text{&response.body, limits_.maxManifestBytes};
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &appendText);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &text);
    char errors[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, errors);
    CURLcode rc = curl_easy_perform(easy.get());
    if (text.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
      throw TransportError("the answer of " + url + " is larger than " + std::to_string(limits_.maxManifestBytes) +
                           " bytes, too large for an update manifest");
    if (rc != CURLE_OK) throw TransportError(describe(rc, errors));
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
    return response;
  }

  std::vector<uint8_t> download(const std::string& url, const DownloadListener& listener) override {
    Easy easy = open(url, limits_.maxPackageBytes);
    Transfer transfer{easy.get(), &listener, {}, false, {}, limits_.maxPackageBytes};
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &receiveChunk);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &transfer);
    char errors[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, errors);
    CURLcode rc = curl_easy_perform(easy.get());
    if (rc == CURLE_FILESIZE_EXCEEDED) transfer.callbackError = packageTooLarge(limits_.maxPackageBytes);
    if (!transfer.callbackError.empty()) throw UpdaterError(transfer.callbackError);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (rc == CURLE_WRITE_ERROR && status >= 300) rc = CURLE_OK;  // we stopped it ourselves, status says why
    if (rc != CURLE_OK) throw UpdaterError("Network error: " + describe(rc, errors));
    if (status < 200 || status > 299)
      throw UpdaterError("Download request failed with status: " + std::to_string(status));
    if (!transfer.started) announce(transfer);  // empty body: no chunk ever arrived
    if (listener.finished) listener.finished();
    return std::move(transfer.body);
  }

 private:
  struct Transfer {
    CURL* easy;
    const DownloadListener* listener;
    std::vector<uint8_t> body;
    bool started;
    std::string callbackError;
    uint64_t maxBytes;
  };

  struct TextTransfer {
    std::string* body;
    uint64_t maxBytes;
    bool tooLarge = false;
  };

  static std::string packageTooLarge(uint64_t maxBytes) {
    return "the update package is larger than " + std::to_string(maxBytes) + " bytes, the most this program downloads";
  }

  // maxBytes also goes to libcurl, which refuses an announced Content-Length above it before any byte of
  // the body arrives; the write callbacks count for answers without one.
  Easy open(const std::string& url, uint64_t maxBytes) {
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) throw TransportError("could not start an HTTP request");
    const char* protocols = policy_.allowLoopbackHttp ? "http,https" : "https";
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_USERAGENT, "zelvo-updater");
    curl_easy_setopt(easy.get(), CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    return easy;
  }

  static std::string describe(CURLcode rc, const char* errors) {
    return errors[0] ? std::string(errors) : std::string(curl_easy_strerror(rc));
  }

  static size_t appendText(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<TextTransfer*>(user);
    if (t.body->size() + size * count > t.maxBytes) {
      t.tooLarge = true;
      return 0;
    }
    t.body->append(data, size * count);
    return size * count;
  }

  static void announce(Transfer& t) {
    t.started = true;
    curl_off_t length = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (t.listener->started) t.listener->started(length >= 0 ? std::optional<uint64_t>(length) : std::nullopt);
  }

  static size_t receiveChunk(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t n = size * count;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300) return 0;  // an error page is not the package; stop without reporting progress
    if (t.body.size() + n > t.maxBytes) {
      t.callbackError = packageTooLarge(t.maxBytes);
      return 0;
    }
    try {
      if (!t.started) announce(t);
      t.body.insert(t.body.end(), data, data + n);
      if (t.listener->progress) t.listener->progress(n);
    } catch (const std::exception& e) {
      t.callbackError = e.what();
      return 0;
    }
    return n;
  }

  UrlPolicy policy_;
  TransferLimits limits_;
};

}  // namespace

std::unique_ptr<HttpClient> makeCurlHttpClient(UrlPolicy policy, TransferLimits limits) {
  return std::make_unique<CurlHttpClient>(policy, limits);
}

}  // namespace zelvo::updater
