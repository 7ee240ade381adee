#include "service/application.hpp"

#include <chrono>
#include <iostream>
#include <thread>

#include "accounts/account_routes.hpp"
#include "accounts/auth.hpp"
#include "applications/application_routes.hpp"
#include "applications/notify_routes.hpp"
#include "calls/call_routes.hpp"
#include "content/content_routes.hpp"
#include "listings/listing_routes.hpp"
#include "moderation/moderation_routes.hpp"
#include "ops/debug_routes.hpp"
#include "share/share_routes.hpp"
#include "study/study_routes.hpp"
#include "translation/translate_routes.hpp"
#include "updates/update_routes.hpp"
#include "util/clock.hpp"
#include "text/utf8.hpp"

namespace zelvo::server {

namespace {
constexpr const char* kAllowedMethods = "GET, POST, PUT, PATCH, DELETE, OPTIONS";
constexpr const char* kAllowedHeaders =
    "Authorization, Content-Type, Accept, X-Zelvo-Device-Id, X-Zelvo-Platform, X-Zelvo-App-Version, "
    "X-Zelvo-Session-Id, X-Original-Filename";
constexpr const char* kExposedHeaders =
    "Retry-After, RateLimit-Reset, X-RateLimit-Reset, x-zelvo-voice-provider, x-zelvo-voice-name";

bool isWriteMethod(std::string_view m) { return m != "GET" && m != "HEAD" && m != "OPTIONS"; }

// Requested headers are allowed when each is a standard one or one of ours (X-Zelvo-*).
bool requestedHeadersAllowed(std::string_view list) {
  std::size_t i = 0;
  while (i < list.size()) {
    auto end = list.find(',', i);
    if (end == std::string_view::npos) end = list.size();
    auto item = list.substr(i, end - i);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    std::string lower(item);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool ok = lower.empty() || lower == "authorization" || lower == "content-type" || lower == "accept" ||
                    lower == "x-original-filename" || lower.rfind("x-zelvo-", 0) == 0;
    if (!ok) return false;
    i = end + 1;
  }
  return true;
}
}  // namespace

AccessLog::AccessLog(const std::string& destination) {
  if (destination == "off" || destination.empty()) return;
  if (destination == "-") {
    out_ = stderr;
    return;
  }
  out_ = std::fopen(destination.c_str(), "a");
  owned_ = out_ != nullptr;
  if (!out_) std::cerr << "cannot open access log " << destination << "; logging to standard error\n", out_ = stderr;
}

AccessLog::~AccessLog() {
  if (owned_) std::fclose(out_);
}

void AccessLog::write(const http::Request& req, const http::Response& res, double millis) {
  if (!out_) return;
  // The path may hold an id but never a credential: tokens travel in headers and bodies only, and the
  // query string is left out because a link could carry one.
  std::string path(zelvo::text::utf8Prefix(req.path, 200));
  for (auto& c : path)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  std::lock_guard lock(mutex_);
  std::fprintf(out_, "%s %s %s %s %d %zu %.1fms\n", isoTime(nowMs()).c_str(), req.remoteAddress.c_str(),
               req.method.c_str(), path.c_str(), res.status, res.body.size(), millis);
  std::fflush(out_);
}

Application::Application(Context& ctx)
    : ctx_(ctx),
      log_(ctx.config.accessLog),
      callSockets_(ctx.config.callSocketsPerUser),
      heavyWork_(std::max(1u, std::thread::hardware_concurrency()), ctx.config.passwordQueue),
      storageWork_(static_cast<std::size_t>(storageThreadCount(ctx.config)), ctx.config.storageQueue) {
  // Every feature registers its own routes (see <feature>/<feature>_routes.hpp).
  registerContentRoutes(router_, ctx_);
  registerUpdateRoutes(router_, ctx_);
  registerAuthRoutes(router_, ctx_);
  registerAccountRoutes(router_, ctx_);
  registerListingRoutes(router_, ctx_);
  registerApplicationRoutes(router_, ctx_);
  registerNotifyRoutes(router_, ctx_);
  registerReportRoutes(router_, ctx_);
  registerBlockRoutes(router_, ctx_);
  registerTranslateRoutes(router_, ctx_);
  registerShareRoutes(router_, ctx_);
  registerStudyRoutes(router_, ctx_);
  registerCallRoutes(router_, wsRouter_, ctx_, callSockets_);
  registerDebugRoutes(router_, ctx_);
}

bool Application::originAllowed(std::string_view origin) const {
  for (const auto& o : ctx_.config.allowedOrigins)
    if (o == origin || o == "*") return true;
  return false;
}

void Application::applyCors(const http::Request& req, http::Response& res) const {
  const auto origin = req.header("origin");
  if (origin.empty() || !originAllowed(origin)) return;
  res.setHeader("Access-Control-Allow-Origin", std::string(origin));
  res.setHeader("Vary", "Origin");
  res.setHeader("Access-Control-Expose-Headers", kExposedHeaders);
}

boost::asio::awaitable<http::Response> Application::handle(http::Request& req) {
  const auto start = std::chrono::steady_clock::now();
  const http::RouteHandler* handler = nullptr;
  http::Cost cost = http::Cost::Light;
  const http::MemoryAnswer* fromMemory = nullptr;
  std::optional<http::Response> res = route(req, &handler, &cost, &fromMemory);
  if (!res && fromMemory) res = answerFromMemory(*fromMemory, req);
  if (!res && cost != http::Cost::Light) {
    // Work that may block (hashing, the database) runs on a pool so this thread keeps serving its other
    // connections. The job gets its own copy: should the connection be torn down (shutdown) while it
    // waits in the queue, nothing it reads goes away under it.
    auto& pool = cost == http::Cost::Heavy ? heavyWork_ : storageWork_;
    // The body moves rather than copies (uploads can be megabytes); nothing below reads it.
    std::string body = std::move(req.body);
    http::Request copy = req;
    copy.body = std::move(body);
    auto job = [this, handler, request = std::move(copy)]() mutable { return respond(*handler, request); };
    std::optional<http::Response> ran = co_await runOnPool(pool, std::move(job));
    res = std::move(ran);
    if (!res) {
      res = http::Response::error(503, "SERVER_BUSY", "The server is busy. Please try again in a moment.");
      res->setHeader("Retry-After", "1");
    }
  } else if (!res) {
    res = respond(*handler, req);
  }
  applyCors(req, *res);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  log_.write(req, *res, ms);
  co_return std::move(*res);
}

void Application::finishEarly(const http::Request& req, http::Response& res) {
  applyCors(req, res);
  log_.write(req, res, 0.0);
}

// The answer for an exception caught while routing or handling a request (called inside the catch):
// one mapping, so a storage fault looks the same to clients wherever it happened.
static http::Response failureAnswer(const http::Request& req) {
  try {
    throw;
  } catch (const nlohmann::json::exception&) {
    // A field of the wrong type reached a handler: the client's mistake, not ours.
    return http::Response::error(400, "VALIDATION_ERROR", "A field has the wrong type.");
  } catch (const store::DatabaseError& e) {
    std::cerr << "storage error on " << req.method << " " << req.path << ": " << e.what() << "\n";
    auto res = http::Response::error(503, "STORAGE_UNAVAILABLE", "The server is temporarily unavailable.");
    res.setHeader("Retry-After", "2");
    return res;
  } catch (const std::exception& e) {
    std::cerr << "error on " << req.method << " " << req.path << ": " << e.what() << "\n";
    return http::Response::error(500, "INTERNAL_ERROR", "Something went wrong on the server.");
  }
}

std::optional<http::Response> Application::route(http::Request& req, const http::RouteHandler** handler,
                                                 http::Cost* cost, const http::MemoryAnswer** fromMemory) {
  // CORS preflight: answered for any known path, with our methods and headers for allowed origins.
  if (req.method == "OPTIONS") {
    http::Response res = http::Response::noContent();
    const auto origin = req.header("origin");
    if (!origin.empty() && originAllowed(origin) &&
        requestedHeadersAllowed(req.header("access-control-request-headers"))) {
      res.setHeader("Access-Control-Allow-Methods", kAllowedMethods);
      res.setHeader("Access-Control-Allow-Headers", kAllowedHeaders);
      res.setHeader("Access-Control-Max-Age", "600");
    }
    return res;
  }
  try {
    // An administrator viewing someone's account may look but never change anything, whatever the path.
    if (isWriteMethod(req.method)) {
      if (auto refused = accounts::refuseImpersonatedWrite(ctx_, req)) return *refused;
    }
    switch (router_.match(req, handler, cost, fromMemory)) {
      case http::Router::Match::NotFound: return http::Response::error(404, "NOT_FOUND", "No such endpoint.");
      case http::Router::Match::WrongMethod: {
        auto res = http::Response::error(405, "METHOD_NOT_ALLOWED", "This method is not supported here.");
        std::string allow;
        for (const auto& m : router_.methodsFor(req.path)) allow += (allow.empty() ? "" : ", ") + m;
        res.setHeader("Allow", allow);
        return res;
      }
      case http::Router::Match::Found: return std::nullopt;
    }
  } catch (const std::exception&) { return failureAnswer(req); }
  return std::nullopt;
}

// Whatever goes wrong here, the storage route itself still answers (with its own error handling).
std::optional<http::Response> Application::answerFromMemory(const http::MemoryAnswer& fromMemory, http::Request& req) {
  try {
    return fromMemory(req);
  } catch (const std::exception&) { return std::nullopt; }
}

http::Response Application::invoke(const http::RouteHandler& handler, http::Request& req) {
  try {
    return handler(req);
  } catch (const std::exception&) { return failureAnswer(req); }
}

http::Response Application::respond(const http::RouteHandler& handler, http::Request& req) {
  http::Response res = invoke(handler, req);
  // Sockets of a session ended here close at once rather than at the next periodic check. The requests
  // that end sessions all touch storage, so this runs on a pool, never on a network thread.
  if (res.status < 300 && isWriteMethod(req.method) && calls::mayEndSessions(req.method, req.path))
    callSockets_.closeEndedSessions(ctx_);
  return res;
}

void Application::checkCallSockets() {
  if (checkingCallSockets_.exchange(true)) return;
  const bool queued = storageWork_.submit([this] {
    try {
      callSockets_.closeEndedSessions(ctx_);
    } catch (const std::exception& e) { std::cerr << "call sockets: " << e.what() << "\n"; }
    checkingCallSockets_ = false;
  });
  // A full pool skips this round; the next one comes a few seconds later.
  if (!queued) checkingCallSockets_ = false;
}

}  // namespace zelvo::server
