#pragma once

#include "engine/content/Node.h"

namespace bake {

/// A line of music, read from the notation that art/README.md gives. Times are in steps.
struct Score {
    struct Note {
        int start = 0;
        int length = 0;

        /// Semitones above the A at 440 Hz.
        int key = 0;
        float strength = 1;
    };

    std::vector<Note> notes;
    int length = 0;

    /// Fails on a word that is no note, and on a bar that is not as long as the first.
    static Score Read(const engine::Node& written);
};

}
