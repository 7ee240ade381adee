// Linux install step: the package is the new host executable, swapped in with one rename so that the program
// on disk is always either the old build or the complete new one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "error.hpp"
#include "install.hpp"

namespace zelvo::updater {

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool looksExecutable(const std::vector<uint8_t>& b) {
  bool elf = b.size() >= 4 && b[0] == 0x7f && b[1] == 'E' && b[2] == 'L' && b[3] == 'F';
  bool script = b.size() >= 2 && b[0] == '#' && b[1] == '!';
  return elf || script;
}

class ReplaceExecutableInstaller final : public Installer {
 public:
  ReplaceExecutableInstaller(std::filesystem::path executable, Logger log)
      : executable_(std::move(executable)), log_(log ? std::move(log) : stderrLogger()) {}

  bool wantsArchiveEntry(std::string_view name) const override {
    auto slash = name.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return base == executable_.filename().string();
  }

  void install(const InstallRequest& request) override {
    if (!looksExecutable(request.bytes))
      throw UpdaterError("the update package " + request.fileName + " is not an executable for this system");

    std::error_code ec;
    std::filesystem::path target = std::filesystem::canonical(executable_, ec);
    if (ec) throw UpdaterError("cannot locate the installed program " + executable_.string() + ": " + ec.message());

    struct stat current {};
    mode_t mode = ::stat(target.c_str(), &current) == 0 ? (current.st_mode & 07777) : 0755;

    // The new file lives next to the old one so that rename() stays on one file system and is atomic.
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".update-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) throw UpdaterError(systemError("cannot write next to " + target.string()));
    auto fail = [&](const std::string& what) {
      std::string message = systemError(what);
      if (fd >= 0) ::close(fd);
      ::unlink(temp.c_str());
      throw UpdaterError(message);
    };
    size_t written = 0;
    while (written < request.bytes.size()) {
      ssize_t n = ::write(fd, request.bytes.data() + written, request.bytes.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail("cannot write the new program");
      written += static_cast<size_t>(n);
    }
    if (::fchmod(fd, mode) != 0) fail("cannot mark the new program executable");
    if (::fsync(fd) != 0) fail("cannot flush the new program to disk");
    if (::close(fd) != 0) {
      fd = -1;
      fail("cannot flush the new program to disk");
    }
    fd = -1;
    if (::rename(temp.c_str(), target.c_str()) != 0) fail("cannot replace " + target.string());

    // Make the rename itself durable.
    if (int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    log_(LogLevel::Debug, "installed version " + request.version + " at " + target.string());
  }

 private:
  std::filesystem::path executable_;
  Logger log_;
};

}  // namespace

std::unique_ptr<Installer> makeReplaceExecutableInstaller(std::filesystem::path executable, Logger log) {
  return std::make_unique<ReplaceExecutableInstaller>(std::move(executable), std::move(log));
}

std::unique_ptr<Installer> makePlatformInstaller(std::string, std::function<void()>, Logger log) {
  return makeReplaceExecutableInstaller(std::filesystem::read_symlink("/proc/self/exe"), std::move(log));
}

}  // namespace zelvo::updater
