/*
 * Works the scores out afresh from the throw records: frameScores makes one entry from each record
 * with round 0, totalScore adds those up, and bonusTotalPin counts cleared fields instead.
 */
#include "match/frame_scoring.h"

namespace FrameScoring {

namespace {
// pinCount of the records i, i + 1 and i + 2, as far as they exist.
int threeBalls(const ScoreList& scores, std::size_t i) {
  int sum = 0;
  for (std::size_t k = i; k < scores.size() && k < i + 3; ++k) sum += scores[k].pinCount;
  return sum;
}
}  // namespace

std::vector<int> frameScores(const ScoreList& scores) {
  std::vector<int> frames;
  const std::size_t n = scores.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The later balls of the last frame have rounds 1 and 2, so three strikes there give a single
    // entry of 30.
    if (scores[i].round != 0) continue;  // only frame starts are scored
    const int first = scores[i].pinCount;
    if (first == 10) {
      frames.push_back(threeBalls(scores, i));
    } else if (i + 1 == n) {
      frames.push_back(first);
    } else if (first + scores[i + 1].pinCount == 10) {
      frames.push_back(threeBalls(scores, i));
    } else {
      frames.push_back(first + scores[i + 1].pinCount);
    }
  }
  return frames;
}

int totalScore(const ScoreList& scores, int bonusPinSum) {
  int total = bonusPinSum;
  for (int frame : frameScores(scores)) total += frame;
  return total;
}

int bonusTotalPin(const ScoreList& scores) {
  if (scores.empty()) return 0;
  int clearedFields = 0;
  for (const Score& score : scores) {
    if (score.pinCount >= 100) ++clearedFields;
  }
  // Records of 40, 100 and 30 give 100 + 30 = 130; the 40 is left out because each record holds
  // all pins down since the last clear.
  const int last = scores.back().pinCount;
  return 100 * clearedFields + (last >= 100 ? last - 100 : last);
}

}  // namespace FrameScoring
