#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace zelvo::server {

inline std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

inline std::int64_t nowSec() { return nowMs() / 1000; }

// ISO 8601 UTC with milliseconds, the form the app parses with Date.
std::string isoTime(std::int64_t ms);

}  // namespace zelvo::server
