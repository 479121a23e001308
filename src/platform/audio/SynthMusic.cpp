#include "platform/audio/SynthMusic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/Synth.h"

namespace ringroad {
namespace {

using namespace synth;

enum class Instrument { kPluck, kPad, kBass, kKick, kHat };

struct Note {
  double beat;   // when it starts
  double beats;  // how long it is held
  int pitch;     // MIDI note number; unused by drums
  Instrument instrument;
  float level;
};

// A chord as a root (MIDI) and whether its third is minor.
struct Chord {
  int root;
  bool minor;

  std::array<int, 3> Triad() const { return {root, root + (minor ? 3 : 4), root + 7}; }
};

// A buffer of a few bars where notes that ring past the end continue at the start,
// which is what makes the music loop without a seam.
class LoopBuffer {
 public:
  LoopBuffer(double bpm, int beats)
      : samplesPerBeat_(kRate * 60.0 / bpm), out_(Samples(beats * 60.0 / bpm)), noise_(71) {}

  void Add(const Note& note) {
    switch (note.instrument) {
      case Instrument::kPluck:
        return Add(note, [this](Playing& p) { return pluck_(p.phase); });
      case Instrument::kPad:
        // The sharp copy makes the pad shimmer.
        return Add(note, [this](Playing& p) { return pad_(p.phase) + 0.5f * pad_(p.sharp); });
      case Instrument::kBass:
        return Add(note, [this](Playing& p) { return bass_(p.phase); });
      case Instrument::kKick:
        return Add(note,
                   [](Playing& p) { return Sine(50 * p.t + 1.6 * (1 - std::exp(-p.t / 0.03))); });
      case Instrument::kHat:
        return Add(note, [this](Playing& p) {
          // The difference of successive noise samples keeps only the bright part.
          const float next = noise_.Next();
          const float bright = next - p.hiss;
          p.hiss = next;
          return bright;
        });
    }
  }

  std::vector<float> Take(float peak) {
    Normalise(out_, peak);
    return std::move(out_);
  }

 private:
  // Where a note is: cycles of its pitch (and of a copy a few cents sharp), seconds since it began,
  // and the last noise sample.
  struct Playing {
    Phase phase = 0;
    Phase sharp = 0;
    double t = 0;
    float hiss = 0;
  };

  // Sums one note, whose instrument makes each sample with `sound`.
  template <class Sound>
  void Add(const Note& note, Sound sound) {
    const Instrument instrument = note.instrument;
    const std::size_t held = Samples(note.beats * samplesPerBeat_ / kRate);
    const std::size_t length = std::min(out_.size(), held + Samples(Tail(instrument)));
    const float perAttack = static_cast<float>(1.0 / (Attack(instrument) * kRate));
    const float perRelease = static_cast<float>(1.0 / (Tail(instrument) * kRate));
    const float fall = DecayFactor(Decay(instrument));
    const Phase step = PhaseStep(NoteHz(note.pitch));
    const Phase sharpStep = PhaseStep(NoteHz(note.pitch) * 1.004);
    std::size_t at = static_cast<std::size_t>(note.beat * samplesPerBeat_) % out_.size();
    float level = note.level;
    Playing playing;
    for (std::size_t n = 0; n < length; ++n) {
      float gate = level * std::min(1.0f, static_cast<float>(n) * perAttack);
      if (n > held) gate *= std::max(0.0f, 1 - static_cast<float>(n - held) * perRelease);
      playing.t = static_cast<double>(n) * (1.0 / kRate);
      out_[at] += gate * sound(playing);
      if (++at == out_.size()) at = 0;
      level *= fall;
      playing.phase += step;
      playing.sharp += sharpStep;
    }
  }

  static double Attack(Instrument instrument) {
    return instrument == Instrument::kPad ? 0.08 : 0.003;
  }
  static double Decay(Instrument instrument) {
    switch (instrument) {
      case Instrument::kPluck:
        return 0.18;
      case Instrument::kPad:
        return 3.0;
      case Instrument::kBass:
        return 0.35;
      case Instrument::kKick:
        return 0.09;
      case Instrument::kHat:
        return 0.015;
    }
    return 1;
  }
  static double Tail(Instrument instrument) { return instrument == Instrument::kPad ? 0.2 : 0.05; }

  double samplesPerBeat_;
  std::vector<float> out_;
  Noise noise_;
  Wavetable pluck_{{1.0f, 0.5f, 0.2f, 0.1f}};
  Wavetable pad_{SawHarmonics(6)};
  Wavetable bass_{SawHarmonics(8)};
};

// One chord a bar: a pad holding it, an arpeggio climbing it and a bass on its root.
struct Song {
  double bpm;
  std::array<Chord, 4> chords;
  std::vector<int> arpeggio;  // tones of the chord (0..5 over two octaves), one per step
  int stepsPerBeat;
  bool drums;
  float padLevel;
};

std::vector<float> Render(const Song& song) {
  constexpr int kBeatsPerBar = 4;
  LoopBuffer loop(song.bpm, kBeatsPerBar * static_cast<int>(song.chords.size()));
  const double step = 1.0 / song.stepsPerBeat;
  for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
    const Chord& chord = song.chords[bar];
    const double barStart = static_cast<double>(bar * kBeatsPerBar);
    const auto triad = chord.Triad();
    for (int tone : triad) {
      loop.Add({barStart, kBeatsPerBar, tone + 12, Instrument::kPad, song.padLevel});
    }
    for (int i = 0; i < kBeatsPerBar * song.stepsPerBeat; ++i) {
      const int index = song.arpeggio[i % song.arpeggio.size()];
      const int pitch = triad[index % 3] + 24 + 12 * (index / 3);
      loop.Add({barStart + i * step, step, pitch, Instrument::kPluck, 0.5f});
    }
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
      const double at = barStart + beat;
      if (song.drums) {
        loop.Add({at, 0.5, chord.root - 12, Instrument::kBass, 0.7f});
        loop.Add({at + 0.5, 0.5, chord.root, Instrument::kBass, 0.5f});
        loop.Add({at, 0.25, 0, Instrument::kKick, 1.0f});
        loop.Add({at + 0.5, 0.25, 0, Instrument::kHat, 0.25f});
      } else if (beat % 2 == 0) {
        loop.Add({at, 1.8, chord.root - 12, Instrument::kBass, 0.6f});
      }
    }
  }
  return loop.Take(0.6f);
}

}  // namespace

std::shared_ptr<const AudioClip> SynthMenuMusic() {
  // C, A minor, F, G at an easy pace.
  const Song song{100,
                  {{{48, false}, {45, true}, {41, false}, {43, false}}},
                  {0, 1, 2, 3, 4, 3, 2, 1},
                  2,
                  false,
                  0.12f};
  return MakeClip("music_menu", Render(song));
}

std::shared_ptr<const AudioClip> SynthRaceMusic() {
  // A minor, F, C, G, pushed along by sixteenths and a four-to-the-floor kick.
  const Song song{140,
                  {{{45, true}, {41, false}, {48, false}, {43, false}}},
                  {0, 1, 2, 1, 3, 2, 4, 2, 5, 4, 3, 2, 3, 1, 2, 0},
                  4,
                  true,
                  0.06f};
  return MakeClip("music_race", Render(song));
}

}  // namespace ringroad
