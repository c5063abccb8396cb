/*
 * Reads a written score into notes on a grid of steps. Score::Read splits the text into bars and
 * words and hands each word to the reader of drum beats or of chords, depending on its characters.
 * Both place notes at `score.length` and then move it on, so it is the current position during
 * reading and the total at the end.
 */
#include "bake/sounds/Score.h"

#include "engine/base/Text.h"

#include <sstream>

namespace bake {

using namespace engine;

namespace {

constexpr int MaxNoteSteps = 1024;

/// Reads a name such as C4, F#3 or Bb2.
int ReadKey(std::string_view name, const Node& place) {
    // A letter's position is its number of semitones above C, with dots for the keys between.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    const size_t letter = name.empty() || name[0] == '.' ? name.npos : Octave.find(name[0]);
    const int accidental = name.size() < 2 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = letter == name.npos ? std::nullopt : ParseInt(name.substr(accidental ? 2 : 1));
    if (!octave || *octave < 0 || *octave > 8)
        place.Fail(fmt::format("'{}' is not a note", name));
    // Counts semitones from A4: C4 is 0 - 9 = -9, and F#3 is 5 - 9 + 1 - 12 = -15.
    return static_cast<int>(letter) - static_cast<int>(Octave.find('A')) + accidental + (*octave - 4) * 12;
}

void ReadDrumBeats(Score& score, std::string_view beats) {
    for (const char beat : beats) {
        if (beat != '.')
            score.notes.push_back({score.length, 1, 0, beat == 'X' ? 1 : beat == 'x' ? 0.65f : 0.3f});
        ++score.length;
    }
}

void ReadChord(Score& score, std::string_view word, const Node& place) {
    const size_t colon = word.find(':');
    // Without a colon the chord lasts one step. A length that is no number becomes 0 and fails
    // below.
    const int length = colon == word.npos ? 1 : ParseInt(word.substr(colon + 1)).value_or(0);
    if (length < 1 || length > MaxNoteSteps)
        place.Fail(fmt::format("'{}' needs a whole number of steps", word));
    // A dot is a rest: `.:4` adds no note but still moves on four steps.
    if (word.substr(0, colon) != ".")
        for (const std::string& name : Split(word.substr(0, colon), '+'))
            score.notes.push_back({score.length, length, ReadKey(name, place)});
    score.length += length;
}

}

Score Score::Read(const Node& written) {
    Score score;
    int bars = 0;
    for (const std::string& bar : Split(written.Text(), '|')) {
        const int before = score.length;
        std::istringstream words(bar);
        for (std::string word; words >> word;) {
            if (word.find_first_not_of("Xxo.") == word.npos)
                ReadDrumBeats(score, word);
            else
                ReadChord(score, word, written);
        }
        // All earlier bars are equally long, so `before` must be this bar's steps times their
        // number: after two bars of 16, 16 * 2 = 32. The first bar passes with 0 on both sides, so
        // the message never divides by zero.
        if ((score.length - before) * bars != before)
            written.Fail(fmt::format("bar {} has {} steps, but the first has {}", bars + 1, score.length - before,
                                     before / bars));
        ++bars;
    }
    return score;
}

}
