/*
 * Opens an SDL window with an OpenGL ES 2 context, shows the canvas in it and turns SDL's events
 * into the game's input. The canvas gets its size once, in the constructor; show and toCanvas read
 * the surface's current size each time, so a resized window changes the scaling and not the
 * canvas. Input reaches the game through poll, which first hands over what waitForInput has
 * gathered. The held mouse button, the fingers and the focus are remembered between events, so
 * that losing the focus can cancel whatever is still pressed.
 */
#include "platform/window/SdlWindow.h"

#include <epoxy/gl.h>

#include "platform/gl/Letterbox.h"
#include "platform/images/Image.h"
#include "platform/sanitizer/LibraryLeaks.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace vorlan {

namespace {

// The play area is filled and cropped across these shapes; a screen outside them gets bars from the start.
constexpr double NARROWEST_ASPECT = 4.0 / 3.0;
constexpr double WIDEST_ASPECT = 20.0 / 9.0;
constexpr int FIRST_FINGER = 1;  ///< Id 0 is the mouse's.
/// Without a graphics card a frame larger than this cannot hold 60 frames a second; in a window it is drawn smaller
/// and scaled up on the way to the screen. Off screen every frame has the pixels that were asked for.
constexpr double SOFTWARE_FRAME_PIXELS = 1280.0 * 800.0;

struct FrameSize {
    int width;
    int height;
};

// The largest part of the surface whose shape lies within the limits. 2400 x 1000 is too wide and
// gives 2222 x 1000; 1000 x 1000 is too narrow and gives 1000 x 750. The height must not be zero;
// the constructor sees to that.
FrameSize visibleArea(int width, int height) {
    const double aspect = std::clamp(double(width) / height, NARROWEST_ASPECT, WIDEST_ASPECT);
    if (double(width) / height > aspect) return {int(height * aspect + 0.5), height};
    return {width, int(width / aspect + 0.5)};
}

// Needs a current GL context, so it can be asked only after SDL_GL_MakeCurrent.
bool drawsInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
           name.find("Software") != std::string::npos;
}

// Shrinks both sides by the same factor: 1920 x 1080 has 2073600 pixels, so the factor is about
// 0.703 and the frame 1349 x 758. Rounding down keeps it within the limit.
FrameSize affordable(FrameSize frame) {
    const double pixels = double(frame.width) * frame.height;
    if (pixels <= SOFTWARE_FRAME_PIXELS || !drawsInSoftware()) return frame;
    const double scale = std::sqrt(SOFTWARE_FRAME_PIXELS / pixels);
    return {int(frame.width * scale), int(frame.height * scale)};
}

std::string sdlError() {
    return SDL_GetError();
}

void setIcon(SDL_Window* window, const std::filesystem::path& png, std::optional<Image> image) {
    if (!image) throw std::runtime_error(png.string() + ": cannot read the icon; reinstall the game");
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it; as a parameter taken by value, it does.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                                              image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : headless_(options.headless) {
    // The icon is read while the window opens.
    std::future<std::optional<Image>> icon;
    // If the constructor throws before the icon is fetched, the future's destructor waits for the
    // reading to end.
    if (!options.iconPng.empty()) icon = std::async(std::launch::async, readImage, options.iconPng);
    // A headless window before this one in the same program must not make this one headless too.
    if (headless_)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Fingers arrive as fingers; a copy as mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A fullscreen game stays on the screen when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The tap that brings the game back is a tap in the game, as it is on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("cannot open a window, there is no display (" + sdlError() +
                                 "); start the game on a desktop, or set DISPLAY to a running X server");
    }

    // The attributes must be set before the window is created, because they decide which pixel
    // format it gets.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options.size.width), std::max(1, options.size.height), flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // One test covers both failures, since without a window no context is made.
    if (!context_) {
        // The message is taken before the clean-up, whose SDL calls could replace it.
        const std::string why = sdlError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no OpenGL ES 2 for the window (" + why +
                                 "); install Mesa's drivers (libgles2, libegl1, libgl1-mesa-dri) or a GPU driver");
    }
    SDL_GL_MakeCurrent(window_, context_);
    keepLibrariesForLeakReports();
    SDL_GL_SetSwapInterval(1);

    try {
        if (icon.valid()) setIcon(window_, options.iconPng, icon.get());
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        // Off screen the requested size counts, whatever the surface reports; it also stands in
        // when the surface has no size.
        if (headless_ || width <= 0 || height <= 0) {
            width = std::max(1, options.size.width);
            height = std::max(1, options.size.height);
        }
        const FrameSize visible = visibleArea(width, height);
        const FrameSize frame = headless_ ? visible : affordable(visible);
        // Compares the live surface with the fixed frame at each call, so the answer can change
        // when the window is resized.
        const auto isOnScreen = [this, frame] {
            int surfaceWidth = 0;
            int surfaceHeight = 0;
            SDL_GL_GetDrawableSize(window_, &surfaceWidth, &surfaceHeight);
            return !headless_ && surfaceWidth == frame.width && surfaceHeight == frame.height;
        };
        canvas_ = std::make_unique<GlCanvas>(
            frame.width, frame.height, [this] { show(); }, isOnScreen);
    } catch (...) {
        // The destructor does not run when the constructor throws, so context, window and
        // subsystem are released here in the same order as there.
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

SdlWindow::~SdlWindow() {
    // The canvas must go while the context it was made in still exists.
    canvas_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::show() {
    if (headless_) return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    canvas_->present(width, height);
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::poll(std::vector<InputEvent>& events) {
    // Events gathered while waiting are older than those still in SDL's queue, so they go first.
    events.insert(events.end(), std::make_move_iterator(waited_.begin()), std::make_move_iterator(waited_.end()));
    waited_.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, events);
}

// Blocks until some event yields input for the game; a mouse moving with no button held, for
// example, does not end the wait. It returns at once when gathered input has not been polled yet,
// and also when SDL reports an error.
void SdlWindow::waitForInput() {
    SDL_Event event;
    while (waited_.empty() && SDL_WaitEvent(&event)) translate(event, waited_);
}

void SdlWindow::waitForFrame(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    // A rate of zero or less counts as 1, which avoids a division by zero.
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / std::max(1, framesPerSecond);
    const auto now = Clock::now();
    // After a stall the rate starts afresh instead of racing to catch up.
    if (nextFrame_ < now - period) nextFrame_ = now;
    std::this_thread::sleep_until(nextFrame_);
    // The next deadline is reckoned from the last one and not from the time of waking, so small
    // oversleeps do not add up. At 60 frames a second, being 10 ms late is caught up; being 50 ms
    // late resets the rate above.
    nextFrame_ += period;
}

// Goes from window points to surface pixels, then to canvas pixels. In a 960 x 640 window with a
// 1920 x 1280 surface, the point (480, 320) is surface pixel (960, 640), from which the letterbox
// offset is taken before scaling. Points on the bars are not clamped and land outside the canvas.
Point SdlWindow::toCanvas(double windowX, double windowY) const {
    int windowWidth = 0;
    int windowHeight = 0;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window_, &surfaceWidth, &surfaceHeight);
    if (headless_ || windowWidth <= 0 || windowHeight <= 0 || surfaceWidth <= 0 || surfaceHeight <= 0)
        return {windowX, windowY};
    const Letterbox box = Letterbox::fit(canvas_->width(), canvas_->height(), surfaceWidth, surfaceHeight);
    const double x = windowX * surfaceWidth / windowWidth;
    const double y = windowY * surfaceHeight / windowHeight;
    return {(x - box.x) * canvas_->width() / box.width, (y - box.y) * canvas_->height() / box.height};
}

void SdlWindow::translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
    case SDL_QUIT:
        // SDL reports the closing of the last window both as a window event and as a quit; the
        // shared flag lets a single CLOSE through.
        if (!std::exchange(closed_, true)) events.emplace_back(SystemInput::CLOSE);
        break;
    case SDL_APP_LOWMEMORY: events.emplace_back(SystemInput::MEMORY_WARNING); break;
    case SDL_WINDOWEVENT: translateWindow(event.window, events); break;
    case SDL_MOUSEBUTTONDOWN:
        // While mouse_ holds a position the button counts as pressed; a second press is ignored
        // until it is released or cancelled.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID || mouse_) break;
        mouse_ = toCanvas(event.button.x, event.button.y);
        events.emplace_back(PointerInput{0, TouchPhase::BEGAN, *mouse_});
        break;
    case SDL_MOUSEMOTION:
        if (!mouse_ || event.motion.which == SDL_TOUCH_MOUSEID) break;
        mouse_ = toCanvas(event.motion.x, event.motion.y);
        events.emplace_back(PointerInput{0, TouchPhase::MOVED, *mouse_});
        break;
    case SDL_MOUSEBUTTONUP:
        // A release whose press was cancelled in setActive finds mouse_ empty and is dropped.
        if (event.button.button != SDL_BUTTON_LEFT || !mouse_) break;
        events.emplace_back(PointerInput{0, TouchPhase::ENDED, toCanvas(event.button.x, event.button.y)});
        mouse_.reset();
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: translateFinger(event.tfinger, events); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: translateKey(event.key, events); break;
    case SDL_TEXTINPUT: events.emplace_back(TextInput{event.text.text}); break;
    // The flag tells text still being composed from text that is final.
    case SDL_TEXTEDITING: events.emplace_back(TextInput{event.edit.text, true}); break;
    default: break;
    }
}

// Focus and visibility arrive separately, so each case changes one of them and passes the other on
// as it was.
void SdlWindow::translateWindow(const SDL_WindowEvent& event, std::vector<InputEvent>& events) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false, shown_, events); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true, shown_, events); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setActive(focused_, false, events); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: setActive(focused_, true, events); break;
    case SDL_WINDOWEVENT_CLOSE:
        if (!std::exchange(closed_, true)) events.emplace_back(SystemInput::CLOSE);
        break;
    default: break;
    }
}

void SdlWindow::setActive(bool focused, bool shown, std::vector<InputEvent>& events) {
    const bool wasActive = focused_ && shown_;
    focused_ = focused;
    shown_ = shown;
    const bool active = focused_ && shown_;
    // Only a change of the two together counts: when focus loss is followed by minimizing, the
    // first sends SUSPEND and the second nothing.
    if (active == wasActive) return;
    if (!active) {
        // Presses are cancelled before SUSPEND goes out and then forgotten, so the game is not
        // left with a finger that never lifts.
        if (mouse_) events.emplace_back(PointerInput{0, TouchPhase::CANCELLED, *mouse_});
        for (const Finger& finger : fingers_)
            events.emplace_back(PointerInput{finger.id, TouchPhase::CANCELLED, finger.position});
        mouse_.reset();
        fingers_.clear();
    }
    events.emplace_back(active ? SystemInput::RESUME : SystemInput::SUSPEND);
}

void SdlWindow::translateFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& events) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // SDL gives finger positions as fractions of the window, so they are scaled to window points
    // first.
    const Point position = toCanvas(event.x * windowWidth, event.y * windowHeight);
    auto held = std::find_if(fingers_.begin(), fingers_.end(),
                             [&](const Finger& finger) { return finger.device == event.fingerId; });
    if (event.type == SDL_FINGERDOWN) {
        if (held != fingers_.end()) return;
        int id = FIRST_FINGER;
        // Takes the lowest free id: with 1 and 3 held, the next finger becomes 2. An id stays with
        // its finger until it lifts or is cancelled.
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& finger) { return finger.id == id; }))
            ++id;
        fingers_.push_back({event.fingerId, id, position});
        events.emplace_back(PointerInput{id, TouchPhase::BEGAN, position});
        return;
    }
    // Movement or lifting of a finger that was cancelled, or never seen going down, is dropped.
    if (held == fingers_.end()) return;
    held->position = position;
    if (event.type == SDL_FINGERMOTION) {
        events.emplace_back(PointerInput{held->id, TouchPhase::MOVED, position});
        return;
    }
    events.emplace_back(PointerInput{held->id, TouchPhase::ENDED, position});
    // Erased last, because the event above still reads the id through this iterator.
    fingers_.erase(held);
}

void SdlWindow::translateKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& events) {
    const bool isDown = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.keysym.sym;
    const char* name = nullptr;
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: name = "back"; break;
    case SDLK_VOLUMEUP: name = "volumeUp"; break;
    case SDLK_VOLUMEDOWN: name = "volumeDown"; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: name = "enter"; break;
    case SDLK_BACKSPACE: name = "backspace"; break;
    case SDLK_v:
        // Ctrl may be let go first; the key that went down as paste comes up as paste.
        if (isDown ? (event.keysym.mod & KMOD_CTRL) != 0 : pasteHeld_) name = "paste";
        // Comes after the name is chosen, since the release has to read the flag before it is
        // cleared. Repeats leave it alone.
        if (!event.repeat) pasteHeld_ = isDown && name;
        break;
    default: break;
    }
    if (!name) return;
    // Only deleting repeats while the key is held; a held back key leaves one screen, not five.
    if (event.repeat && key != SDLK_BACKSPACE) return;
    events.emplace_back(KeyInput{name, isDown});
    // The paste key goes out first and the clipboard's text follows as ordinary text input;
    // repeats have already been turned away, so holding the keys pastes once.
    if (key == SDLK_v && isDown && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        events.emplace_back(TextInput{text ? text : ""});
        // SDL hands the clipboard's text over to the caller, who must release it with SDL_free.
        SDL_free(text);
    }
}

std::unique_ptr<Window> openWindow(const WindowOptions& options) {
    return std::make_unique<SdlWindow>(options);
}

}  // namespace vorlan
