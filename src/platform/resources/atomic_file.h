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
/// The same, without logging: `whyNot` gets the reason when the write failed (callers
/// that report a failing disk once, not at every save).
bool write(const std::string& path, std::string_view bytes, std::string& whyNot);

/// Whether `fileName` (no folder) is a temporary file of write(): "<name>.tmp-XXXXXX".
bool isTemporaryName(const std::string& fileName);

/// Removes the temporary files a killed write left in `folder`. Only names of our own
/// pattern are touched; returns how many were removed. Call it before any write starts
/// (at start-up), since a running write's temporary file has the same pattern.
int removeStaleTemporaries(const std::string& folder);

}  // namespace AtomicFile
