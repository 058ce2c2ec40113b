/*
 * Turns the text of a score into a Score, line by line, and throws at the first fault. A line
 * loses its comment and is split into words; its first word picks a setting, and any other word is
 * taken as a voice's name, whose notes readPart adds to the latest section. Order therefore
 * matters: voices come before the lines they play, and sections before the form that names them.
 * The lengths of the parts are compared once all lines are read.
 */
#include "music/Score.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "kit/Pitch.h"

namespace vorlan::bake {

namespace {

// The transparent std::less<> lets a string_view be looked up without building a string.
const std::set<std::string, std::less<>> TBL_DRUMS{"kick", "snare", "hat",   "open",  "clap",
                                                   "tom",  "low",   "crash", "shaker"};

// Made anew for each line of the score, so that a fault found anywhere below carries the right
// line number. It keeps a view of the file name, which must outlive it.
class Reader {
public:
    Reader(std::string_view fileName, int line) : fileName_(fileName), line_(line) {}

    // Being noreturn, it lets callers go on as if the checked condition held, such as reading a
    // key right after testing it.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(std::string(fileName_) + ":" + std::to_string(line_) + ": " + what);
    }

    // Reads a decimal or a fraction, calling itself for both sides of the first slash: "3/4" gives
    // 0.75, and "1/2/4" gives 1 / (2/4) = 2. The whole text must be used up, so "4x" and an empty
    // text both fail.
    double number(std::string_view text, std::string_view what) const {
        double value = 0;
        auto slash = text.find('/');
        if (slash != std::string_view::npos) {
            double below = number(text.substr(slash + 1), what);
            if (below == 0) fail(std::string(what) + " '" + std::string(text) + "' divides by zero");
            return number(text.substr(0, slash), what) / below;
        }
        auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (fault != std::errc() || end != text.data() + text.size())
            fail(std::string(what) + " '" + std::string(text) + "' is not a number");
        return value;
    }

private:
    std::string_view fileName_;
    int line_;
};

/// A comment runs from a "#" that starts a word to the end of the line; the "#" of a sharp is no comment.
std::string withoutComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

// A stream drops trailing zeros, so a message says 3.5 beats where std::to_string would say
// 3.500000.
std::string text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

/// A voice's line within a section: "lead [x2] [@-3] | D4:1 F4 A4:2 | ... |".
void readPart(const Reader& reader, const Score& score, ScoreSection& section, const std::vector<std::string>& line) {
    const std::string& voice = line[0];
    bool drums = false;
    bool known = false;
    for (const auto& v : score.voices)
        if (v.name == voice) known = true, drums = v.instrument == "kit";
    if (!known) reader.fail("'" + voice + "' is not a voice; declare it first with: voice " + voice + " INSTRUMENT");
    int repeat = 1;
    double gain = 0;
    struct Bars {
        std::vector<ScoreNote> notes;
        int count;
    };
    std::vector<Bars> bars;
    std::vector<ScoreNote> bar;
    double beat = 0;
    // The length carries over to later notes and rests, across bar lines too, until a new one is
    // given: in "D4:1 F4 A4:2" F4 lasts 1 beat. Each line starts again at 1.
    double length = 1;
    bool open = false;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const std::string& word = line[i];
        // Repeat and level are read only before the first '|'; after it, such words are taken as
        // notes. A fractional count is cut down, so x2.7 plays twice and x0.5 fails.
        if (!open && word.size() > 1 && word[0] == 'x') {
            repeat = int(reader.number(word.substr(1), "repeat count"));
            if (repeat < 1) reader.fail("'" + word + "' plays the line no times; write x1 or more, or leave it out");
            continue;
        }
        if (!open && word.size() > 1 && word[0] == '@') {
            gain = reader.number(word.substr(1), "level");
            continue;
        }
        if (word == "|") {
            // The first '|' merely opens the line; each later one closes the bar before it and
            // opens the next.
            if (open) {
                // A note may be held over bar lines; the lines then fall where whole bars end.
                double whole = std::round(beat / score.meter);
                // The tolerance forgives the rounding of lengths such as 1/3. In a meter of 4, a
                // total of 8 beats counts as two bars, 6 beats fail, and so does an empty bar,
                // which rounds to 0.
                if (whole < 1 || std::abs(beat - whole * score.meter) > 1e-6)
                    reader.fail("bar " + std::to_string(bars.size() + 1) + " of " + voice + " holds " + text(beat) +
                                " beats, not " + std::to_string(score.meter) + " or a whole number of bars");
                bars.push_back({std::move(bar), int(whole)});
                bar.clear();
                beat = 0;
            }
            open = true;
            continue;
        }
        if (!open) reader.fail("'" + word + "' stands before the first '|'");
        std::string_view token = word;
        // The accent is the last character of the word, so it comes off before the length is read:
        // "D4:1/2!" is a D4 of half a beat, 4 dB louder.
        bool accent = !token.empty() && token.back() == '!';
        if (accent) token.remove_suffix(1);
        auto colon = token.find(':');
        if (colon != std::string_view::npos) {
            length = reader.number(token.substr(colon + 1), "length");
            if (length <= 0) reader.fail("length of '" + word + "' must be above 0");
            token = token.substr(0, colon);
        }
        ScoreNote note{.beat = beat, .beats = length, .gain = gain + (accent ? 4.0 : 0.0)};
        // A rest adds no note but still moves the beat on, and a length written on it holds for
        // the notes that follow.
        if (token == ".") {
            beat += length;
            continue;
        }
        if (drums) {
            if (!TBL_DRUMS.contains(token))
                reader.fail("'" + std::string(token) +
                            "' is not a drum; use kick, snare, hat, open, clap, tom, low, crash or shaker");
            note.drum = token;
        } else {
            // The bound includes the end of the token so that "D4+" still yields an empty name
            // after the plus and is refused, instead of passing as a plain D4.
            for (std::size_t start = 0; start <= token.size();) {
                auto plus = token.find('+', start);
                auto name = token.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
                auto key = noteNumber(name);
                if (!key)
                    reader.fail("'" + std::string(name) +
                                "' is not a note; write it as D4, Bb3 or F#5, or . for a rest");
                note.keys.push_back(*key);
                if (plus == std::string_view::npos) break;
                start = plus + 1;
            }
        }
        bar.push_back(std::move(note));
        beat += length;
    }
    // Testing the beat as well catches an unclosed bar that holds nothing but rests.
    if (!bar.empty() || beat > 0) reader.fail("the last bar of " + voice + " is not closed with '|'");
    // A voice may have several lines in one section. Both references point at what earlier lines
    // left, so the new bars are appended after them.
    auto& part = section.parts[voice];
    int& already = section.lengths[voice];
    for (int r = 0; r < repeat; ++r)
        for (const auto& group : bars) {
            // Taken by value, because the next repeat needs the group's notes unshifted. With 2
            // bars already there and a meter of 4, a note at beat 1.5 lands on 9.5.
            for (ScoreNote note : group.notes) {
                note.beat += double(already) * score.meter;
                part.push_back(std::move(note));
            }
            already += group.count;
        }
    if (bars.empty()) reader.fail("the line of " + voice + " holds no bar");
    section.bars = std::max(section.bars, already);
}

}  // namespace

// The reference points into sections and holds only until that vector changes. A form read by
// parseScore names existing sections, so the throw is for other names.
const ScoreSection& Score::section(std::string_view name) const {
    for (const auto& s : sections)
        if (s.name == name) return s;
    throw std::out_of_range("no section " + std::string(name));
}

// A section counts as often as the form names it: 8 bars played twice add 16.
int Score::bars() const {
    int total = 0;
    for (const auto& name : form) total += section(name).bars;
    return total;
}

Score parseScore(std::string_view text, std::string_view fileName) {
    Score score;
    std::istringstream in{std::string(text)};
    std::string raw;
    // Points into score.sections, which may move its elements as it grows, so it is set again
    // after every push_back.
    ScoreSection* section = nullptr;
    for (int number = 1; std::getline(in, raw); ++number) {
        Reader reader(fileName, number);
        auto line = words(withoutComment(raw));
        if (line.empty()) continue;
        const std::string& head = line[0];
        auto value = [&](std::size_t i, std::string_view what) {
            if (i >= line.size()) reader.fail(head + " needs its " + std::string(what));
            return reader.number(line[i], what);
        };
        if (head == "tempo") {
            score.tempo = value(1, "beats per minute");
            if (score.tempo <= 0) reader.fail("tempo must be above 0");
        } else if (head == "meter") {
            // Checked after the cut to a whole number, so 0.5 becomes 0 and fails. readPart
            // divides by the meter in force at its line, so the setting belongs above the notes.
            score.meter = int(value(1, "beats per bar"));
            if (score.meter <= 0) reader.fail("meter must be above 0");
        } else if (head == "room") {
            score.roomSize = value(1, "size");
            score.roomDecay = value(2, "decay");
        } else if (head == "top") {
            score.top = value(1, "highest frequency");
        } else if (head == "voice") {
            if (line.size() < 3)
                reader.fail("write a voice as: voice NAME INSTRUMENT [gain DB] [pan -1..1] [room 0..1]");
            for (const auto& known : score.voices)
                if (known.name == line[1]) reader.fail("voice " + line[1] + " is declared twice");
            ScoreVoice voice{.name = line[1], .instrument = line[2]};
            // Settings come in pairs of name and number. The number is read first, so a name with
            // nothing after it is reported as lacking its value.
            for (std::size_t i = 3; i < line.size(); i += 2) {
                double v = value(i + 1, line[i]);
                if (line[i] == "gain")
                    voice.gain = v;
                else if (line[i] == "pan")
                    voice.pan = v;
                else if (line[i] == "room")
                    voice.room = v;
                else
                    reader.fail("'" + line[i] + "' is not a setting of a voice; use gain, pan or room");
            }
            score.voices.push_back(std::move(voice));
        } else if (head == "section") {
            if (line.size() != 2) reader.fail("write a section as: section NAME");
            for (const auto& s : score.sections)
                if (s.name == line[1]) reader.fail("section " + line[1] + " is written twice");
            score.sections.push_back({.name = line[1]});
            section = &score.sections.back();
        } else if (head == "form") {
            // Further form lines add to the order already given, and a name may recur.
            if (line.size() < 2) reader.fail("form needs the names of the sections in the order they play");
            for (std::size_t i = 1; i < line.size(); ++i) {
                bool found = false;
                for (const auto& s : score.sections) found = found || s.name == line[i];
                if (!found) reader.fail("form names '" + line[i] + "', which is no section above");
                score.form.push_back(line[i]);
            }
        } else {
            if (!section) reader.fail("'" + head + "' is no setting; notes belong under a section");
            readPart(reader, score, *section, line);
        }
    }
    // Only voices with a line in the section are compared; one that is left out is simply silent
    // there.
    for (const auto& s : score.sections)
        for (const auto& [voice, bars] : s.lengths)
            if (bars != s.bars)
                throw std::runtime_error(std::string(fileName) + ": section " + s.name + ": " + voice + " plays " +
                                         std::to_string(bars) + " bars where the longest part plays " +
                                         std::to_string(s.bars) + "; fill it with rests");
    if (score.form.empty()) throw std::runtime_error(std::string(fileName) + ": no form says which sections to play");
    return score;
}

}  // namespace vorlan::bake
