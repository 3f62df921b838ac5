#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The arena objects the duel bot `AI` recognises by their exact names, and
// the arena numbers (`level` of the match flow) where some of its moves
// apply. "kazık" is spelled with a dotless i; "Kaziks (5)" and "Kaziks(5)"
// are different names.
namespace AINames {

inline constexpr std::string_view VoyvodaClone = "voyvoda2(Clone)";
inline constexpr std::array<std::string_view, 3> voyvodas = {"voyvoda2(Clone)", "voyvoda2 (1)", "voyvoda2"};
inline constexpr std::array<std::string_view, 9> longStakes = {
    "Rope2 1 1(1)", "kazık (4)", "Kaziks (1)", "Kaziks (5)", "kazık (3)", "kazık (2)", "kazık (1)", "kazık", "kazık (6)"};
// The first seven of the long list.
inline constexpr std::span<const std::string_view> shortStakes() { return std::span(longStakes).first(7); }
inline constexpr std::array<std::string_view, 4> stakesAbove = {"kazık (4)", "kazık (3)", "kazık (2)", "kazık (1)"};
inline constexpr std::array<std::string_view, 4> sawsAbove = {"Saw (3)", "Saw (2)", "Saw (1)", "Saw"};
inline constexpr std::array<std::string_view, 5> stakesBelow = {"kazık (4)", "Kaziks (1)", "kazık (2)", "kazık (1)",
                                                                "Kaziks(5)"};
inline constexpr std::array<std::string_view, 5> fireFields = {"FireFieldRed (1)", "FireFieldRed (2)",
                                                               "FireFieldRed (3)", "FireFieldRed (4)", "FireFieldRed"};
inline constexpr std::array<std::string_view, 2> jumpers = {"Jumper", "Jumper(1)"};
inline constexpr std::string_view NewStake = "NewStake(Clone)";
inline constexpr std::string_view Rope = "Rope2 1 1";
inline constexpr std::string_view Kaziks = "Kaziks";
inline constexpr std::string_view Saw = "Saw";
inline constexpr std::string_view LeftWall = "left wall";
inline constexpr std::string_view Left = "Left";
inline constexpr std::string_view RightWall = "right wall";
inline constexpr std::string_view Right = "Right";

// Arena numbers: where the unarmed bot walks the other way round, and where
// the trap flight also steps away from the left or the right wall.
inline constexpr std::array<int, 5> detourArenas = {16, 19, 20, 23, 24};
inline constexpr std::array<int, 7> leftWallArenas = {3, 5, 11, 20, 21, 22, 23};
inline constexpr std::array<int, 4> rightWallArenas = {11, 21, 22, 23};

inline bool inList(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
inline bool isVoyvoda(std::string_view name) { return inList(voyvodas, name); }

// The lists and single names a name belongs to, one bit each: a name can be
// in several lists (a stake above is also a long stake).
enum Kind : uint32_t {
    kVoyvoda = 1u << 0,
    kVoyvodaClone = 1u << 1,
    kLongStake = 1u << 2,
    kShortStake = 1u << 3,
    kStakeAbove = 1u << 4,
    kSawAbove = 1u << 5,
    kStakeBelow = 1u << 6,
    kFireField = 1u << 7,
    kJumper = 1u << 8,
    kNewStake = 1u << 9,
    kRope = 1u << 10,
    kKaziks = 1u << 11,
    kSaw = 1u << 12,
    kLeftWall = 1u << 13,   // "left wall" or "Left"
    kRightWall = 1u << 14,  // "right wall" or "Right"
};

inline uint32_t kindsOf(std::string_view name) {
    uint32_t kinds = 0;
    const auto add = [&](bool in, Kind kind) {
        if (in) kinds |= kind;
    };
    add(isVoyvoda(name), kVoyvoda);
    add(name == VoyvodaClone, kVoyvodaClone);
    add(inList(longStakes, name), kLongStake);
    add(inList(shortStakes(), name), kShortStake);
    add(inList(stakesAbove, name), kStakeAbove);
    add(inList(sawsAbove, name), kSawAbove);
    add(inList(stakesBelow, name), kStakeBelow);
    add(inList(fireFields, name), kFireField);
    add(inList(jumpers, name), kJumper);
    add(name == NewStake, kNewStake);
    add(name == Rope, kRope);
    add(name == Kaziks, kKaziks);
    add(name == Saw, kSaw);
    add(name == LeftWall || name == Left, kLeftWall);
    add(name == RightWall || name == Right, kRightWall);
    return kinds;
}
inline bool inLevels(std::span<const int> levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace AINames
