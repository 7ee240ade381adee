#pragma once
#include <memory>

#include "endpoint.hpp"
#include "http.hpp"

namespace zelvo::updater {

// libcurl client; redirects are followed only to URLs the same policy accepts.
std::unique_ptr<HttpClient> makeCurlHttpClient(UrlPolicy policy);

}  // namespace zelvo::updater
