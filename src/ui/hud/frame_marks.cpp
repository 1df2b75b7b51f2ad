/*
 * Builds a board from the list of balls in one pass, sending each record by its round to the
 * first, second or third ball rule. The first ball of a frame alone moves the running total,
 * looking ahead for the second ball or the bonus balls, while later balls just write their marks.
 * The order of the list therefore matters, as neighbours are found by index.
 */
#include "ui/hud/frame_marks.h"

#include <algorithm>

namespace {

std::string number(int pins) { return std::to_string(pins); }

// Grows the board up to the asked frame, so skipped frames stay blank with total -1. A later call
// may move the vector, so don't hold the reference across calls.
FrameMarks& frameOf(BoardMarks& board, int frame) {
  if (frame < 0) frame = 0;
  if (static_cast<int>(board.frames.size()) <= frame) board.frames.resize(static_cast<std::size_t>(frame) + 1);
  return board.frames[static_cast<std::size_t>(frame)];
}

// A ball not thrown yet counts as 0 pins.
int pinsOf(const std::vector<Score>& scores, std::size_t index) {
  return index < scores.size() ? scores[index].pinCount : 0;
}

/// The first ball of a frame: its mark, and the running total grows by the frame's worth.
void firstBall(const std::vector<Score>& scores, std::size_t i, BoardMarks& board) {
  const Score& ball = scores[i];
  FrameMarks& frame = frameOf(board, ball.frame);
  frame.ball[0] = ball.pinCount == 10 ? "X" : number(ball.pinCount);
  const bool hasNext = i + 1 < scores.size();
  const bool hasSecondNext = i + 2 < scores.size();
  if (ball.pinCount == 10) {
    // A strike counts its next two balls: 10, 3, 4 gives 17, then the open frame 3, 4 brings the
    // total to 24. With fewer balls the sum still grows, but frame.total stays -1.
    board.runningTotal += ball.pinCount + pinsOf(scores, i + 1) + pinsOf(scores, i + 2);
    if (hasSecondNext) frame.total = board.runningTotal;
  } else if (!hasNext) {
    board.runningTotal += ball.pinCount;
  } else if (ball.pinCount + scores[i + 1].pinCount == 10) {
    board.runningTotal += ball.pinCount + pinsOf(scores, i + 1) + pinsOf(scores, i + 2);
    if (hasSecondNext) frame.total = board.runningTotal;
  } else {
    board.runningTotal += ball.pinCount + scores[i + 1].pinCount;
    frame.total = board.runningTotal;
  }
}

void secondBall(const std::vector<Score>& scores, std::size_t i, BoardMarks& board) {
  const int previous = scores[i - 1].pinCount;
  const int pins = scores[i].pinCount;
  std::string mark = number(pins);
  // After a strike the rack is new, so 10 is "X"; 0 then 10 is a spare.
  if (previous == 10 && pins == 10) mark = "X";
  else if (previous != 10 && previous + pins == 10) mark = "/";
  frameOf(board, scores[i].frame).ball[1] = mark;
}

void thirdBall(const std::vector<Score>& scores, std::size_t i, BoardMarks& board) {
  const int second = scores[i - 1].pinCount;
  const int first = i >= 2 ? scores[i - 2].pinCount : 0;
  const int pins = scores[i].pinCount;
  // Ten pins stand again after a strike or spare. The second > 0 test keeps 10, 0 out, so 10, 0,
  // 10 ends in "/" and not "X".
  const bool freshRack = second == 10 || (second + first == 10 && second > 0);
  std::string mark = number(pins);
  if (freshRack) {
    if (pins == 10) mark = "X";
  } else if (second + pins == 10) {
    mark = "/";
  }
  frameOf(board, scores[i].frame).ball[2] = mark;
}

}  // namespace

BoardMarks boardMarks(const std::vector<Score>& scores) {
  BoardMarks board;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const int round = scores[i].round;
    // Index 0 counts as a first ball whatever its round, which keeps scores[i - 1] in range for
    // the other two.
    if (round == 0 || i == 0) firstBall(scores, i, board);
    else if (round == 1) secondBall(scores, i, board);
    else thirdBall(scores, i, board);
  }
  return board;
}

std::string totalLabel(int total, int bonusScore) {
  if (bonusScore <= 0) return std::to_string(total);
  return std::to_string(total) + "<size=20>+" + std::to_string(bonusScore) + "</size>";
}
