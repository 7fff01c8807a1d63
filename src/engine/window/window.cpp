/*
 * Keeps one SDL window in step with the running game's `Screen` and `Input`. The constructor
 * starts SDL, sets the OpenGL attributes and opens the window, while the context waits for the
 * first PrepareToDraw, which must come before Present. Each Exchange follows the game's wishes,
 * writes the real size back to `Screen`, and then drains the event queue, whose mouse and finger
 * positions are scaled by that size. SDL measures windows and the mouse in points from the top
 * left; the game gets pixels from the bottom left.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/window/pads.h"
#include "engine/window/screen.h"

namespace mirelo {
namespace {

const Vec2i kSmallestSize{640, 360};
const Vec2i kSmallestOffered{960, 540};

[[noreturn]] void Fail(const char* what) {
    // The error text is read before SDL_Quit. Quitting here matters because a constructor that
    // throws never reaches ~Window.
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

void StartSdl(Window::Kind kind) {
    // Override priority beats the environment, and also the plain x11 hint below.
    if (kind == Window::Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this folder Wayland cannot work, and would say so on a line of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Fingers are handled as such; otherwise SDL would send each touch a second time as a mouse
    // event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Buttons are named by where they sit, not by what is printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, kind == Window::Kind::Offscreen ? "1" : "0");
    // On a display, the end of the desktop session (or Ctrl+C) closes the game as its close button does, which lets
    // the game keep what was played; a script's window is only ever killed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Window::Kind::Offscreen ? "1" : "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) Fail("there is no display to open a window on");
    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver asked for by a hint or the environment is let through, even one that shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("there is no display to open a window on");
    }
}

std::vector<Resolution> OfferedResolutions(int display) {
    // These two come first, and both the stable sort and unique keep the first of equal sizes, so
    // a display's 1280 x 720 at 144 hertz is dropped for the one at 60. They also keep the list
    // from being empty, which FollowWishes relies on.
    std::vector<Resolution> offered{{960, 540, 60}, {1280, 720, 60}};
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, index, &mode) == 0 && mode.w >= kSmallestOffered.x &&
            mode.h >= kSmallestOffered.y)
            offered.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    const auto size = [](const Resolution& resolution) { return std::pair(resolution.width, resolution.height); };
    std::ranges::stable_sort(offered, {}, size);
    offered.erase(std::ranges::unique(offered, {}, size).begin(), offered.end());
    return offered;
}

const char* MouseControl(int button) {
    return button == SDL_BUTTON_LEFT ? "mouse:left" : button == SDL_BUTTON_RIGHT ? "mouse:right" : "mouse:middle";
}

SDL_Window* OpenWindow(Vec2i size) {
    SDL_Window* window = SDL_CreateWindow("Mirelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window with OpenGL ES 3.1");
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    return window;
}

}  // namespace

Window::Window(Kind kind, Vec2i size) {
    StartSdl(kind);
    // SDL reads these when it makes the window and the context, so they must be set before
    // OpenWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = OpenWindow(size);
    pads = std::make_unique<Pads>();
}

Window::~Window() {
    // Closing pads needs SDL running, and as a member they would otherwise go only after SDL_Quit.
    pads.reset();
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::PrepareToDraw() {
    if (!context) context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(fmt::format("this machine has no OpenGL ES 3.1 ({})", SDL_GetError()));
}

void Window::Present() {
    const int wanted = Use<Screen>().verticalSync ? 1 : 0;
    // Starting at -1, `swapInterval` differs from both wishes, so the first picture sets it; later
    // only a change does.
    if (std::exchange(swapInterval, wanted) != wanted) SDL_GL_SetSwapInterval(wanted);
    SDL_GL_SwapWindow(window);
}

void Window::Resize(Vec2i size) {
    size = glm::max(size, kSmallestSize);
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") return SDL_SetWindowSize(window, size.x, size.y);

    // An offscreen window's picture keeps its first size, so another window takes its place.
    SDL_Window* old = std::exchange(window, OpenWindow(size));
    // The one context moves over before the old window goes, so what has been uploaded to it is
    // kept.
    if (context) SDL_GL_MakeCurrent(window, context);
    SDL_DestroyWindow(old);
}

void Window::Exchange() {
    const bool newGame = Runtime::Current().clock.frame == 0;
    Screen& screen = Use<Screen>();
    // Ahead of FollowWishes, which takes its upper bound from this list.
    if (newGame) screen.resolutions = OfferedResolutions(SDL_GetWindowDisplayIndex(window));
    FollowWishes(screen);
    Describe(screen);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    pads->Exchange(Use<Input>());
}

void Window::FollowWishes(Screen& screen) {
    if (const auto wish = std::exchange(screen.wish, std::nullopt)) {
        SDL_SetWindowFullscreen(window, wish->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        const Resolution& largest = screen.resolutions.back();
        // With 1920 x 1080 offered last, a wish for 2560 x 1440 is cut to that; Resize raises what
        // is too small.
        Resize({std::min(wish->resolution.width, largest.width), std::min(wish->resolution.height, largest.height)});
    }
    // Another window in front has the pointer to itself.
    const CursorMode mode = screen.focused ? Use<Input>().GetCursorMode() : CursorMode::Free;
    const CursorMode before = std::exchange(cursorMode, mode);
    if (before == mode) return;
    // Let go after turning the view, the pointer would come back where the turns took it, often at the screen's edge:
    // it comes back in the middle, and sets off nothing there.
    const bool letGo = before == CursorMode::Locked && screen.focused;
    if (letGo) CentrePointer();
    SDL_SetRelativeMouseMode(mode == CursorMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, mode == CursorMode::Confined ? SDL_TRUE : SDL_FALSE);
    if (letGo) CentrePointer();
}

void Window::CentrePointer() {
    Vec2i points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // Kept for HandleMouse to recognise the motion event that the warp sets off.
    placedAt = points / 2;
    SDL_WarpMouseInWindow(window, placedAt->x, placedAt->y);
}

void Window::Describe(Screen& screen) const {
    SDL_GL_GetDrawableSize(window, &screen.size.x, &screen.size.y);
    // SDL's desktop full screen contains this bit as well.
    screen.fullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Use<Input>();
    switch (event.type) {
        case SDL_QUIT: return Runtime::Current().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes go by a key's place on the board, so the names do not shift with the
            // layout.
            return input.FeedControl(std::string("key:") + SDL_GetScancodeName(event.key.keysym.scancode),
                                     event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return input.FeedText(event.text.text);
        case SDL_MOUSEWHEEL: return input.FeedDelta("mouse:wheel", static_cast<float>(event.wheel.y));
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        default: return pads->Handle(event, input);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    Screen& screen = Use<Screen>();
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Describe(screen);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) screen.focused = true;
    if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    screen.focused = false;
    ++screen.focusLosses;
    mouseDown = false;
    // The key-ups of what is held now go to another window, and on a display the pads fall silent
    // in the background, so all of it is let go here.
    for (const Device device : {Device::Keyboard, Device::Pad, Device::Touch}) Use<Input>().FeedReleaseAll(device);
}

void Window::HandleMouse(const SDL_Event& event) {
    Input& input = Use<Input>();
    Vec2i points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    const bool moved = event.type == SDL_MOUSEMOTION;
    const Vec2i place = moved ? Vec2i(event.motion.x, event.motion.y) : Vec2i(event.button.x, event.button.y);
    // With 1280 x 720 points on 2560 x 1440 pixels, an event at (100, 20) becomes (200, 1400).
    mousePosition = Vec2(place.x, points.y - place.y) * Vec2(Use<Screen>().size) / Vec2(points);
    // The pointer's own return to the middle counts as a placement, not as movement, so the view
    // does not jerk.
    if (moved && placedAt == place) {
        placedAt.reset();
        return input.PlacePointer(Pointer::kMouse, mousePosition);
    }
    if (moved) {
        input.FeedDelta("mouse:x", static_cast<float>(event.motion.xrel));
        input.FeedDelta("mouse:y", static_cast<float>(-event.motion.yrel));
    } else if (event.button.button <= SDL_BUTTON_RIGHT) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        input.FeedControl(MouseControl(event.button.button), down);
        if (event.button.button == SDL_BUTTON_LEFT) mouseDown = down;
    }
    input.FeedPointer(Pointer::kMouse, mousePosition, mouseDown);
}

void Window::HandleFinger(const SDL_Event& event) {
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(Use<Screen>().size);
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the int is never negative.
    Use<Input>().FeedPointer(static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32), position,
                             event.type != SDL_FINGERUP);
}

std::string Window::DefaultDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "Mirelo"), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("there is no folder for saved games ({})", SDL_GetError()));
    std::string path = folder.get();
    // SDL ends the path with a separator, which is dropped.
    path.pop_back();
    return path;
}

std::string Window::SystemLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Only the first entry, the most preferred, is read; without a country "de" stays "de".
    if (!locales || !locales->language) return "en";
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

}  // namespace mirelo
