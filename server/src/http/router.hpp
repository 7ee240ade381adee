#pragma once
// Method + path pattern dispatch. Patterns are literal segments and ":name" captures
// ("/api/auth/sessions/:id"); a path that matches a pattern under another method answers 405.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "http/message.hpp"

namespace zelvo::server::http {

// One route's work: the answer to a request the router matched.
using RouteHandler = std::function<Response(Request&)>;

// What a route's handler may block on. A network thread serves many connections, so work that can block
// it belongs on a bounded worker pool while the thread serves the others: Heavy routes go to the hashing
// pool, Storage routes to the storage pool, Light routes run on the network thread.
enum class Cost {
  Light,    // answered from memory (no storage, no hashing)
  Storage,  // may call the database (the default, so a new route is never taken for light by mistake)
  Heavy,    // mostly CPU (password hashing): on the worker pool
};

// An answer a storage route can sometimes give from memory (a cached page), tried on the network thread
// before the request goes to the storage pool; nullopt sends it on as usual.
using MemoryAnswer = std::function<std::optional<Response>(Request&)>;

class Router {
 public:
  void add(std::string method, std::string pattern, RouteHandler handler, Cost cost = Cost::Storage);
  // A storage route with an answer from memory for the requests it can serve without the database.
  void add(std::string method, std::string pattern, RouteHandler handler, MemoryAnswer fromMemory);

  enum class Match { Found, WrongMethod, NotFound };
  // On Found, fills req.params, points `handler` at the route's handler and tells its cost.
  Match match(Request& req, const RouteHandler** handler, Cost* cost = nullptr,
              const MemoryAnswer** fromMemory = nullptr) const;
  // Methods registered for the request's path (for 405 Allow and CORS preflight).
  std::vector<std::string> methodsFor(const std::string& path) const;

 private:
  struct Route {
    std::string method;
    std::vector<std::string> segments;
    RouteHandler handler;
    Cost cost = Cost::Storage;
    MemoryAnswer fromMemory;
  };
  static bool matches(const Route& r, const std::vector<std::string_view>& parts,
                      std::map<std::string, std::string>* params);
  std::vector<Route> routes_;
};

std::vector<std::string_view> splitPath(std::string_view path);

}  // namespace zelvo::server::http
