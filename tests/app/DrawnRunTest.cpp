// What only shows (particles, paint) takes nothing from the game's draws:
// a run that draws its frames and one that draws none play the same match,
// and only the drawn one makes paint.
#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {

using DrawnRun = StickduelTest;

// The match as the event stream tells it, without the log lines (the first
// names the data folder).
std::vector<nlohmann::json> play(const std::vector<nlohmann::json>& events) {
    std::vector<nlohmann::json> out;
    for (const auto& e : events) {
        if (e["type"] != "log") out.push_back(e);
    }
    return out;
}

int splats(const nlohmann::json& dump) {
    int n = 0;
    for (const auto& o : dump["objects"]) n += std::string(o["path"]).starts_with("Splats/Splat");
    return n;
}

}  // namespace

TEST_F(DrawnRun, DrawingTheFramesOrNotPlaysTheSameMatch) {
    const std::string match = "--autoplay --rounds 1 --seed 11 --frames 500 --events '";
    const nlohmann::json undrawn = runAndDump(match + (data / "undrawn.jsonl").string() + "'");
    const nlohmann::json drawn = runAndDump(match + (data / "drawn.jsonl").string() + "' --screenshot '" +
                                            (data / "shot.png").string() + "' --at 500");
    const auto undrawnPlay = play(readEvents(data / "undrawn.jsonl"));
    ASSERT_GT(std::count_if(undrawnPlay.begin(), undrawnPlay.end(), [](const auto& e) { return e["type"] == "damage"; }),
              0)
        << "no hit to paint by frame 500";
    EXPECT_EQ(undrawnPlay, play(readEvents(data / "drawn.jsonl")));
    EXPECT_EQ(undrawn["time"], drawn["time"]);
    EXPECT_GT(splats(drawn), 0);
    EXPECT_EQ(splats(undrawn), 0);
}
