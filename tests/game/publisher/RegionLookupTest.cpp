/*
 * Runs the city look-up of AreaAdMgr against a local TLS server shared by the suite, and checks
 * the log line it leaves and whether the region counts as restricted. A test usually scripts the
 * server first; start() then sets the publisher config and calls RequestAdress on a new manager,
 * and frames are ticked until a line appears. Because start() clears the log, what is read
 * afterwards belongs to that look-up. Besides the answers themselves, the tests cover the peer
 * check, host settings, timeouts and managers destroyed midway.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Time.h"
#include "game/publisher/AreaAdMgr.h"
#include "tests/game/publisher/PublisherTestSupport.h"
#include "tests/game/publisher/TlsTestServer.h"

using namespace pubtest;

namespace {

// Failure lines begin with this, while a success logs the bare city. Lines are compared by their
// beginning, so a case can leave out the changing tail of a message.
const std::string kFailure = "Failed to get city address: ";

class RegionLookUp : public PublisherTest {
protected:
    static void SetUpTestSuite() { server = std::make_unique<TlsTestServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    // A fatal failure here makes the test framework skip the test body, so no test talks to a
    // server that is not up.
    void SetUp() override { ASSERT_TRUE(server->ready()) << "the test server could not start"; }

    static publisher::PublisherConfig config(std::string host, double timeout = 3.0, bool trusted = true) {
        publisher::PublisherConfig c;
        c.regionHost = std::move(host);
        c.regionCaFile = trusted ? server->caFile().string() : "";
        c.regionTimeoutSeconds = timeout;
        return c;
    }
    static std::string local() { return "127.0.0.1:" + std::to_string(server->port()); }

    // A manager of its own that has started the look-up with these settings.
    AreaAdMgr* start(publisher::PublisherConfig c) {
        // Clearing comes before the request, since RequestAdress can write its error before it
        // returns, as it does for a bad host setting.
        log.clear();
        publisher::PublisherConfig::setCurrent(std::move(c));
        auto* mgr = rt.createObject("Holder")->addComponent<AreaAdMgr>();
        mgr->RequestAdress();
        return mgr;
    }

    // Runs frames until the look-up has written its line, 5 s at most.
    void waitForLine() {
        // The limit is in real time because the transfer is too; the short sleep leaves the server
        // time to work between ticks. Running out of time is no failure here, so callers check the
        // number of lines themselves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (log.lines().empty() && std::chrono::steady_clock::now() < deadline) {
            rt.tick(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    static std::unique_ptr<TlsTestServer> server;
};

std::unique_ptr<TlsTestServer> RegionLookUp::server;

// The city is pasted in as raw JSON text, without escaping. A case can therefore pass the two
// characters \n, which the parser turns into a line break and the log must show as \x0a.
std::string answer(const std::string& city) { return R"({"code":0,"data":{"city":")" + city + R"(","ip":"1.2.3.4"}})"; }

}  // namespace

TEST_F(RegionLookUp, AnswersDecideTheRestrictedRegion) {
    // 70,000 blanks exceed the limit of 65,536 bytes. JSON allows blanks before the object, so
    // only the size can make these answers fail, although they end with a listed city.
    const std::string big(70'000, ' ');
    const struct {
        const char* what;
        std::function<void()> arrange;
        bool restricted;
        std::string line;
    } cases[] = {
        {"listed city", [] { server->replyOk(answer("深圳市")); }, true, "深圳市"},
        {"city without its suffix", [] { server->replyOk(answer("深圳")); }, false, "深圳"},
        {"another listed city", [] { server->replyOk(answer("南京市")); }, true, "南京市"},
        {"unknown keys and wrong kinds are passed over",
         [] { server->replyOk(R"({"code":"x","extra":[1],"data":{"city":"成都市","server_time":"late"}})"); }, true,
         "成都市"},
        {"not JSON", [] { server->replyOk("<html>busy</html>"); }, false, kFailure + "the answer is not a JSON object"},
        {"no data", [] { server->replyOk(R"({"code":0})"); }, false, kFailure + "the answer has no \"data\""},
        {"error status",
         [] { server->reply("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"); },
         false, kFailure + "HTTP status 503"},
        {"oversized, length announced", [&] { server->replyOk(big + answer("深圳市")); }, false,
         kFailure + "answer larger than 65536 bytes"},
        {"oversized, no length", [&] { server->replyOk(big + answer("深圳市"), false); }, false,
         kFailure + "answer larger than 65536 bytes"},
        {"a city that would forge log lines", [] { server->replyOk(answer(R"(深圳\n[error] x\u001b[2J)")); }, false,
         R"(深圳\x0a[error] x\x1b[2J)"},
        {"dripped byte by byte",
         [] {
             // Content-Length counts bytes, and so does size(): the three characters of the city
             // are nine bytes in UTF-8, which makes the body 53 bytes long.
             const std::string body = answer("深圳市");
             server->replyDripping("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + body,
                                   std::chrono::milliseconds(2));
         },
         true, "深圳市"},
        {"a redirect is not followed",
         [] {
             // Following the redirect would lead to port 1 and a different error, so a line with
             // status 302 shows that the look-up stopped at the first answer.
             server->reply("HTTP/1.1 302 Found\r\nLocation: https://127.0.0.1:1/getIp\r\nContent-Length: 0\r\n"
                           "Connection: close\r\n\r\n");
         },
         false, kFailure + "HTTP status 302"},
        {"a truncated body",
         [] { server->reply("HTTP/1.1 200 OK\r\nContent-Length: 200\r\nConnection: close\r\n\r\n{\"code\":0,"); },
         false, kFailure + "transfer closed with"},
        {"an empty body", [] { server->replyOk(""); }, false, kFailure + "the answer is not a JSON object"},
        {"a 200 KB header",
         [] {
             // The body is a valid JSON object and its length is right, which leaves the header of
             // 200,000 bytes as the reason for the failure.
             server->reply("HTTP/1.1 200 OK\r\nX-Big: " + std::string(200'000, 'h') +
                           "\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
         },
         false, kFailure + "an answer header is larger than curl accepts (100 KB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        AreaAdMgr* mgr = start(config(local()));
        waitForLine();
        // Exactly one line is required: none means the wait ran out, two would mean that a look-up
        // reports more than its result.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.lines()[0].starts_with(c.line)) << log.lines()[0];
        EXPECT_EQ(mgr->是禁区, c.restricted);
        EXPECT_EQ(server->lastRequestLine(), "GET /getIp HTTP/1.1");
        // The manager goes before the next case starts, so that only one look-up at a time can
        // write to the log.
        rt.destroyImmediate(&mgr->gameObject());
    }
}

TEST_F(RegionLookUp, PeerIsChecked) {
    // The answer names a listed city, so a look-up that accepted the wrong peer would set the
    // restricted flag and fail the check below.
    server->replyOk(answer("深圳市"));
    const struct {
        const char* what;
        publisher::PublisherConfig config;
        const char* mentions;
    } cases[] = {
        {"certificate of no trusted authority", config(local(), 3.0, false), "certificate"},
        {"certificate for another host name", config("localhost:" + std::to_string(server->port())), "localhost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AreaAdMgr* mgr = start(c.config);
        waitForLine();
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(log.errors()[0].starts_with(kFailure)) << log.errors()[0];
        EXPECT_NE(log.errors()[0].find(c.mentions), std::string::npos) << log.errors()[0];
        EXPECT_FALSE(mgr->是禁区);
        rt.destroyImmediate(&mgr->gameObject());
    }
}

TEST_F(RegionLookUp, HostSettingMustBeAHostName) {
    for (const char* host : {"", "evil.example/x?y=", "https://ip.example", "a b"}) {
        AreaAdMgr* mgr = start(config(host));
        // No frame has run since start(), so the setting must be refused inside RequestAdress
        // itself, before anything is sent. A path, a scheme or a blank in the value is enough.
        ASSERT_EQ(log.errors().size(), 1u) << host;
        EXPECT_TRUE(log.errors()[0].starts_with(kFailure)) << log.errors()[0];
        rt.destroyImmediate(&mgr->gameObject());
    }
}

TEST_F(RegionLookUp, SilentServerTimesOutWhileFramesGoOn) {
    server->neverAnswer();
    AreaAdMgr* mgr = start(config(local(), 0.5));
    const uint64_t before = engine::Time::frameCount();
    // The 30 frames make 0.5 s of game time but run without pauses, so far less real time passes
    // than the 0.5 s timeout. A look-up that waited inside tick would have written its timeout
    // line by the check below.
    runFrames(30);
    EXPECT_EQ(engine::Time::frameCount(), before + 30);
    EXPECT_TRUE(log.lines().empty()) << "still waiting for the answer";
    waitForLine();
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.errors()[0].starts_with(kFailure + "Operation timed out")) << log.errors()[0];
    EXPECT_FALSE(mgr->是禁区);
}

TEST_F(RegionLookUp, AStalledHandshakeTimesOut) {
    server->stallHandshake();
    AreaAdMgr* mgr = start(config(local(), 0.5));
    waitForLine();
    ASSERT_EQ(log.errors().size(), 1u) << ::testing::PrintToString(log.lines());
    // The wording differs from the silent server's "Operation timed out": here the time runs out
    // while the connection is still being set up, before a request could be sent.
    EXPECT_TRUE(log.errors()[0].starts_with(kFailure + "Connection timed out after")) << log.errors()[0];
    EXPECT_FALSE(mgr->是禁区);
}

// Ending a request mid-handshake must not hold the frame that ends it.
TEST_F(RegionLookUp, ARequestEndedMidHandshakeLetsGoAtOnce) {
    server->stallHandshake();
    AreaAdMgr* mgr = start(config(local()));
    runFrames(3);
    const auto before = std::chrono::steady_clock::now();
    rt.destroyImmediate(&mgr->gameObject());
    // The request may take 3 s by default. A destructor that waited for the handshake to time out
    // would far exceed 200 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(RegionLookUp, ManagerDestroyedMidRequestEndsItQuietly) {
    server->neverAnswer();
    AreaAdMgr* mgr = start(config(local()));
    runFrames(3);
    rt.destroyImmediate(&mgr->gameObject());
    // The frames after the destruction give a request that was still alive the chance to write a
    // line; neither a city nor an error may appear.
    runFrames(3);
    EXPECT_TRUE(log.lines().empty());
}
