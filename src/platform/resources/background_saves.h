// The data folder's writes on a thread of their own (see SaveWriter), switched on by the
// window game so a save never stalls a frame. Off, as headless tools keep it, every write
// happens at once on the caller's thread and its result is known when it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace BackgroundSaves {

/// From now on the data folder's writes and removals go to the writer thread.
void start();
/// Waits for every write handed over, then writes at once again. The game calls it at
/// exit (and whatever must see the files on disk calls it first). Returns how many of
/// the writer's writes failed.
std::uint64_t finish();
/// Waits for every write handed over so far; the writer keeps running.
void flush();
bool running();
/// Writes that failed on the writer's thread since start (each is logged).
std::uint64_t failures();

/// For DataFolder: hands the write over when the writer runs (true), else does nothing.
/// `lastFailure`, when given, gets why the writer's last write of `path` failed (empty
/// when it reached the disk), since the write handed over now is not done yet.
bool handOver(const std::string& path, const std::string& bytes, std::string* lastFailure = nullptr);
bool handOverRemoval(const std::string& path);
/// For DataFolder's reads: what `path` will hold once written (see SaveWriter::pending).
std::optional<std::optional<std::string>> pending(const std::string& path);

}  // namespace BackgroundSaves
