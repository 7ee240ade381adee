// libFuzzer target: arbitrary bytes as the body of every route that reads one, run in-process through the
// real routes and storage (an in-memory SQLite database, no network), as a guest and as a signed-in
// driver, company and agency. Whatever the bytes, a handler answers (no crash, no hang, no sanitizer
// report) with a status a client can act on: never a 500, never a storage failure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/auth.hpp"
#include "accounts/user.hpp"
#include "service/application.hpp"
#include "util/clock.hpp"
#include "util/crypto.hpp"

using namespace zelvo::server;

namespace {

struct Route {
  const char* method;
  const char* path;  // concrete: ids filled in at set-up
};

enum class Caller { Guest, Driver, Company, Agency };
constexpr int kCallers = 4;

struct World {
  std::unique_ptr<Context> ctx;
  std::unique_ptr<Application> app;
  accounts::User users[kCallers];
  std::string tokens[kCallers];
  std::vector<Route> routes;
  std::vector<std::string> paths;  // storage behind Route::path
};

accounts::User makeUser(Context& ctx, const std::string& role, const std::string& name) {
  accounts::User u;
  u.id = "usr_" + crypto::randomHex(12);
  u.email = name + "@fuzz.example";
  u.role = role;
  if (role == "company") u.companyType = "logistics";
  u.fullName = name;
  u.companyName = role == "driver" ? "" : name;
  u.passwordHash = crypto::hashPassword("fuzz-password-1", crypto::PasswordCost::Minimal);
  u.createdAt = nowMs();
  if (role != "driver") u.verificationStatus = "verified";
  if (role == "agency") u.agencyProfile = {{"agencyName", name}, {"verifiedByAdmin", true}};
  ctx.db->run([&](store::Connection& c) { accounts::insertUser(c, u); }, false);
  return u;
}

std::string signIn(Context& ctx, const accounts::User& u) {
  nlohmann::json tokens;
  ctx.db->transaction([&](store::Connection& c) {
    tokens = accounts::createSession(ctx, c, u, {"fuzz", "linux", "1", "fuzz"});
  });
  return tokens["accessToken"];
}

http::Response send(World& w, const char* method, const std::string& path, std::string body, Caller who,
                    const std::string* token = nullptr) {
  http::Request req;
  req.method = method;
  req.path = path;
  req.body = std::move(body);
  req.remoteAddress = "127.0.0.1";
  req.headers.emplace_back("content-type", "application/json");
  const std::string& bearer = token ? *token : w.tokens[static_cast<int>(who)];
  if (!bearer.empty()) req.headers.emplace_back("authorization", "Bearer " + bearer);
  const http::RouteHandler* handler = nullptr;
  if (w.app->router().match(req, &handler) != http::Router::Match::Found) {
    std::cerr << "no route " << method << " " << path << "\n";
    std::abort();
  }
  try {
    return (*handler)(req);
  } catch (const nlohmann::json::exception&) {
    // The pipeline answers a field of the wrong type with 400; the same here.
    return http::Response::error(400, "VALIDATION_ERROR", "A field has the wrong type.");
  }
}

std::string idIn(const http::Response& res, const char* object) {
  auto j = nlohmann::json::parse(res.body, nullptr, false);
  if (j.is_object() && j.contains(object) && j[object].is_object() && j[object].contains("id")) return j[object]["id"];
  if (j.is_object() && j.contains("id") && j["id"].is_string()) return j["id"];
  return "missing";
}

World& world() {
  static World* w = [] {
    auto* w = new World();
    const auto dir = std::filesystem::temp_directory_path() / ("zelvo-route-fuzz-" + std::to_string(::getpid()));
    ServerConfig config;
    config.dataDir = dir.string();
    config.databaseUrl = "sqlite::memory:";
    config.accessLog = "off";
    config.fastPasswordHashing = true;
    config.rateLimitsOff = true;  // a limit reached early would hide the handlers behind 429
    config.threads = 1;
    w->ctx = buildContext(config);
    w->app = std::make_unique<Application>(*w->ctx);
    const char* roles[] = {"driver", "company", "agency"};
    for (int i = 1; i < kCallers; ++i) {
      w->users[i] = makeUser(*w->ctx, roles[i - 1], std::string("fuzz-") + roles[i - 1]);
      w->tokens[i] = signIn(*w->ctx, w->users[i]);
    }
    // A listing of the company's and an application to it, so the routes on one record reach their bodies.
    const std::string job =
        R"({"title":"大型ドライバー","company":"さくら運輸","salary":"月給30万円","licenses":["lic_oogata"],)"
        R"("location":{"prefecture":"東京都","city":"江東区","lat":35.6459,"lng":139.8268}})";
    const auto jobId = idIn(send(*w, "POST", "/api/jobs", job, Caller::Company), "job");
    const std::string school =
        R"({"name":"さくら自動車学校","price":"30万円","location":{"prefecture":"東京都","city":"江東区"}})";
    const auto schoolId = idIn(send(*w, "POST", "/api/schools", school, Caller::Company), "school");
    const auto applicationId =
        idIn(send(*w, "POST", "/api/applications", R"({"type":"job","targetId":")" + jobId + R"(","applicantData":{}})",
                  Caller::Driver),
             "application");
    const std::pair<const char*, std::string> routes[] = {
        {"POST", "/api/auth/login"},
        {"POST", "/api/auth/register"},
        {"POST", "/api/auth/send-otp"},
        {"POST", "/api/auth/verify-otp"},
        {"POST", "/api/auth/check-email"},
        {"POST", "/api/auth/reset-password"},
        {"POST", "/api/auth/refresh"},
        {"POST", "/api/auth/logout"},
        {"PATCH", "/api/auth/me"},
        {"POST", "/api/auth/me/verification"},
        {"POST", "/api/auth/me/license"},
        {"POST", "/api/auth/me/delete-request"},
        {"POST", "/api/auth/me/delete-request/cancel"},
        {"POST", "/api/auth/notify-company"},
        {"POST", "/api/jobs"},
        {"PUT", "/api/jobs/" + jobId},
        {"POST", "/api/schools"},
        {"PUT", "/api/schools/" + schoolId},
        {"POST", "/api/applications"},
        {"PATCH", "/api/applications/" + applicationId},
        {"POST", "/api/reports"},
        {"POST", "/api/blocks"},
        {"POST", "/api/ai/translate-listing"},
    };
    w->paths.reserve(std::size(routes));
    for (const auto& [method, path] : routes) {
      w->paths.push_back(path);
      w->routes.push_back({method, w->paths.back().c_str()});
    }
    return w;
  }();
  return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  World& w = world();
  const Route& route = w.routes[data[0] % w.routes.size()];
  const auto who = static_cast<Caller>(data[1] % kCallers);
  std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
  // Signing out with only an access token ends its session: give it one of its own, so the callers'
  // sessions live on for the inputs that follow.
  std::string ownToken;
  if (std::string_view(route.path) == "/api/auth/logout" && who != Caller::Guest)
    ownToken = signIn(*w.ctx, w.users[static_cast<int>(who)]);
  const auto res = send(w, route.method, route.path, std::move(body), who, ownToken.empty() ? nullptr : &ownToken);
  if (res.status < 200 || res.status >= 500) {
    std::cerr << route.method << " " << route.path << " answered " << res.status << ": " << res.body << "\n";
    __builtin_trap();
  }
  return 0;
}
