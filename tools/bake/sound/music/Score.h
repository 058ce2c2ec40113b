#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan::bake {

/// One note, chord or drum stroke of a score, placed in beats from the start of its section.
struct ScoreNote {
    double beat = 0;
    double beats = 1;
    std::vector<int> keys;  // note numbers; empty for a drum stroke
    std::string drum;       // the stroke's name, for the drum kit
    double gain = 0;        // dB beside the voice's own level
};

/// A player of the band: a name that the sections use, the instrument it plays, and where it sits.
struct ScoreVoice {
    std::string name;
    std::string instrument;
    double gain = 0;    // dB
    double pan = 0;     // -1 left to 1 right
    double room = 0.3;  // how much of it goes to the room
};

struct ScoreSection {
    std::string name;
    int bars = 0;
    std::map<std::string, std::vector<ScoreNote>> parts;  // by voice name
    std::map<std::string, int> lengths;                   // bars of each voice's part
};

/// A piece of music as written in resources/music: tempo, band, sections and the order they play in. It is
/// read once for a bake and handed to the performer.
struct Score {
    double tempo = 120;
    int meter = 4;
    double roomSize = 0.7;
    double roomDecay = 0.6;
    double top = 0;  // Hz above which the piece holds nothing; 0 for no limit
    std::vector<ScoreVoice> voices;
    std::vector<ScoreSection> sections;
    std::vector<std::string> form;

    const ScoreSection& section(std::string_view name) const;
    int bars() const;
    double seconds() const { return bars() * meter * 60.0 / tempo; }
};

/// Reads a score; a fault throws one line that names the file, the line and what to write instead.
Score parseScore(std::string_view text, std::string_view fileName);

}  // namespace vorlan::bake
