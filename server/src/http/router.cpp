#include "http/router.hpp"

namespace zelvo::server::http {

std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '/') {
      ++i;
      continue;
    }
    const auto end = path.find('/', i);
    const auto stop = end == std::string_view::npos ? path.size() : end;
    parts.push_back(path.substr(i, stop - i));
    i = stop;
  }
  return parts;
}

void Router::add(std::string method, std::string pattern, RouteHandler handler, Cost cost) {
  Route r{std::move(method), {}, std::move(handler), cost, {}};
  for (auto s : splitPath(pattern)) r.segments.emplace_back(s);
  routes_.push_back(std::move(r));
}

void Router::add(std::string method, std::string pattern, RouteHandler handler, MemoryAnswer fromMemory) {
  add(std::move(method), std::move(pattern), std::move(handler), Cost::Storage);
  routes_.back().fromMemory = std::move(fromMemory);
}

bool Router::matches(const Route& r, const std::vector<std::string_view>& parts,
                     std::map<std::string, std::string>* params) {
  if (r.segments.size() != parts.size()) return false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto& seg = r.segments[i];
    if (!seg.empty() && seg[0] == ':') {
      if (parts[i].empty()) return false;
      if (params) (*params)[seg.substr(1)] = std::string(parts[i]);
    } else if (seg != parts[i]) {
      return false;
    }
  }
  return true;
}

Router::Match Router::match(Request& req, const RouteHandler** handler, Cost* cost,
                            const MemoryAnswer** fromMemory) const {
  const auto parts = splitPath(req.path);
  bool pathKnown = false;
  for (const auto& r : routes_) {
    if (!matches(r, parts, nullptr)) continue;
    pathKnown = true;
    // HEAD is answered like GET (the network layer drops the body).
    if (r.method == req.method || (req.method == "HEAD" && r.method == "GET")) {
      req.params.clear();
      matches(r, parts, &req.params);
      *handler = &r.handler;
      if (cost) *cost = r.cost;
      if (fromMemory) *fromMemory = r.fromMemory ? &r.fromMemory : nullptr;
      return Match::Found;
    }
  }
  return pathKnown ? Match::WrongMethod : Match::NotFound;
}

std::vector<std::string> Router::methodsFor(const std::string& path) const {
  std::vector<std::string> out;
  const auto parts = splitPath(path);
  for (const auto& r : routes_)
    if (matches(r, parts, nullptr)) out.push_back(r.method);
  return out;
}

}  // namespace zelvo::server::http
