// Feedback effects: shakes and punches take back what they moved, even
// with something else moving the target, and flashes fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "../input/ErrorLines.h"
#include "engine/anim/FeedbackPlayer.h"
#include "engine/anim/ScreenFlash.h"
#include "engine/core/FieldValueJson.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Runtime.h"

namespace {

using engine::FeedbackEffect;
using engine::Vec2;
using Kind = FeedbackEffect::Step::Kind;

// Moves its object along x every frame, as a camera follow would.
struct Drifter : engine::Component {
    // Distance per frame, not per second: update() adds it whole, without scaling by the frame
    // time, so after n frames the object has moved n * perFrame.
    float perFrame = 0.0f;
    void update() override { transform().setLocalPosition(transform().localPosition() + Vec2(perFrame, 0)); }
};

struct MoveCase {
    const char* name;
    Kind kind;
    // Units the target is moved along x each frame by something other than the effect; 0 leaves
    // the effect alone with it.
    float drift;
};

// Runs one effect on a camera that may also be drifting, and checks that whatever the effect added
// is gone once it ends. The cases differ in the kind of step and in the drift.
class TargetComesBack : public ::testing::TestWithParam<MoveCase> {
protected:
    // A shake is measured on the position and a punch on the scale, so the same test body serves
    // both kinds.
    Vec2 read(const engine::Transform& t) const {
        return GetParam().kind == Kind::Shake ? t.localPosition() : t.localScale();
    }
};

TEST_P(TargetComesBack, ToItsRestPose) {
    engine::Runtime runtime;
    engine::GameObject* camera = runtime.createObject("Main Camera");
    camera->transform().setLocalPosition({3, 4});
    camera->addComponent<Drifter>()->perFrame = GetParam().drift;
    auto* player = runtime.createObject("Feedback")->addComponent<engine::FeedbackPlayer>();
    FeedbackEffect::Step step;
    step.kind = GetParam().kind;
    step.target = camera;
    // Set along with target. The punch in the replay test leaves both unset and acts on the
    // player's own object.
    step.hasTarget = true;
    step.amount = 0.5f;
    step.duration = 0.3f;
    player->effects.push_back({"hit", {step}});

    // Taken before the effect starts, so it is the pose the target has to return to.
    const Vec2 rest = read(camera->transform());
    player->playEffect("hit");
    float biggest = 0.0f;
    int frames = 0;
    // 30 frames of 1/60 s make 0.5 s, well past the 0.3 s of the step, so the effect is over
    // before the checks below.
    for (; frames < 30; ++frames) {
        runtime.tick(1.0 / 60.0);
        // Where the target would be without the effect. The drift has already been applied in this
        // tick, hence frames + 1: at 0.05 a frame, x should be 3.05 after the first one. A punch
        // is read from the scale, which the drift does not touch.
        const Vec2 undisturbed =
            GetParam().kind == Kind::Shake ? rest + Vec2(GetParam().drift * float(frames + 1), 0) : rest;
        biggest = std::max(biggest, (read(camera->transform()) - undisturbed).magnitude());
    }
    EXPECT_GT(biggest, 0.1f) << "the effect showed";
    EXPECT_FALSE(player->isPlaying());
    // The loop leaves frames at 30, so a drift of 0.05 gives x = 3 + 1.5 = 4.5. A shake that put
    // back a saved position instead of taking back its own offset would end at 3 and fail here.
    const Vec2 expected = GetParam().kind == Kind::Shake ? rest + Vec2(GetParam().drift * float(frames), 0) : rest;
    EXPECT_NEAR(read(camera->transform()).x, expected.x, 1e-4f);
    EXPECT_NEAR(read(camera->transform()).y, expected.y, 1e-4f);
}

// The drifting case is a shake because the drift changes the position, the same value a shake
// changes.
INSTANTIATE_TEST_SUITE_P(Kinds, TargetComesBack,
                         ::testing::Values(MoveCase{"Shake", Kind::Shake, 0.0f},
                                           MoveCase{"ShakeWhileFollowing", Kind::Shake, 0.05f},
                                           MoveCase{"Punch", Kind::Punch, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FeedbackPlayer, ReplayStartsOverAndDisablingEndsIt) {
    engine::Runtime runtime;
    engine::GameObject* target = runtime.createObject("Fighter");
    auto* player = target->addComponent<engine::FeedbackPlayer>();
    FeedbackEffect::Step punch;
    punch.kind = Kind::Punch;
    punch.amount = 0.4f;
    punch.duration = 0.5f;
    player->effects.push_back({"hit", {punch}});
    float biggest = 0.0f;
    // 20 frames are about 0.33 s, shorter than the 0.5 s punch, so the effect is still running
    // when the player is disabled below.
    for (int i = 0; i < 20; ++i) {
        player->play();  // hit every frame
        runtime.tick(1.0 / 60.0);
        biggest = std::max(biggest, target->transform().localScale().x);
    }
    // One punch of 0.4 on a scale of 1 reaches at most 1.4. If a replay took the already punched
    // scale as its rest, the peaks would add up and pass that.
    EXPECT_LE(biggest, 1.4f + 1e-4f) << "replays do not stack";
    // No tick follows before the checks: disabling has to end the effect and give the scale back
    // at once.
    player->setEnabled(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(target->transform().localScale().x, 1.0f, 1e-5f);
}

TEST(FeedbackPlayer, FlashFadesOverItsDuration) {
    engine::Runtime runtime;
    // The flash is reached through static calls and not through the runtime, so one left by
    // another test would show up in the first check.
    engine::ScreenFlash::clear();
    auto* player = runtime.createObject("Feedback")->addComponent<engine::FeedbackPlayer>();
    FeedbackEffect::Step flash;
    flash.kind = Kind::Flash;
    flash.color = {1, 0, 0, 0.8f};
    flash.duration = 0.5f;
    flash.delay = 0.1f;
    player->effects.push_back({"hit", {flash}});
    player->play();
    EXPECT_EQ(engine::ScreenFlash::current().a, 0.0f) << "not before its delay";
    // 6 frames are the 0.1 s of delay, so the flash has just begun and shows its full alpha of
    // 0.8.
    for (int i = 0; i < 6; ++i) runtime.tick(1.0 / 60.0);
    EXPECT_NEAR(engine::ScreenFlash::current().a, 0.8f, 0.01f);
    EXPECT_EQ(engine::ScreenFlash::current().r, 1.0f);
    // 15 more frames are 0.25 s, half of the 0.5 s duration, which leaves half the alpha: 0.4.
    for (int i = 0; i < 15; ++i) runtime.tick(1.0 / 60.0);
    EXPECT_NEAR(engine::ScreenFlash::current().a, 0.4f, 0.02f);
    // 20 more frames are 0.33 s, more than the 0.25 s left, and the alpha has to be exactly 0 by
    // then.
    for (int i = 0; i < 20; ++i) runtime.tick(1.0 / 60.0);
    EXPECT_EQ(engine::ScreenFlash::current().a, 0.0f);
}

TEST(FeedbackPlayer, EffectsReadFromContent) {
    engine::Runtime runtime;
    engine::GameObject* camera = runtime.createObject("Main Camera");
    engine::LoadContext ctx;
    ctx.file = "Game.json";
    ctx.runtime = &runtime;
    std::vector<FeedbackEffect> effects;
    ASSERT_TRUE(engine::FieldCodec<std::vector<FeedbackEffect>>::read(effects, engine::fieldValueFromJson(nlohmann::json::parse(R"([
        {"name": "hit", "steps": [{"kind": "shake", "target": "/Main Camera", "amount": 0.2},
                                  {"kind": "sound", "clip": "hit", "volume": 0.5},
                                  {"kind": "punch"}]},
        {"name": "death", "steps": [{"kind": "flash", "color": "#ffffff80", "duration": 0.4}]}])")),
                                                                      ctx))
        << ctx.error;
    // The fixups have to run before the target is compared with the camera, and the error is
    // looked at again after them.
    ctx.runFixups();
    ASSERT_TRUE(ctx.error.empty()) << ctx.error;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].steps[0].target.get(), camera);
    EXPECT_FALSE(effects[0].steps[2].hasTarget);
    EXPECT_EQ(effects[0].steps[1].clip, "hit");
    // The alpha byte 80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(effects[1].steps[0].color.a, 0.5f, 0.01f);

    // An unknown kind, a sound without a clip, a negative duration and an effect without steps.
    // Each has to make the read return false and leave a message.
    for (const char* bad : {R"([{"steps": [{"kind": "wobble"}]}])", R"([{"steps": [{"kind": "sound"}]}])",
                            R"([{"steps": [{"kind": "shake", "duration": -1}]}])", R"([{"name": "x"}])"}) {
        // A new context for each text, so a message from the one before cannot pass for this
        // one's.
        engine::LoadContext failing;
        failing.file = "Game.json";
        EXPECT_FALSE(
            engine::FieldCodec<std::vector<FeedbackEffect>>::read(effects, engine::fieldValueFromJson(nlohmann::json::parse(bad)), failing))
            << bad;
        EXPECT_FALSE(failing.error.empty());
    }
}

TEST(FeedbackPlayer, UnknownEffectIsAnErrorLine) {
    sdtest::ErrorLines errors;
    engine::Runtime runtime;
    auto* player = runtime.createObject("Feedback")->addComponent<engine::FeedbackPlayer>();
    // The player has no effects at all, so any name is unknown. One line is logged and nothing
    // starts.
    player->playEffect("intro");
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
