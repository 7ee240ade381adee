#pragma once
#include <functional>
#include <string>

namespace zelvo::updater {

enum class LogLevel { Debug, Error };

using Logger = std::function<void(LogLevel, const std::string&)>;

// Diagnostics to standard error, the host's default sink.
Logger stderrLogger();

}  // namespace zelvo::updater
