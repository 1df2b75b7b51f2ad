// A small stand-in for libFuzzer, so the fuzz targets build with g++ and run in CTest:
// it feeds every file of the seed corpus, then random mutations of them (bit flips,
// byte changes, cuts, splices, repeats), for a bounded time. A crash, hang or sanitizer
// report fails the test; the input that did it is written to fuzz-crash-<name>.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<Bytes> loadCorpus(const std::string& folder) {
  std::vector<Bytes> corpus;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return corpus;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    corpus.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return corpus;
}

Bytes mutate(const Bytes& base, const std::vector<Bytes>& corpus, std::mt19937_64& rng) {
  Bytes out = base;
  const int edits = 1 + static_cast<int>(rng() % 8);
  for (int i = 0; i < edits; ++i) {
    switch (rng() % 7) {
      case 0:  // flip a bit
        if (!out.empty()) out[rng() % out.size()] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
      case 1:  // set a byte to an interesting value
        if (!out.empty()) {
          static const std::uint8_t kInteresting[] = {0, 1, 0x7f, 0x80, 0xff, '"', ',', '|', '<', '-', '9'};
          out[rng() % out.size()] = kInteresting[rng() % sizeof(kInteresting)];
        }
        break;
      case 2:  // cut the tail
        if (!out.empty()) out.resize(rng() % out.size());
        break;
      case 3:  // remove a span
        if (out.size() > 2) {
          const std::size_t at = rng() % out.size();
          const std::size_t length = std::min<std::size_t>(out.size() - at, 1 + rng() % 16);
          out.erase(out.begin() + static_cast<long>(at), out.begin() + static_cast<long>(at + length));
        }
        break;
      case 4:  // insert random bytes
        {
          const std::size_t at = out.empty() ? 0 : rng() % out.size();
          const int length = 1 + static_cast<int>(rng() % 8);
          for (int k = 0; k < length; ++k) out.insert(out.begin() + static_cast<long>(at), static_cast<std::uint8_t>(rng()));
        }
        break;
      case 5:  // splice in part of another seed
        if (!corpus.empty()) {
          const Bytes& other = corpus[rng() % corpus.size()];
          if (!other.empty()) {
            const std::size_t from = rng() % other.size();
            const std::size_t at = out.empty() ? 0 : rng() % out.size();
            out.insert(out.begin() + static_cast<long>(at), other.begin() + static_cast<long>(from), other.end());
          }
        }
        break;
      default:  // repeat a span
        if (!out.empty() && out.size() < 1 << 16) {
          const std::size_t at = rng() % out.size();
          const std::size_t length = std::min<std::size_t>(out.size() - at, 1 + rng() % 32);
          Bytes span(out.begin() + static_cast<long>(at), out.begin() + static_cast<long>(at + length));
          out.insert(out.begin() + static_cast<long>(at), span.begin(), span.end());
        }
        break;
    }
  }
  return out;
}

std::string gCrashFile;
Bytes gCurrent;
bool gFinished = false;

void saveCurrent() {
  if (gFinished) return;
  std::ofstream out(gCrashFile, std::ios::binary);
  out.write(reinterpret_cast<const char*>(gCurrent.data()), static_cast<std::streamsize>(gCurrent.size()));
}

void run(const Bytes& input) {
  gCurrent = input;
  LLVMFuzzerTestOneInput(input.data(), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5.0;
  std::string corpusFolder;
  std::uint64_t seed = 1;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (arg == "--corpus" && i + 1 < argc) {
      corpusFolder = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      files.push_back(arg);  // replay given inputs only
    }
  }
  const std::string name = std::filesystem::path(argv[0]).filename().string();
  gCrashFile = "fuzz-crash-" + name;

  if (!files.empty()) {
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      run(Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    return 0;
  }

  std::vector<Bytes> corpus = loadCorpus(corpusFolder);
  corpus.push_back({});
  std::mt19937_64 rng(seed);
  std::atexit(saveCurrent);  // an abort() skips this; a sanitizer or assert report names the input
  long long runs = 0;
  for (const auto& input : corpus) {
    run(input);
    ++runs;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    const Bytes& base = corpus[rng() % corpus.size()];
    run(mutate(base, corpus, rng));
    ++runs;
  }
  gFinished = true;
  std::printf("%s: %lld inputs, no failure\n", name.c_str(), runs);
  std::remove(gCrashFile.c_str());
  return 0;
}
