#pragma once
// Operator subcommands of zelvo-server. Each opens the same storage the server uses (flags and
// environment as for serving) and prints its result.
#include <string>
#include <vector>

namespace zelvo::server::ops {

// Runs `command` with its own arguments; returns the process exit code. Unknown commands return 2.
int runCommand(const std::string& command, const std::vector<std::string>& args);

bool isCommand(const std::string& word);

}  // namespace zelvo::server::ops
