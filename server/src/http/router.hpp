#pragma once
// Method + path pattern dispatch. Patterns are literal segments and ":name" captures
// ("/api/auth/sessions/:id"); a path that matches a pattern under another method answers 405.
#include <functional>
#include <string>
#include <vector>

#include "http/message.hpp"

namespace zelvo::server::http {

using Handler = std::function<Response(Request&)>;

// Routes whose work is mostly CPU (password hashing) run on the worker pool, never on a network thread.
enum class Cost { Light, Heavy };

class Router {
 public:
  void add(std::string method, std::string pattern, Handler handler, Cost cost = Cost::Light);

  enum class Match { Found, WrongMethod, NotFound };
  // On Found, fills req.params, points `handler` at the route's handler and tells its cost.
  Match match(Request& req, const Handler** handler, Cost* cost = nullptr) const;
  // Methods registered for the request's path (for 405 Allow and CORS preflight).
  std::vector<std::string> methodsFor(const std::string& path) const;

 private:
  struct Route {
    std::string method;
    std::vector<std::string> segments;
    Handler handler;
    Cost cost = Cost::Light;
  };
  static bool matches(const Route& r, const std::vector<std::string_view>& parts,
                      std::map<std::string, std::string>* params);
  std::vector<Route> routes_;
};

std::vector<std::string_view> splitPath(std::string_view path);

}  // namespace zelvo::server::http
