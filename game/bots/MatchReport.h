#pragma once
#include <array>
#include <string>
#include <vector>

// What an autoplay run saw: every round's winner, length, shots and hits
// per side, and the matches those rounds made. Side 0 is player one,
// side 1 its opponent.
class MatchReport {
public:
    struct Round {
        int winner = 0;
        float seconds = 0.0f;
        std::array<int, 2> shots{};
        std::array<int, 2> hits{};
    };
    struct Match {
        int winner = 0;  // -1: given up after a round that never ended
        std::array<int, 2> rounds{};
        float stalledSeconds = 0.0f;
    };

    explicit MatchReport(std::array<std::string, 2> sides) : sides_(std::move(sides)) {}

    void addRound(const Round& round);
    void addMatch(int winner);
    // The match was left for the menu after a round stalled that long.
    void abandonMatch(float stalledSeconds);

    const std::vector<Round>& rounds() const { return rounds_; }
    const std::vector<Match>& matches() const { return matches_; }
    const std::string& side(int index) const { return sides_[size_t(index)]; }
    int roundsWon(int side) const;
    // The report as printed at the end of the run.
    std::string text() const;

    // One line per side pair, round and match, for passing a report
    // between processes; fromRecord reads it back (false on a bad line).
    std::string record() const;
    static bool fromRecord(const std::string& record, MatchReport& out);
    // Adds another run's rounds and matches after these (the sides are
    // this report's).
    void append(const MatchReport& other);

private:
    std::array<int, 2> roundsSinceLastMatch() const;

    std::array<std::string, 2> sides_;
    std::vector<Round> rounds_;
    std::vector<Match> matches_;
};
