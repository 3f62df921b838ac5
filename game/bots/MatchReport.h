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
        int winner = 0;
        std::array<int, 2> rounds{};
    };

    explicit MatchReport(std::array<std::string, 2> sides) : sides_(std::move(sides)) {}

    void addRound(const Round& round);
    void addMatch(int winner);
    // A round that never ended (the run stopped or stalled in it).
    void setUnfinished(float seconds) { unfinishedSeconds_ = seconds; }

    const std::vector<Round>& rounds() const { return rounds_; }
    const std::vector<Match>& matches() const { return matches_; }
    const std::string& side(int index) const { return sides_[size_t(index)]; }
    int roundsWon(int side) const;
    // The report as printed at the end of the run.
    std::string text() const;

private:
    std::array<int, 2> roundsSinceLastMatch() const;

    std::array<std::string, 2> sides_;
    std::vector<Round> rounds_;
    std::vector<Match> matches_;
    float unfinishedSeconds_ = -1.0f;
};
