// Diagnostics of the host core. The core never writes to a stream itself; the edge decides where the
// lines go (stderr in the programs, a vector in the tests).
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace zelvo::host {

enum class LogLevel { debug, info, warn, error };

using DiagnosticSink = std::function<void(LogLevel, std::string_view)>;

// Writes "[zelvo <level>] message" to stderr for levels at or above the threshold taken from the
// environment variable ZELVO_LOG ("debug", "info", "warn", "error"; default "info").
DiagnosticSink stderrSink();

std::string_view levelName(LogLevel level);

}  // namespace zelvo::host
