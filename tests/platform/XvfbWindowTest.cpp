/*
 * Tests a real window on an X server started for the test. SetUp starts Xvfb, points DISPLAY at
 * it, opens a window and finds its X id; the tests then run xdotool against that display and read
 * what reached the game through the window's poll. The helper until joins the two sides: it polls
 * and draws frames until the event a test waits for has come. TearDown closes the window and then
 * the server. Without Xvfb and xdotool on the PATH the tests are skipped.
 */
#include "CloseRequest.h"
#include "engine/display/Canvas.h"
#include "platform/images/Image.h"
#include "platform/window/OpenWindow.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace vorlan::test {

namespace {

constexpr const char* TITLE = "Vorlan under test";
/// An uncommon size, by which the test knows its own server from any other on the machine.
constexpr const char* SCREEN = "808x606x24";
// What xdotool getdisplaygeometry prints for SCREEN, line end included; the two have to change
// together.
constexpr const char* SCREEN_GEOMETRY = "808 606\n";

bool onPath(const std::string& program) {
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

/// What a command prints, or nothing when it fails.
std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        // A failed command may have printed something already, and callers take empty text as
        // failure. For a pipeline the status is that of its last command.
        if (pclose(pipe) != 0) text.clear();
    }
    return text;
}

/// A real window on a private X server of its own, worked from outside by xdotool.
class XvfbWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp here; gtest still runs TearDown, which then finds an empty
        // window_ and server_ at 0.
        if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
        // Servers started at the same moment by other tests may race for a display; each makes sure it is its own.
        bool started = false;
        for (int attempt = 0; attempt < 3 && !started; ++attempt) started = startServer();
        ASSERT_TRUE(started) << "Xvfb did not start";

        window_ = openWindow({.size = {480, 320}, .title = TITLE});
        frame();
        // --sync waits for the window to appear and timeout ends that wait after 10 seconds. The
        // status comes from head, so a timeout shows as empty text, which the next line checks.
        id_ = output(std::string("timeout 10 xdotool search --sync --name '^") + TITLE + "$' | head -1");
        ASSERT_FALSE(id_.empty()) << "xdotool cannot find the window";
        id_.erase(id_.find_last_not_of('\n') + 1);
        xdotool("windowfocus --sync " + id_);
        // Throws away the events of opening and focusing, so that they are not taken for a test's
        // own.
        drain();
    }

    void TearDown() override {
        // The window goes while its server still runs: Xlib by default ends a process that loses
        // its server.
        window_.reset();
        stopServer();
    }

    /// Starts a server of its own, and says whether the display it names is that server's.
    bool startServer() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return false;
        const std::string writeEnd = std::to_string(pipeEnds[1]);
        // With -displayfd the server picks a free display and writes its number to the pipe, whose
        // write end it inherits under the same descriptor number.
        const char* arguments[] = {"Xvfb",      "-displayfd", writeEnd.c_str(), "-screen", "0", SCREEN,
                                   "-nolisten", "tcp",        nullptr};
        const bool spawned =
            posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0;
        // The parent's copy must go, or a server that dies early would never bring the end of the
        // pipe and the poll would last its full 10 seconds.
        close(pipeEnds[1]);
        pollfd ready{pipeEnds[0], POLLIN, 0};
        char number[16] = {};
        // Reading one byte less than the buffer holds keeps a zero at the end for atoi. The digit
        // check turns away an answer that is no number.
        const bool named = spawned && poll(&ready, 1, 10000) == 1 && read(pipeEnds[0], number, sizeof number - 1) > 0 &&
                           number[0] >= '0' && number[0] <= '9';
        close(pipeEnds[0]);
        if (named) {
            // Display 5 becomes ":5". Both openWindow and the xdotool processes take the display
            // from here.
            setenv("DISPLAY", (":" + std::to_string(std::atoi(number))).c_str(), 1);
            // A different size means that some other server answered, so this one is stopped and
            // the attempt fails.
            if (output("xdotool getdisplaygeometry") == SCREEN_GEOMETRY) return true;
        }
        stopServer();
        return false;
    }

    void stopServer() {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        // Waiting for the process collects it and makes sure it is gone before another server
        // starts.
        waitpid(server_, nullptr, 0);
        // Makes a second call harmless: startServer may have stopped the server before TearDown
        // does.
        server_ = 0;
    }

    void frame() {
        window_->canvas().begin({0.1, 0.2, 0.3, 1});
        window_->canvas().end();
    }

    // ASSERT needs a function that returns nothing, and it leaves this helper alone: a test
    // carries on after a failed command.
    static void xdotool(const std::string& arguments) { ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0); }

    void drain() {
        std::vector<InputEvent> ignored;
        for (int i = 0; i < 10; ++i) {
            window_->poll(ignored);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// The events up to the first that `wanted` accepts, drawing frames meanwhile; all of them when none does.
    std::vector<InputEvent> until(const std::function<bool(const InputEvent&)>& wanted,
                                  std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        std::vector<InputEvent> events;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            // Counts on poll appending: the scan starts at the events just added, so no event is
            // offered to wanted twice.
            const std::size_t seen = events.size();
            window_->poll(events);
            for (std::size_t i = seen; i < events.size(); ++i)
                if (wanted(events[i])) return events;
            frame();
            window_->waitForFrame(100);
        }
        return events;
    }

    static std::function<bool(const InputEvent&)> system(SystemInput kind) {
        return [kind](const InputEvent& event) {
            const auto* input = std::get_if<SystemInput>(&event);
            return input && *input == kind;
        };
    }

    pid_t server_ = 0;
    std::unique_ptr<Window> window_;
    std::string id_;
};

TEST_F(XvfbWindow, AClickArrivesAsFingerZeroWhereItWasMade) {
    xdotool("mousemove --window " + id_ + " 120 80 click 1");
    const auto events = until([](const InputEvent& event) {
        const auto* pointer = std::get_if<PointerInput>(&event);
        return pointer && pointer->phase == TouchPhase::ENDED;
    });
    std::vector<TouchPhase> phases;
    for (const auto& event : events) {
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            phases.push_back(pointer->phase);
            EXPECT_EQ(pointer->id, 0);
            EXPECT_NEAR(pointer->position.x, 120, 1);
            EXPECT_NEAR(pointer->position.y, 80, 1);
        }
    }
    // The whole list is compared, so a click is a start and an end, with nothing for the mouse
    // move before it.
    EXPECT_EQ(phases, (std::vector{TouchPhase::BEGAN, TouchPhase::ENDED}));
}

TEST_F(XvfbWindow, EscapeIsTheBackKey) {
    xdotool("key Escape");
    const auto events = until([](const InputEvent& event) {
        const auto* key = std::get_if<KeyInput>(&event);
        return key && !key->isDown;
    });
    std::vector<std::pair<std::string, bool>> keys;
    for (const auto& event : events)
        if (const auto* key = std::get_if<KeyInput>(&event)) keys.emplace_back(key->name, key->isDown);
    EXPECT_EQ(keys, (std::vector<std::pair<std::string, bool>>{{"back", true}, {"back", false}}));
}

TEST_F(XvfbWindow, LosingTheFocusOrBeingMinimisedSuspendsAndComingBackResumes) {
    // Depth 0 matches the root window alone; giving it the focus takes it from the game's window.
    const std::string root = output("xdotool search --maxdepth 0 --name '' | head -1");
    ASSERT_FALSE(root.empty());
    xdotool("windowfocus " + root);
    EXPECT_FALSE(until(system(SystemInput::SUSPEND)).empty()) << "focus lost";
    xdotool("windowfocus " + id_);
    const auto resumed = until(system(SystemInput::RESUME));
    ASSERT_FALSE(resumed.empty());
    // until returns what it gathered even when nothing matched, so the last event is tested again.
    EXPECT_TRUE(system(SystemInput::RESUME)(resumed.back())) << "focus regained";

    // Leaves the button down, so that a touch is still open when the window goes away.
    xdotool("mousemove --window " + id_ + " 50 50 mousedown 1");
    until([](const InputEvent& event) { return std::holds_alternative<PointerInput>(event); });
    xdotool("windowunmap --sync " + id_);
    const auto suspended = until(system(SystemInput::SUSPEND));
    ASSERT_FALSE(suspended.empty());
    EXPECT_TRUE(system(SystemInput::SUSPEND)(suspended.back())) << "minimised";
    // Looks at the event directly before the last, so nothing may come between the cancel and
    // SUSPEND.
    const auto* cancelled = std::get_if<PointerInput>(&suspended[suspended.size() - 2]);
    ASSERT_TRUE(cancelled) << "the finger that was down is cancelled first";
    EXPECT_EQ(cancelled->phase, TouchPhase::CANCELLED);
    xdotool("windowmap --sync " + id_);
    xdotool("windowfocus --sync " + id_);
    EXPECT_TRUE(system(SystemInput::RESUME)(until(system(SystemInput::RESUME)).back())) << "shown again";
}

TEST_F(XvfbWindow, NamesTheKeysTheGameKnowsAndPassesTypedText) {
    struct Case {
        const char* key;
        const char* name;
    };
    for (auto [key, name] : {Case{"Return", "enter"},
                             {"KP_Enter", "enter"},
                             {"BackSpace", "backspace"},
                             {"ctrl+v", "paste"},
                             {"XF86AudioRaiseVolume", "volumeUp"},
                             {"XF86AudioLowerVolume", "volumeDown"}}) {
        xdotool(std::string("key ") + key);
        std::vector<std::string> names;
        for (const auto& event : until([](const InputEvent& event) {
                 const auto* input = std::get_if<KeyInput>(&event);
                 return input && !input->isDown;
             })) {
            if (const auto* input = std::get_if<KeyInput>(&event)) names.push_back(input->name);
        }
        // Down and up each give the name once. For ctrl+v the list has no entry for the press of
        // Ctrl, which is not passed on by itself.
        EXPECT_EQ(names, (std::vector<std::string>{name, name})) << key;
    }
    xdotool("key a shift+b");
    std::string typed;
    for (const auto& event : until([&](const InputEvent& event) {
             const auto* input = std::get_if<TextInput>(&event);
             return input && input->text == "B";
         })) {
        if (const auto* input = std::get_if<TextInput>(&event)) typed += input->text;
        EXPECT_FALSE(std::holds_alternative<KeyInput>(event)) << "letters are text, not keys";
    }
    EXPECT_EQ(typed, "aB");
}

TEST_F(XvfbWindow, AfterAResizeTheFrameIsScaledBetweenBarsAndPointersFollowIt) {
    xdotool("windowsize --sync " + id_ + " 960 320");
    until([](const InputEvent&) { return false; }, std::chrono::milliseconds(300));  // lets the new size arrive
    // 480 x 320 fits 960 x 320 unscaled, with a bar of 240 on each side.
    xdotool("mousemove --window " + id_ + " 360 80 click 1");
    const auto events = until([](const InputEvent& event) { return std::holds_alternative<PointerInput>(event); });
    ASSERT_FALSE(events.empty());
    const auto* pointer = std::get_if<PointerInput>(&events.back());
    ASSERT_TRUE(pointer);
    // 360 less the bar of 240 is 120, and the scale of 1 leaves 80 as it is.
    EXPECT_NEAR(pointer->position.x, 120, 1);
    EXPECT_NEAR(pointer->position.y, 80, 1);
    EXPECT_EQ(window_->canvas().width(), 480) << "the visible area stays as it was at launch";
}

TEST_F(XvfbWindow, ReadsBackTheFrameWhetherItWentStraightOnScreenOrBetweenBars) {
    Canvas& canvas = window_->canvas();
    constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    const TextureRef blank = canvas.createTexture(1, 1, white);
    const auto quad = [](double left, Color color, const Texture* texture) {
        return DrawQuad{.corners = {{{left, 10}, {left + 40, 10}, {left + 40, 50}, {left, 50}}},
                        .fill = texture ? Fill::TEXTURE : Fill::SOLID,
                        .texture = texture,
                        .color = color};
    };
    // At its own size the window is drawn on directly; scaled between bars it shows a picture drawn off screen.
    for (const std::string size : {"", "960 320"}) {
        if (!size.empty()) {
            xdotool("windowsize --sync " + id_ + " " + size);
            until([](const InputEvent&) { return false; }, std::chrono::milliseconds(300));
        }
        canvas.begin({0, 0, 1, 1});
        canvas.draw(quad(10, {1, 0, 0, 1}, nullptr));
        // A white texel times green is green, so this quad shows that the colour tints a texture.
        canvas.draw(quad(60, {0, 1, 0, 1}, blank.get()));
        canvas.end();
        // The points lie inside the red quad (10 to 50), inside the green one (60 to 100) and on
        // the blue ground.
        EXPECT_EQ(canvas.pixel(30, 30), (std::array<std::uint8_t, 4>{255, 0, 0, 255})) << "window " << size;
        EXPECT_EQ(canvas.pixel(80, 30), (std::array<std::uint8_t, 4>{0, 255, 0, 255})) << "window " << size;
        EXPECT_EQ(canvas.pixel(200, 200), (std::array<std::uint8_t, 4>{0, 0, 255, 255})) << "window " << size;
        test::TempDir folder;
        ASSERT_TRUE(canvas.capture(folder.path() / "frame.png")) << "window " << size;
        const auto picture = readImage(folder.path() / "frame.png");
        ASSERT_TRUE(picture);
        // The captured file must hold the same picture: in one 480 wide, pixel (30, 30) starts at
        // byte (30 * 480 + 30) * 4 = 57720, red first and blue two bytes on.
        const std::size_t red = (std::size_t(30) * std::size_t(picture->width) + 30) * 4;
        EXPECT_EQ(picture->rgba[red], 255) << "window " << size;
        EXPECT_EQ(picture->rgba[red + 2], 0) << "window " << size;
    }
}

TEST_F(XvfbWindow, WaitingForInputTakesNoTime) {
    std::thread typist([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        std::system("xdotool key Return");
    });
    const auto start = std::chrono::steady_clock::now();
    rusage before{};
    // Counts the processor time of this thread alone, so the typist's work stays out; a wait that
    // spun would use hundreds of milliseconds.
    getrusage(RUSAGE_THREAD, &before);
    window_->waitForInput();
    rusage after{};
    getrusage(RUSAGE_THREAD, &after);
    const auto waited = std::chrono::steady_clock::now() - start;
    typist.join();
    const auto cpu = std::chrono::seconds(after.ru_utime.tv_sec - before.ru_utime.tv_sec) +
                     std::chrono::microseconds(after.ru_utime.tv_usec - before.ru_utime.tv_usec) +
                     std::chrono::seconds(after.ru_stime.tv_sec - before.ru_stime.tv_sec) +
                     std::chrono::microseconds(after.ru_stime.tv_usec - before.ru_stime.tv_usec);
    // The key is sent after 400 ms, so a wait of under 300 means that something else ended it.
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_LT(cpu, std::chrono::milliseconds(40));
    std::vector<InputEvent> events;
    window_->poll(events);
    ASSERT_FALSE(events.empty());
    const auto* key = std::get_if<KeyInput>(&events.front());
    ASSERT_TRUE(key) << "what ended the wait is handed on";
    EXPECT_EQ(key->name, "enter");
}

TEST_F(XvfbWindow, FullScreenDrawsTheWholeScreen) {
    window_.reset();
    window_ = openWindow({.fullscreen = true, .title = TITLE});
    // Not the window's own 3:2 size but at least the whole screen: the server may still name its first mode as the
    // desktop's while it starts.
    const int width = window_->canvas().width();
    const int height = window_->canvas().height();
    EXPECT_GE(width, 808);
    EXPECT_GE(height, 606);
    // 808 / 606 is 4 / 3, so a larger mode must still have the shape of the screen.
    EXPECT_NEAR(double(width) / height, 4.0 / 3.0, 0.01);
}

TEST_F(XvfbWindow, DrawsALargeWindowSmallerWhenThereIsNoGraphicsCard) {
    window_.reset();
    window_ = openWindow({.size = {1920, 1080}, .title = TITLE});
    const int width = window_->canvas().width();
    const int height = window_->canvas().height();
    EXPECT_NEAR(double(width) / height, 16.0 / 9.0, 0.01);
    // Either the full width of 1920 or at most 1,024,000 pixels, as against 2,073,600 at full
    // size; which one depends on the machine's graphics.
    EXPECT_TRUE(width == 1920 || width * height <= 1280 * 800) << width << "x" << height;
}

TEST_F(XvfbWindow, ClosingTheWindowAsksTheGameToClose) {
    ASSERT_TRUE(askToClose(std::stoul(id_)));
    const auto events = until(system(SystemInput::CLOSE));
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(system(SystemInput::CLOSE)(events.back()));
    std::vector<InputEvent> after;
    window_->poll(after);
    EXPECT_FALSE(std::any_of(after.begin(), after.end(), system(SystemInput::CLOSE))) << "only once";
}

}  // namespace

}  // namespace vorlan::test
