#pragma once
#include <stdexcept>
#include <string>

namespace zelvo::updater {

// Every failure the updater reports carries the text the application shows in its "error" state.
class UpdaterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zelvo::updater
