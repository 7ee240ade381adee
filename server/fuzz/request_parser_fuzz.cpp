// libFuzzer target: raw bytes through the request parser, the router and the JSON body reader, the path
// every request from the network takes before a handler runs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "http/beast_convert.hpp"
#include "http/router.hpp"
#include "util/json_depth.hpp"

using namespace zelvo::server::http;

namespace {
const Router& router() {
  static const Router r = [] {
    Router router;
    auto echo = [](Request& req) {
      const nlohmann::json body = zelvo::server::parseJsonBounded(req.body);
      if (!body.is_object()) return Response::error(400, "INVALID_JSON", "The request body must be a JSON object.");
      return Response::json(200, {{"params", req.params}, {"keys", body.size()}});
    };
    router.add("GET", "/api/content", echo);
    router.add("POST", "/api/auth/login", echo);
    router.add("DELETE", "/api/auth/sessions/:id", echo);
    router.add("GET", "/api/desktop-updates/:target/:arch/:version", echo);
    return router;
  }();
  return r;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Response failure;
  auto req = parseRawRequest(std::string_view(reinterpret_cast<const char*>(data), size), 4096, failure);
  if (!req) {
    if (failure.status < 400 || failure.status > 431) __builtin_trap();
    return 0;
  }
  const RouteHandler* handler = nullptr;
  if (router().match(*req, &handler) == Router::Match::Found) {
    const auto res = (*handler)(*req);
    if (res.status != 200 && res.status != 400) __builtin_trap();
  }
  return 0;
}
