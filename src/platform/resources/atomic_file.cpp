#include "platform/resources/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace AtomicFile {

namespace {

bool writeAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void fail(const std::string& path, const char* step) {
  Log::error(std::string("could not write '") + path + "' (" + step + "): " + std::strerror(errno));
}

}  // namespace

bool write(const std::string& path, std::string_view bytes) {
  std::string temporary = path + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    fail(path, "create");
    return false;
  }
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!written) {
    fail(path, "write");
  }
  // The data folder is private to the player; keep the usual file mode.
  ::fchmod(fd, 0644);
  if (::close(fd) != 0 && written) {
    fail(path, "close");
    ::unlink(temporary.c_str());
    return false;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    fail(path, "rename");
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace AtomicFile
