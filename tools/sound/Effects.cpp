#include "Effects.h"

#include <cmath>

#include "Voices.h"

namespace tw::sound {
namespace {

// Finishes a sound: silent at both ends, its loudest sample at `peak`.
Signal Done(Signal s, float peak) {
    s.FadeEdges(0.001f);
    s.Normalise(peak);
    return s;
}

// Notes played one after another, `step` seconds apart, each ringing `ring` seconds.
template <typename Voice>
Signal Sequence(const std::vector<float>& notes, float step, float ring, Voice voice,
                float fade = 1.0f) {
    Signal out;
    float gain = 1;
    for (size_t i = 0; i < notes.size(); ++i) {
        out.Mix(voice(Note(notes[i]), ring), step * float(i), gain);
        gain *= fade;
    }
    return out;
}

Signal Click() {
    Signal s = Marimba(Note(84), 0.07f);  // C6
    s.Mix(Tick(2400, 0.02f, 1), 0, 0.25f);
    return Done(s, 0.5f);
}

Signal Coin() {
    Signal s;
    s.Mix(SoftSquare(Note(83), 0.09f, 0.05f), 0);      // B5
    s.Mix(SoftSquare(Note(88), 0.35f, 0.12f), 0.07f);  // E6
    s.Mix(Bell(Note(100), 0.3f, 3.5f, 0.4f), 0.07f, 0.15f);
    return Done(s, 0.5f);
}

Signal ChangeLevel() {
    Signal s = Whoosh(300, 2400, 0.4f, 2, 0.6f);
    s.Scale(0.6f);
    s.Mix(Sequence({84, 91}, 0.09f, 0.5f, [](float f, float t) { return Bell(f, t, 3.5f, 0.6f); }),
          0.28f, 0.5f);
    return Done(s, 0.55f);
}

Signal Slide(bool in, bool big) {
    const float from = big ? 180 : 450, to = big ? 1600 : 2600;
    const float length = big ? 0.45f : 0.28f;
    Signal s = in ? Whoosh(from, to, length, big ? 4 : 3, 0.7f)
                  : Whoosh(to, from, length, big ? 6 : 5, 0.7f);
    if (big)
        s.Mix(Thump(in ? 70.0f : 60.0f, 0.25f), in ? length * 0.55f : 0.0f, 0.5f);
    return Done(s, big ? 0.5f : 0.4f);
}

Signal Spinner() {
    Signal s = Tick(1900, 0.03f, 7);
    return Done(s, 0.45f);
}

Signal Error() {
    Signal s;
    s.Mix(SoftSquare(Note(64), 0.13f, 0.08f), 0);     // E4
    s.Mix(SoftSquare(Note(60), 0.22f, 0.1f), 0.12f);  // C4
    s.Mix(Bass(Note(48), 0.3f), 0.0f, 0.4f);
    return Done(s, 0.5f);
}

Signal OpponentFound() {
    Signal s = Sequence({72, 76, 79, 84}, 0.07f, 0.7f,
                        [](float f, float t) { return Bell(f, t, 3.5f, 0.7f); });
    s.Mix(Pluck(Note(60), 0.6f), 0.21f, 0.5f);
    return Done(s, 0.6f);
}

Signal AddCoin() {
    Signal s = Bell(Note(96), 0.12f, 2.0f, 0.5f);  // C7
    s.Mix(Marimba(Note(84), 0.08f), 0, 0.4f);
    return Done(s, 0.4f);
}

Signal DeductCoin() {
    Signal s =
        Sequence({88, 84}, 0.05f, 0.14f, [](float f, float t) { return Bell(f, t, 2.0f, 0.5f); });
    return Done(s, 0.4f);
}

Signal NewChallenges() {
    Signal s = Sequence({79, 81, 84, 86, 88, 91}, 0.06f, 0.6f,
                        [](float f, float t) { return Bell(f, t, 3.5f, 0.5f); });
    s.Mix(Whoosh(2000, 6000, 0.5f, 8, 0.3f), 0.1f, 0.08f);
    return Done(s, 0.6f);
}

Signal Fanfare(const std::vector<std::vector<float>>& chords, const std::vector<float>& lengths,
               float gap) {
    Signal s;
    float at = 0;
    for (size_t c = 0; c < chords.size(); ++c) {
        const float gain = 0.8f / std::pow(float(chords[c].size()), 0.75f);
        const float vibrato = c + 1 == chords.size() ? 0.006f : 0.0f;
        for (float n : chords[c])
            s.Mix(Brass(Note(n), lengths[c], vibrato), at, gain);
        at += gap;
    }
    return s;
}

Signal AchievementCompleted() {
    Signal s = Fanfare({{67, 72, 76}, {72, 76, 79, 84}}, {0.18f, 1.0f}, 0.16f);
    s.Mix(Sequence({84, 88, 91, 96}, 0.05f, 0.8f,
                   [](float f, float t) { return Bell(f, t, 3.5f, 0.4f); }),
          0.16f, 0.25f);
    s.Mix(Thump(65, 0.4f), 0.16f, 0.5f);
    return Done(s, 0.7f);
}

Signal Success() {
    Signal s = Sequence({79, 84}, 0.1f, 0.45f, [](float f, float t) {
        Signal v = Marimba(f, t);
        v.Mix(Bell(f * 2, t, 3.5f, 0.3f), 0, 0.3f);
        return v;
    });
    return Done(s, 0.55f);
}

Signal AddGem() {
    Signal s = Bell(Note(100), 0.16f, 1.4f, 0.8f);  // E7, glassy
    s.Mix(Bell(Note(107), 0.12f, 1.4f, 0.5f), 0.02f, 0.4f);
    return Done(s, 0.4f);
}

Signal RemoveGem() {
    Signal s = Glide(Note(100), Note(93), 0.22f);
    return Done(s, 0.4f);
}

Signal Rank(bool up) {
    const std::vector<float> notes =
        up ? std::vector<float>{72, 76, 79} : std::vector<float>{67, 64, 60};
    Signal s = Sequence(notes, 0.12f, 0.5f, [](float f, float t) { return Pluck(f, t, 0.8f); });
    if (up)
        s.Mix(Bell(Note(84), 0.5f, 3.5f, 0.4f), 0.24f, 0.35f);
    return Done(s, 0.55f);
}

Signal Win() {
    Signal s = Fanfare({{72}, {76}, {79}, {72, 76, 79, 84}}, {0.14f, 0.14f, 0.14f, 1.6f}, 0.13f);
    s.Mix(Sequence({84, 88, 91, 96, 100}, 0.06f, 1.2f,
                   [](float f, float t) { return Bell(f, t, 3.5f, 0.4f); }),
          0.42f, 0.2f);
    s.Mix(Bass(Note(36), 1.4f), 0.39f, 0.6f);
    s.Mix(Thump(60, 0.5f), 0.39f, 0.6f);
    s.Mix(Whoosh(3000, 8000, 0.9f, 9, 0.3f), 0.45f, 0.05f);
    return Done(s, 0.7f);
}

Signal Draw() {
    Signal s;
    s.Mix(Pad({Note(55), Note(60), Note(62), Note(67)}, 0.8f, 0.05f, 0.3f), 0, 0.5f);
    s.Mix(Pad({Note(55), Note(59), Note(62), Note(67)}, 1.0f, 0.05f, 0.6f), 0.6f, 0.5f);
    s.Mix(Sequence({74, 72, 74}, 0.2f, 0.6f, [](float f, float t) { return Pluck(f, t); }), 0.0f,
          0.6f);
    return Done(s, 0.6f);
}

Signal Lose() {
    Signal s;
    const float notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        s.Mix(Brass(Note(notes[i]) / 2, 0.38f), 0.36f * float(i), 0.5f);
    s.Mix(Brass(Note(64) / 2, 1.0f, 0.012f), 1.08f, 0.5f);
    s.Mix(Bass(Note(40), 1.0f), 1.08f, 0.4f);
    return Done(s, 0.6f);
}

Signal AddHint() {
    Signal s = Sequence(
        {76, 79, 83, 86, 88, 91, 95}, 0.035f, 0.45f,
        [](float f, float t) { return Bell(f, t, 1.4f, 0.6f); }, 0.9f);
    s.Mix(Whoosh(2500, 7000, 0.4f, 10, 0.3f), 0.0f, 0.08f);
    return Done(s, 0.5f);
}

}  // namespace

std::vector<Effect> MakeEffects() {
    std::vector<Effect> e;
    e.push_back({"click_audio", Click()});
    e.push_back({"coin_audio", Coin()});
    e.push_back({"change_level", ChangeLevel()});
    e.push_back({"slide_in", Slide(true, false)});
    e.push_back({"slide_out", Slide(false, false)});
    e.push_back({"bigSlide_in", Slide(true, true)});
    e.push_back({"bigSlide_out", Slide(false, true)});
    e.push_back({"spinner", Spinner()});
    e.push_back({"error", Error()});
    e.push_back({"opponent_found", OpponentFound()});
    e.push_back({"addCoin", AddCoin()});
    e.push_back({"deductCoin", DeductCoin()});
    e.push_back({"newChallenges", NewChallenges()});
    e.push_back({"achievementCompleted", AchievementCompleted()});
    e.push_back({"success", Success()});
    e.push_back({"addGem", AddGem()});
    e.push_back({"removeGem", RemoveGem()});
    e.push_back({"updateRank", Rank(true)});
    e.push_back({"degradeRank", Rank(false)});
    e.push_back({"winAudio", Win()});
    e.push_back({"drawAudio", Draw()});
    e.push_back({"loseAudio", Lose()});
    e.push_back({"addHint", AddHint()});
    return e;
}

}  // namespace tw::sound
