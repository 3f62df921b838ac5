/*
 * Collects rounds and matches in two lists and turns them into a readable table or a plain record
 * that can be read back. Rounds carry no match number: which match they belong to follows from
 * their order and from the counts stored with each match. A round must therefore be added before
 * the match it decides.
 */
#include "game/bots/MatchReport.h"

#include <cstdio>
#include <sstream>

namespace {

// A piece longer than 255 characters is cut off. Strings have to be passed as C strings, since the
// arguments go straight to snprintf.
template <class... Args>
void appendf(std::string& out, const char* format, Args... args) {
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    out += line;
}

}  // namespace

void MatchReport::addRound(const Round& round) { rounds_.push_back(round); }

void MatchReport::addMatch(int winner) { matches_.push_back({winner, roundsSinceLastMatch(), 0.0f}); }

// A winner of -1 marks a match given up; text tests for it before using the winner as an index.
void MatchReport::abandonMatch(float stalledSeconds) { matches_.push_back({-1, roundsSinceLastMatch(), stalledSeconds}); }

// Skips as many rounds as the earlier matches account for. After one match of 3-1 and six rounds
// in all, counted is 4, so the rounds at index 4 and 5 are tallied.
std::array<int, 2> MatchReport::roundsSinceLastMatch() const {
    size_t counted = 0;
    for (const Match& m : matches_) counted += size_t(m.rounds[0] + m.rounds[1]);
    std::array<int, 2> won{};
    for (size_t i = counted; i < rounds_.size(); ++i) ++won[size_t(rounds_[i].winner)];
    return won;
}

int MatchReport::roundsWon(int side) const {
    int n = 0;
    for (const Round& r : rounds_) n += r.winner == side;
    return n;
}

std::string MatchReport::text() const {
    std::string out;
    size_t won = 0;
    // Matches given up are listed below but not counted as won.
    for (const Match& m : matches_) won += m.winner >= 0;
    appendf(out, "match report: %zu rounds, %zu matches won\n", rounds_.size(), won);
    appendf(out, "round  winner     length   %s shots/hits   %s shots/hits\n", sides_[0].c_str(), sides_[1].c_str());
    std::array<int, 2> shots{}, hits{};
    for (size_t i = 0; i < rounds_.size(); ++i) {
        const Round& r = rounds_[i];
        appendf(out, "%5zu  %-9s %6.1f s   %5d/%-5d   %5d/%-5d\n", i + 1, sides_[size_t(r.winner)].c_str(),
                double(r.seconds), r.shots[0], r.hits[0], r.shots[1], r.hits[1]);
        for (size_t s = 0; s < 2; ++s) {
            shots[s] += r.shots[s];
            hits[s] += r.hits[s];
        }
    }
    for (size_t i = 0; i < matches_.size(); ++i) {
        const Match& m = matches_[i];
        if (m.winner < 0) {
            appendf(out, "match %zu: given up at %d-%d, a round stalled for %.0f s\n", i + 1, m.rounds[0], m.rounds[1],
                    double(m.stalledSeconds));
            continue;
        }
        // The winner's count comes first: for winner 1 with rounds 2 and 3 the line says 3-2.
        appendf(out, "match %zu: %s wins %d-%d\n", i + 1, sides_[size_t(m.winner)].c_str(), m.rounds[size_t(m.winner)],
                m.rounds[size_t(1 - m.winner)]);
    }
    for (int s = 0; s < 2; ++s)
        appendf(out, "%s: %d rounds won, %d shots, %d hits\n", sides_[size_t(s)].c_str(), roundsWon(s), shots[size_t(s)],
                hits[size_t(s)]);
    return out;
}

// Nine significant digits are enough for a float to read back exactly. The side names must hold no
// spaces, because fromRecord splits them at blanks.
std::string MatchReport::record() const {
    std::string out = "sides " + sides_[0] + " " + sides_[1] + "\n";
    for (const Round& r : rounds_)
        appendf(out, "round %d %.9g %d %d %d %d\n", r.winner, double(r.seconds), r.shots[0], r.hits[0], r.shots[1],
                r.hits[1]);
    for (const Match& m : matches_)
        appendf(out, "match %d %d %d %.9g\n", m.winner, m.rounds[0], m.rounds[1], double(m.stalledSeconds));
    return out;
}

// Adds to what out already holds, and on false leaves in it the lines read before the bad one. An
// empty line or an unknown first word is refused.
bool MatchReport::fromRecord(const std::string& record, MatchReport& out) {
    std::istringstream lines(record);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "sides") {
            in >> out.sides_[0] >> out.sides_[1];
        } else if (kind == "round") {
            Round r;
            in >> r.winner >> r.seconds >> r.shots[0] >> r.hits[0] >> r.shots[1] >> r.hits[1];
            // The winner later serves as an index into two-element arrays.
            if (r.winner != 0 && r.winner != 1) return false;
            out.rounds_.push_back(r);
        } else if (kind == "match") {
            Match m;
            in >> m.winner >> m.rounds[0] >> m.rounds[1] >> m.stalledSeconds;
            out.matches_.push_back(m);
        } else {
            return false;
        }
        // Catches lines with too few values or with text where a number belongs.
        if (in.fail()) return false;
    }
    return true;
}

// This report keeps its own side names; those of the other are not compared.
void MatchReport::append(const MatchReport& other) {
    rounds_.insert(rounds_.end(), other.rounds_.begin(), other.rounds_.end());
    matches_.insert(matches_.end(), other.matches_.begin(), other.matches_.end());
}
