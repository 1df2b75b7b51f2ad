/*
 * Keeps one shared SaveWriter behind free functions: start() makes it, finish() takes it away, and
 * the rest work on a copy of the pointer. The mutex guards the pointer alone, so waiting in
 * flush() or finish() does not block other callers. With no writer, the hand-over functions return
 * false and the caller does the write or removal itself.
 */
#include "platform/resources/background_saves.h"

#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/resources/atomic_file.h"
#include "platform/resources/save_writer.h"

namespace {

std::mutex gWriterMutex;
std::shared_ptr<SaveWriter> gWriter;

// The returned copy keeps the writer alive even if finish() empties gWriter meanwhile.
std::shared_ptr<SaveWriter> currentWriter() {
  std::lock_guard lock(gWriterMutex);
  return gWriter;
}

bool removeFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::remove(path, error);
}

}  // namespace

namespace BackgroundSaves {

void start() {
  std::lock_guard lock(gWriterMutex);
  const auto write = [](const std::string& path, const std::string& bytes, std::string& whyNot) {
    return AtomicFile::write(path, bytes, whyNot);
  };
  // A second start() keeps the running writer and its failure count.
  if (!gWriter) gWriter = std::make_shared<SaveWriter>(write, removeFile);
}

std::uint64_t finish() {
  std::shared_ptr<SaveWriter> writer;
  {
    std::lock_guard lock(gWriterMutex);
    // Later calls see no writer, and a second finish() returns 0.
    writer = std::move(gWriter);
  }
  if (!writer) return 0;
  writer->finish();
  return writer->failures();
}

void flush() {
  if (auto writer = currentWriter()) writer->flush();
}

bool running() { return currentWriter() != nullptr; }

std::uint64_t failures() {
  auto writer = currentWriter();
  return writer ? writer->failures() : 0;
}

bool handOver(const std::string& path, const std::string& bytes, std::string* lastFailure) {
  auto writer = currentWriter();
  if (!writer) return false;
  // Asked before the new write is queued, so the answer concerns an earlier one.
  if (lastFailure != nullptr) *lastFailure = writer->lastFailure(path).value_or("");
  writer->write(path, bytes);
  return true;
}

bool handOverRemoval(const std::string& path) {
  auto writer = currentWriter();
  if (!writer) return false;
  writer->remove(path);
  return true;
}

// Outer nothing means look on the disk; a value holding nothing means a removal is waiting.
std::optional<std::optional<std::string>> pending(const std::string& path) {
  auto writer = currentWriter();
  if (!writer) return std::nullopt;
  return writer->pending(path);
}

}  // namespace BackgroundSaves
