/*
 * Gives classroom tests a fixture that opens a lesson page from a list of commands and can put a
 * real stream behind it. The commands travel in the page's URL, so a test states its whole script
 * before the page loads and afterwards reads back the events the page received. A test that needs
 * video calls startStream first, then builds the play command's payload with streamPayload, which
 * takes its port from the running server.
 */
#pragma once
// Classroom pages of the sandbox (/live/lesson?…) in a shown navigation stack with the live
// extension installed, the page's commands named by its query, and nginx-rtmp fed by ffmpeg
// when a test asks for a stream.

#include <string>

#include "live-engine/testing/LivePeerProcesses.h"
#include "live/bridge/OnlineLiveBridge.h"
#include "live/bridge/OnlineLiveState.h"
#include "live/classroom/OnlineWebViewController.h"
#include "live/video/LiveVideoView.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "routing/tests/WebPageTest.h"

// What a query value keeps unescaped.
inline const NSCharacterSet& kQueryValueCharacters() {
    // Characters such as &, = and the quotes and braces of JSON are outside the set and get
    // escaped, which keeps a payload within its own query field.
    static const NSCharacterSet set =
        NSCharacterSet::characterSetWithCharactersInString("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~");
    return set;
}

class LiveClassroomTest : public WebPageTest {
protected:
    void SetUp() override {
        WebPageTest::SetUp();
        OnlineLiveBridge::install();
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without its
        // routes; TearDown still runs.
        ASSERT_GT(server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/routes/live.json"), 0);
    }
    void TearDown() override {
        // The publisher stops before the server it pushes to. Both stops also run for tests that
        // never started a stream.
        publisher.stop();
        nginx.stop();
        WebPageTest::TearDown();
    }

    // The query of a classroom that sends these commands once loaded, each with its payload.
    static std::string lessonQuery(const std::vector<std::pair<std::string, Json>>& commands) {
        // A command "playAV" with {"a":1} gives /live/lesson?cmds=playAV&playAV=%7B%22a%22%3A1%7D.
        // Names go in unescaped, so they must hold no query characters or commas.
        std::string names, fields;
        for (auto& [name, payload] : commands) {
            names += (names.empty() ? "" : ",") + name;
            fields += "&" + name + "=" +
                      NSString_stringByAddingPercentEncodingWithAllowedCharacters(payload.dump(), kQueryValueCharacters());
        }
        return "/live/lesson?cmds=" + names + fields;
    }
    Ref<OnlineWebViewController> openClassroom(const std::vector<std::pair<std::string, Json>>& commands,
                                               const std::string& host = "") {
        auto page = make<OnlineWebViewController>();
        open((host.empty() ? server.baseURL() : host) + lessonQuery(commands), page);
        return page;
    }
    static Ref<OnlineLiveBridge> bridgeOf(const Ref<BaseWebViewController>& page) {
        return OnlineLiveBridge::existingForPage(page.get());
    }
    // The page's events of a type as the page received them.
    Json eventsOf(const Ref<BaseWebViewController>& page, const std::string& type) { return receivedOf(page, type); }

    // nginx with ffmpeg publishing a test pattern with AAC sound as "lesson".
    bool startStream(double seconds = 30) {
        // A writable array, because mkdtemp replaces the X's in place.
        char templ[] = "/tmp/live-classroom-XXXXXX";
        dir = mkdtemp(templ);
        // ffmpeg may start only once the server accepts connections, or its first connect would be
        // refused.
        if (!nginx.start(dir + "/nginx") || !runUntil([&] { return nginx.accepting(); }, 10)) return false;
        const std::string t = std::to_string(seconds);
        // With -re the pattern is sent at playing speed instead of all at once. A keyframe every
        // 25 frames at 25 frames a second lets a player that joins late start within about a
        // second.
        return publisher.start({"ffmpeg",
                                "-v",
                                "error",
                                "-re",
                                "-f",
                                "lavfi",
                                "-i",
                                "testsrc=size=320x240:rate=25:duration=" + t,
                                "-f",
                                "lavfi",
                                "-i",
                                "sine=frequency=440:sample_rate=44100:duration=" + t,
                                "-c:v",
                                "libx264",
                                "-preset",
                                "ultrafast",
                                "-tune",
                                "zerolatency",
                                "-g",
                                "25",
                                "-pix_fmt",
                                "yuv420p",
                                "-c:a",
                                "aac",
                                "-ac",
                                "2",
                                "-f",
                                "flv",
                                nginx.url("lesson")},
                               dir + "/publisher.log");
    }
    // Passing null for audioOnly leaves the key out, while the default sends 0. No linkType is
    // set, so the play URL becomes an rtmp one.
    Json streamPayload(const std::string& name, Json audioOnly = 0) const {
        Json p = {{"playIp", "127.0.0.1"}, {"playPort", nginx.port()}, {"streamName", name}};
        if (!audioOnly.is_null()) p["audioOnly"] = audioOnly;
        return p;
    }

    // Members are destroyed in reverse order, so the publisher goes before the server here too.
    NginxRtmpServer nginx;
    ChildProcess publisher;
    std::string dir;
};
