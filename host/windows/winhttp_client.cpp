/*
 * Implements the updater's HttpClient over WinHTTP. Each client opens one session handle with
 * proxy settings and timeouts. Each call builds an Exchange through open, which checks every hop's
 * URL, sends a GET with automatic redirects turned off and follows 3xx answers itself. getJson and
 * download then stream the body through readBody into a sink that enforces a byte limit, first
 * against Content-Length and then against the bytes actually received. getJson throws
 * TransportError and returns any status; download wraps errors in UpdaterError and rejects non-2xx
 * statuses.
 */
#include "winhttp_client.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winhttp.h>

#include <cwchar>
#include <optional>
#include <string>

namespace zelvo::updater {

namespace {

// hop counts from 0, so five redirects are followed and a sixth redirect answer throws.
constexpr int kMaxRedirects = 5;
// Passed to WinHttpSetTimeouts as both the resolve and the connect timeout; kStallMs covers send
// and receive.
constexpr int kConnectTimeoutMs = 30'000;
// A transfer that receives nothing for this long is dead; large downloads are not cut short.
constexpr int kStallMs = 60'000;

// Two passes: the first call returns the UTF-16 length, the second fills a string of exactly that
// size. Empty input returns before calling the API.
std::wstring widen(const std::string& s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
  return out;
}

// Mirror of widen, from UTF-16 back to UTF-8, with the same two-pass sizing.
std::string narrow(const std::wstring& s) {
  if (s.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::string systemError(DWORD code) { return "WinHTTP error " + std::to_string(code); }

// Owns one HINTERNET; copying is deleted so each handle is closed exactly once, and reset closes
// the old handle before taking the next.
struct Handle {
  HINTERNET h = nullptr;
  Handle() = default;
  explicit Handle(HINTERNET handle) : h(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }
  void reset(HINTERNET next = nullptr) {
    if (h) WinHttpCloseHandle(h);
    h = next;
  }
};

// One answered request: the handles stay open so that the body can be read.
struct Exchange {
  // Declared before request, so the request handle is destroyed first, as members are destroyed in
  // reverse order.
  Handle connection;
  Handle request;
  DWORD status = 0;
  // Empty when the answer carries no Content-Length header.
  std::optional<uint64_t> contentLength;
};

class WinHttpClient final : public HttpClient {
 public:
  // If both WinHttpOpen calls fail, session_ stays null and the constructor does not throw; every
  // later open throws instead.
  WinHttpClient(UrlPolicy policy, TransferLimits limits) : policy_(policy), limits_(limits) {
    session_.h = WinHttpOpen(L"zelvo-updater", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                             WINHTTP_NO_PROXY_BYPASS, 0);
    if (!session_.h)  // older systems know only the default proxy setting
      session_.h = WinHttpOpen(L"zelvo-updater", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                               WINHTTP_NO_PROXY_BYPASS, 0);
    if (session_.h) WinHttpSetTimeouts(session_.h, kConnectTimeoutMs, kConnectTimeoutMs, kStallMs, kStallMs);
  }

  HttpResponse getJson(const std::string& url) override {
    Exchange ex;
    open(url, L"Accept: application/json", ex);
    // An early refusal by the declared length; the sink still counts the bytes, since the header
    // can be absent or wrong.
    if (ex.contentLength && *ex.contentLength > limits_.maxManifestBytes) throw TransportError(tooLargeManifest(url));
    HttpResponse response;
    // Any status is returned; the caller decides what a non-2xx answer means.
    response.status = static_cast<long>(ex.status);
    readBody(
        ex,
        [&](const char* data, size_t n) {
          // The running total is checked before appending: with a 1000-byte limit, 990 bytes held
          // and a 64 KiB chunk arriving, this throws and nothing is appended.
          if (response.body.size() + n > limits_.maxManifestBytes) throw TransportError(tooLargeManifest(url));
          response.body.append(data, n);
        },
        [](const std::string& why) { throw TransportError(why); });
    return response;
  }

  std::vector<uint8_t> download(const std::string& url, const DownloadListener& listener) override {
    Exchange ex;
    try {
      open(url, nullptr, ex);
    } catch (const TransportError& e) { throw UpdaterError(std::string("Network error: ") + e.what()); }
    // This includes a 304 and a redirect that open returned for lack of a Location.
    if (ex.status < 200 || ex.status > 299)
      throw UpdaterError("Download request failed with status: " + std::to_string(ex.status));
    if (ex.contentLength && *ex.contentLength > limits_.maxPackageBytes) throw UpdaterError(tooLargePackage());
    // started gets the optional total, and progress gets each chunk's size rather than a running
    // sum.
    if (listener.started) listener.started(ex.contentLength);
    std::vector<uint8_t> body;
    readBody(
        ex,
        [&](const char* data, size_t n) {
          if (body.size() + n > limits_.maxPackageBytes) throw UpdaterError(tooLargePackage());
          body.insert(body.end(), data, data + n);
          if (listener.progress) listener.progress(n);
        },
        [](const std::string& why) { throw UpdaterError("Network error: " + why); });
    // Reached only after the whole body is read; any throw skips it.
    if (listener.finished) listener.finished();
    return body;
  }

 private:
  std::string tooLargeManifest(const std::string& url) const {
    return "the answer of " + url + " is larger than " + std::to_string(limits_.maxManifestBytes) +
           " bytes, too large for an update manifest";
  }
  std::string tooLargePackage() const {
    return "the update package is larger than " + std::to_string(limits_.maxPackageBytes) +
           " bytes, the most this program downloads";
  }

  // Sends a GET and follows redirects that stay within the policy (https only, like the first hop unless it
  // is an allowed loopback address). Throws TransportError when no answer arrived.
  void open(std::string url, const wchar_t* header, Exchange& ex) {
    if (!session_.h) throw TransportError("could not start an HTTP session (" + systemError(GetLastError()) + ")");
    for (int hop = 0;; ++hop) {
      // A non-empty string from checkUrl is the refusal reason. Only the first hop uses the
      // caller's policy; later hops are checked against a default-constructed UrlPolicy.
      if (auto refused = checkUrl(url, hop == 0 ? policy_ : UrlPolicy{}); !refused.empty())
        throw TransportError(refused);
      std::wstring wide = widen(url);
      URL_COMPONENTS parts{};
      parts.dwStructSize = sizeof parts;
      // Lengths of -1 with null pointers make WinHttpCrackUrl return pointers into wide, so host
      // and path are copied out below.
      parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
      if (!WinHttpCrackUrl(wide.c_str(), 0, 0, &parts)) throw TransportError("cannot read the URL " + url);
      const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
      // The extra info (query string) is appended because WinHttpOpenRequest takes the path and
      // the query together.
      const std::wstring path = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                                std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);
      // The old request is closed before the connection it belongs to is replaced.
      ex.request.reset();
      ex.connection.reset(WinHttpConnect(session_.h, host.c_str(), parts.nPort, 0));
      if (!ex.connection.h) throw TransportError(url + ": " + systemError(GetLastError()));
      const DWORD flags = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
      ex.request.h = WinHttpOpenRequest(ex.connection.h, L"GET", path.empty() ? L"/" : path.c_str(), nullptr,
                                        WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, flags);
      if (!ex.request.h) throw TransportError(url + ": " + systemError(GetLastError()));
      // Turning off automatic redirects makes each redirect target pass through checkUrl above.
      DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
      WinHttpSetOption(ex.request.h, WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects, sizeof noRedirects);
      // A header length of -1 tells WinHTTP the header string is null-terminated.
      if (!WinHttpSendRequest(ex.request.h, header ? header : WINHTTP_NO_ADDITIONAL_HEADERS,
                              header ? static_cast<DWORD>(-1L) : 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
          !WinHttpReceiveResponse(ex.request.h, nullptr))
        throw TransportError(url + ": " + systemError(GetLastError()));
      DWORD size = sizeof ex.status;
      WinHttpQueryHeaders(ex.request.h, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                          WINHTTP_HEADER_NAME_BY_INDEX, &ex.status, &size, WINHTTP_NO_HEADER_INDEX);
      // A 304 is not a redirect and is returned as the answer.
      if (ex.status >= 300 && ex.status < 400 && ex.status != 304) {
        if (hop >= kMaxRedirects) throw TransportError("too many redirects from " + url);
        wchar_t location[2048];
        // length is in bytes, both in and out, hence the division below. A Location that does not
        // fit the buffer also fails the query, so that answer is returned as well.
        DWORD length = sizeof location;
        if (!WinHttpQueryHeaders(ex.request.h, WINHTTP_QUERY_LOCATION, WINHTTP_HEADER_NAME_BY_INDEX, location, &length,
                                 WINHTTP_NO_HEADER_INDEX))
          return;  // a redirect without a target is the answer itself
        url = narrow(std::wstring(location, length / sizeof(wchar_t)));
        continue;
      }
      wchar_t lengthText[32];
      DWORD lengthSize = sizeof lengthText;
      // wcstoull parses the decimal header value; if the query fails, contentLength stays empty.
      if (WinHttpQueryHeaders(ex.request.h, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, lengthText,
                              &lengthSize, WINHTTP_NO_HEADER_INDEX))
        ex.contentLength = std::wcstoull(lengthText, nullptr, 10);
      return;
    }
  }

  template <class Sink, class Fail>
  static void readBody(Exchange& ex, Sink sink, Fail fail) {
    // Each sink call receives at most 64 KiB.
    char buffer[64 * 1024];
    for (;;) {
      DWORD read = 0;
      // Both callers pass a fail that throws, so a read error ends the loop here.
      if (!WinHttpReadData(ex.request.h, buffer, sizeof buffer, &read)) fail(systemError(GetLastError()));
      // A read of zero bytes marks the end of the body.
      if (read == 0) return;
      sink(buffer, read);
    }
  }

  UrlPolicy policy_;
  TransferLimits limits_;
  Handle session_;
};

}  // namespace

std::unique_ptr<HttpClient> makeWinHttpClient(UrlPolicy policy, TransferLimits limits) {
  return std::make_unique<WinHttpClient>(policy, limits);
}

}  // namespace zelvo::updater
