#pragma once
#include <memory>

#include "endpoint.hpp"
#include "http.hpp"

namespace zelvo::updater {

// libcurl client; redirects are followed only to URLs the same policy accepts. An answer larger than its
// limit fails: a manifest as a TransportError (the next endpoint is tried), a package as an UpdaterError.
std::unique_ptr<HttpClient> makeCurlHttpClient(UrlPolicy policy, TransferLimits limits = {});

}  // namespace zelvo::updater
