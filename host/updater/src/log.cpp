#include "log.hpp"

#include <cstdio>

namespace zelvo::updater {

Logger stderrLogger() {
  return [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[updater] %s %s\n", level == LogLevel::Error ? "ERROR" : "DEBUG", line.c_str());
  };
}

}  // namespace zelvo::updater
