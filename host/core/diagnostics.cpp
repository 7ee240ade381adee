/*
 * Maps levels to names and builds the stderr sink. The threshold is read from ZELVO_LOG once, when
 * the sink is created, and captured by the returned lambda, so later changes to the variable do
 * not affect it.
 */
#include "diagnostics.hpp"

#include <cstdio>
#include <cstdlib>

namespace zelvo::host {

std::string_view levelName(LogLevel level) {
  switch (level) {
    case LogLevel::debug: return "debug";
    case LogLevel::info: return "info";
    case LogLevel::warn: return "warn";
    case LogLevel::error: return "error";
  }
  return "info";
}

DiagnosticSink stderrSink() {
  LogLevel threshold = LogLevel::info;
  if (const char* v = std::getenv("ZELVO_LOG")) {
    for (LogLevel l : {LogLevel::debug, LogLevel::info, LogLevel::warn, LogLevel::error})
      if (levelName(l) == v) threshold = l;
  }
  return [threshold](LogLevel level, std::string_view message) {
    // Relies on the enumerator order debug < info < warn < error.
    if (level < threshold) return;
    std::fprintf(stderr, "[zelvo %.*s] %.*s\n", static_cast<int>(levelName(level).size()), levelName(level).data(),
                 static_cast<int>(message.size()), message.data());
  };
}

}  // namespace zelvo::host
