// Writes a whole file so that a crash or a full disk never leaves half of it: the bytes
// go to a temporary file in the same folder, are flushed to the disk, and the temporary
// file is renamed over the old one. A failed write leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

namespace AtomicFile {

/// Replaces `path` with `bytes`. Returns false (and logs why) when the write failed; the
/// previous file, if any, is then untouched.
bool write(const std::string& path, std::string_view bytes);

}  // namespace AtomicFile
