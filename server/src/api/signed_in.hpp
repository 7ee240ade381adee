#pragma once
// The one wrapper for routes that need a signed-in caller: the access token is checked and the account
// loaded (ended sessions, suspended and disabled accounts answered by authenticate) before the route's
// own function runs with the caller.
#include "accounts/auth.hpp"
#include "http/router.hpp"
#include "service/context.hpp"

namespace zelvo::server::api {

template <typename F>
http::RouteHandler signedIn(Context& ctx, F f) {
  return [&ctx, f](http::Request& req) -> http::Response {
    auto who = accounts::authenticate(ctx, req);
    if (auto* refusal = std::get_if<http::Response>(&who)) return std::move(*refusal);
    return f(ctx, req, std::get<accounts::Principal>(who));
  };
}

}  // namespace zelvo::server::api
