#pragma once
// The call-signalling socket "/ws/calls" (and a 426 for the same path without an upgrade).
#include "calls/call_registry.hpp"
#include "http/router.hpp"
#include "http/websocket.hpp"
#include "service/context.hpp"

namespace zelvo::server {

void registerCallRoutes(http::Router& router, http::WsRouter& sockets, Context& ctx, calls::CallRegistry& registry);

}  // namespace zelvo::server
