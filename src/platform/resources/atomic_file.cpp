/*
 * Replaces a file by filling a temporary one beside it and renaming that over the target. The
 * quiet write() does the work, and the other overload adds the logging. Up to the rename, a
 * failure leaves the target untouched and the temporary file is unlinked. isTemporaryName() and
 * removeStaleTemporaries() recognise the names write() makes, for the case where the process died
 * before it could unlink.
 */
#include "platform/resources/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace AtomicFile {

namespace {

// Must match the pattern write() hands to mkstemp, or leftovers are no longer recognised.
constexpr std::string_view kTemporaryMark = ".tmp-";
// mkstemp replaces the six X of the pattern with these characters.
constexpr std::size_t kTemporaryTailLength = 6;

bool isTemporaryTailCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// One ::write may take fewer bytes than asked, so this advances and repeats; a signal's EINTR is
// retried. On failure errno is left for fail() to read.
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

// "/a/b.dat" gives "/a", "/b.dat" gives "/" and "b.dat" gives ".".
std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Reads errno, so call it right after the failing step, before a close or unlink can change it.
void fail(std::string& whyNot, const std::string& path, const char* step) {
  whyNot = std::string("could not write '") + path + "' (" + step + "): " + std::strerror(errno);
}

}  // namespace

bool write(const std::string& path, std::string_view bytes) {
  std::string whyNot;
  if (write(path, bytes, whyNot)) return true;
  Log::error(whyNot);
  return false;
}

bool write(const std::string& path, std::string_view bytes, std::string& whyNot) {
  std::string temporary = path + ".tmp-XXXXXX";
  // mkstemp fills in the X characters in place, so `temporary` holds the real name from here on.
  // The same folder means the same file system, which rename needs.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    fail(whyNot, path, "create");
    return false;
  }
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!written) {
    fail(whyNot, path, "write");
  }
  // The data folder is private to the player; keep the usual file mode.
  ::fchmod(fd, 0644);
  // A failed close counts as a failed write, but `&& written` keeps an earlier reason from being
  // overwritten.
  if (::close(fd) != 0 && written) {
    fail(whyNot, path, "close");
    ::unlink(temporary.c_str());
    return false;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    fail(whyNot, path, "rename");
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  // Best effort: the new file is already in place, so a folder that cannot be opened or synced
  // does not turn the result into a failure.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

bool isTemporaryName(const std::string& fileName) {
  const std::size_t suffixLength = kTemporaryMark.size() + kTemporaryTailLength;
  // The suffix is 11 characters and a name must come before it: "a.tmp-abc123" passes,
  // ".tmp-abc123" does not.
  if (fileName.size() <= suffixLength) return false;
  const std::size_t markAt = fileName.size() - suffixLength;
  if (fileName.compare(markAt, kTemporaryMark.size(), kTemporaryMark) != 0) return false;
  for (std::size_t i = markAt + kTemporaryMark.size(); i < fileName.size(); ++i) {
    if (!isTemporaryTailCharacter(fileName[i])) return false;
  }
  return true;
}

int removeStaleTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return 0;
  int removed = 0;
  for (const fs::directory_entry& entry : entries) {
    std::error_code entryError;
    // Errors on one entry skip that entry alone, and folders are passed over.
    if (!entry.is_regular_file(entryError) || !isTemporaryName(entry.path().filename().string())) continue;
    if (fs::remove(entry.path(), entryError)) ++removed;
  }
  return removed;
}

}  // namespace AtomicFile
