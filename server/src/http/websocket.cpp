#include "http/websocket.hpp"

namespace zelvo::server::http {

std::vector<std::string> headerList(std::string_view value) {
  std::vector<std::string> items;
  std::size_t i = 0;
  while (i <= value.size()) {
    auto end = value.find(',', i);
    if (end == std::string_view::npos) end = value.size();
    auto item = value.substr(i, end - i);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (!item.empty()) items.emplace_back(item);
    i = end + 1;
  }
  return items;
}

}  // namespace zelvo::server::http
