// Composing the loops: bass, chords, an arpeggio or riff, and drums, all synthesized.
#include "content/sound/music.h"

#include <vector>

#include "content/sound/game_sounds.h"
#include "content/sound/synth.h"

namespace {

struct Song {
  float bpm;
  int bars;
  std::vector<std::vector<int>> chords;  // one chord (MIDI notes, root first) per bar
  bool lively;
};

void drums(Synth& s, float beat, int bars, bool lively) {
  for (int b = 0; b < bars * 4; ++b) {
    const float t = beat * static_cast<float>(b);
    if (b % 2 == 0) s.thump(t, 0.25f, 120.0f, 45.0f, 0.55f);
    if (lively && b % 4 == 3) s.thump(t + beat * 0.5f, 0.2f, 120.0f, 45.0f, 0.35f);
    if (b % 2 == 1) {
      s.noiseBurst(t, 0.18f, 0.05f, 0.6f, 0.28f);
      s.strike(t, {190.0f, 330.0f}, {0.05f, 0.03f}, 0.15f);
    }
    for (int h = 0; h < 2; ++h) s.noiseBurst(t + beat * 0.5f * static_cast<float>(h), 0.04f, 0.012f, 1.0f, h ? 0.07f : 0.1f);
  }
}

std::shared_ptr<const AudioClip> compose(const Song& song, const char* name, std::uint32_t seed) {
  const float beat = 60.0f / song.bpm;
  const float bar = beat * 4.0f;
  const float length = bar * static_cast<float>(song.bars);
  Synth s(length + bar, seed);
  for (int b = 0; b < song.bars; ++b) {
    const std::vector<int>& chord = song.chords[static_cast<std::size_t>(b) % song.chords.size()];
    const float t0 = bar * static_cast<float>(b);
    // Pad: the chord held through the bar.
    for (int n : chord) s.note(t0, bar * 0.95f, noteFrequency(n), 0, 0.06f, 0.15f, 0.3f);
    // Bass.
    const int root = chord.front() - 24;
    if (song.lively) {
      const float pattern[] = {0.0f, 0.75f, 1.5f, 2.0f, 2.75f, 3.5f};
      for (float p : pattern) s.note(t0 + beat * p, beat * 0.35f, noteFrequency(p == 2.0f ? root + 12 : root), 1, 0.22f, 0.005f, 0.05f);
    } else {
      for (int q = 0; q < 4; q += 2) s.note(t0 + beat * static_cast<float>(q), beat * 1.6f, noteFrequency(root), 0, 0.3f, 0.01f, 0.2f);
    }
    // Upper voice: an electric-piano arpeggio, or a square riff for matches.
    for (int e = 0; e < 8; ++e) {
      const int n = chord[static_cast<std::size_t>(e) % chord.size()] + (e >= 4 ? 12 : 0);
      const float t = t0 + beat * 0.5f * static_cast<float>(e);
      if (song.lively) {
        if (e % 3 != 2) s.note(t, beat * 0.22f, noteFrequency(n + 12), 2, 0.045f, 0.003f, 0.04f);
      } else {
        s.strike(t, {noteFrequency(n), noteFrequency(n) * 2.0f, noteFrequency(n) * 3.0f}, {0.4f, 0.2f, 0.08f}, 0.09f);
      }
    }
  }
  drums(s, beat, song.bars, song.lively);
  // Fold the tail past the loop point back onto the start, so the loop has no seam.
  std::vector<float>& samples = s.samples();
  const auto loop = static_cast<std::size_t>(length * Synth::RATE);
  for (std::size_t i = loop; i < samples.size(); ++i) samples[i - loop] += samples[i];
  samples.resize(loop);
  s.normalize(0.6f);
  return s.toClip(name);
}

}  // namespace

namespace Music {

std::shared_ptr<const AudioClip> menuLoop() {
  const Song song{96.0f, 8, {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 65}}, false};
  return compose(song, SoundNames::BGM_MENU, 101);
}

std::shared_ptr<const AudioClip> matchLoop() {
  const Song song{122.0f, 8, {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}, true};
  return compose(song, SoundNames::BGM_MATCH, 202);
}

}  // namespace Music
