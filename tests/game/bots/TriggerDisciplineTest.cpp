// The duel bot's trigger discipline: it waits a reaction time after the
// opponent comes into sight, then fires only while its gun's line of fire
// meets him, never at a wall in between or past him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ProjectSettings.h"
#include "game/bots/TriggerDiscipline.h"
#include "tests/game/bots/BotWorld.h"

using engine::Vec2;

namespace {

constexpr float kTriggerFrame = 1.0f / 60.0f;
constexpr int kReactionFrames = 9;  // the first frame at or past the reaction time, counted from 1

struct Frames {
    int count;
    bool inSight;
    bool meets;
};

// Which frames fire, over the frames in order.
std::vector<bool> firing(const std::vector<Frames>& script) {
    TriggerDiscipline discipline;
    std::vector<bool> fired;
    for (const Frames& f : script) {
        for (int i = 0; i < f.count; ++i) fired.push_back(discipline.fire(f.inSight, f.meets, kTriggerFrame));
    }
    return fired;
}

int firstShot(const std::vector<bool>& fired) {
    for (size_t i = 0; i < fired.size(); ++i) {
        if (fired[i]) return int(i) + 1;
    }
    return 0;
}

}  // namespace

TEST(TriggerDiscipline, WaitsAReactionTimeInSightThenFiresWhileTheGunMeetsTheOpponent) {
    struct Case {
        const char* name;
        std::vector<Frames> script;
        int firstShot;  // frame counted from 1; 0 = none
    };
    const Case cases[] = {
        {"in sight, gun on him", {{30, true, true}}, kReactionFrames},
        {"in sight, gun off him", {{30, true, false}}, 0},
        {"gun swings onto him after the reaction", {{20, true, false}, {5, true, true}}, 21},
        {"sight lost starts the reaction again", {{6, true, true}, {1, false, false}, {20, true, true}},
         7 + kReactionFrames},
    };
    for (const Case& c : cases) EXPECT_EQ(firstShot(firing(c.script)), c.firstShot) << c.name;
}

TEST(TriggerDiscipline, TheLineOfFireMeetsTheOpponentOnlyWhenNothingIsInBetween) {
    bots_test::BotWorld w;
    ASSERT_TRUE(w.projectLoaded);
    engine::GameObject* opponent = w.fighter("Player1", {-6.0f, 0.0f});
    engine::GameObject* bystander = w.fighter("Player2", {6.0f, 0.0f}, "Player2");
    ASSERT_TRUE(opponent && bystander);
    // Across the line from the muzzle to his head only.
    w.box("Wall", {-2.0f, 2.35f}, {0.4f, 0.3f});
    w.run(0.1);
    const engine::LayerMask sight{
        engine::ProjectSettings::current().maskOf({"Default", "Ground", "Wall", "Player", "Player2"})};
    struct Case {
        const char* name;
        Vec2 pointing;
        bool meets;
    };
    const Vec2 muzzle{2.0f, 2.0f};
    const Case cases[] = {
        {"at his torso", Vec2{-6.0f, 1.9f} - muzzle, true},
        {"at his feet", Vec2{-6.0f, 0.3f} - muzzle, true},
        {"at the ground before him", Vec2{-3.0f, -0.5f} - muzzle, false},
        {"over his head", Vec2{-6.0f, 4.0f} - muzzle, false},
        {"at another fighter", Vec2{6.0f, 1.9f} - muzzle, false},
        {"at his head behind the wall", Vec2{-6.0f, 2.72f} - muzzle, false},
        {"nowhere", Vec2{}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TriggerDiscipline::meets(muzzle, c.pointing, *opponent, sight), c.meets) << c.name;
    }
}
