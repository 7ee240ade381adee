#pragma once
#include <memory>

#include "endpoint.hpp"
#include "http.hpp"

namespace zelvo::updater {

// The updater's HTTP client on Windows (WinHTTP, so the system's proxy settings and certificate store apply).
// Redirects are followed by hand, and only to URLs the same policy accepts over https; answers larger than
// their limit fail as the libcurl client's do.
std::unique_ptr<HttpClient> makeWinHttpClient(UrlPolicy policy, TransferLimits limits = {});

}  // namespace zelvo::updater
