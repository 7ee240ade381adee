#pragma once
// Feature flags, the announcement and the application configuration, read from an operator-editable
// JSON file. The file is re-read when it changes, so an operator can switch maintenance on without a
// restart; a broken edit keeps the last good version in force (and says so in the log).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <string>

namespace zelvo::server {

// The file written on first start: every flag on, maintenance off, no announcement.
nlohmann::json defaultContentFile();

// The answer of GET /api/content built from the file's contents: a flag is on unless explicitly
// false, maintenance only when explicitly true, missing parts take their defaults.
nlohmann::json contentAnswer(const nlohmann::json& file);
nlohmann::json appConfigAnswer(const nlohmann::json& file);

class RemoteContent {
 public:
  explicit RemoteContent(std::string path);
  // Creates the file with defaults when it does not exist.
  void ensureFile();
  // The current file contents (cached, re-read on change).
  nlohmann::json current();
  // Cached serialised answers, rebuilt when the file changes (the endpoints are polled often).
  std::string contentBody();
  std::string appConfigBody();
  bool maintenance();

 private:
  void reloadIfChanged();
  std::string path_;
  std::mutex mutex_;
  std::filesystem::file_time_type mtime_{};
  std::int64_t checkedAtMs_ = 0;
  nlohmann::json file_ = defaultContentFile();
  std::string contentBody_, appConfigBody_;
  bool maintenance_ = false;
  bool loaded_ = false;
};

}  // namespace zelvo::server
