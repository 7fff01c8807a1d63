#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/math.h"

struct SDL_Window;
union SDL_Event;

namespace mirelo {

class Pads;
class Screen;
enum class CursorMode;

/// The game's window: it feeds the running game's `Input` and `Screen`, and holds the OpenGL ES 3.1 context. What the
/// machine lacks is thrown as a std::runtime_error of one line.
class Window {
public:
    enum class Kind { OnDisplay, Offscreen };

    explicit Window(Kind kind = Kind::OnDisplay, Vec2i size = {1280, 720});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Makes the context on the first call.
    void PrepareToDraw();
    /// Before each frame: hands over what happened, and follows the game's wishes for size, cursor and rumble.
    void Exchange();
    void Present();
    void Resize(Vec2i size);

    /// This user's folder for saved games.
    static std::string DefaultDataFolder();
    /// Such as "de_DE".
    static std::string SystemLanguage();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void FollowWishes(Screen& screen);
    void CentrePointer();
    void Describe(Screen& screen) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Pads> pads;
    Vec2 mousePosition;
    bool mouseDown = false;
    CursorMode cursorMode{};
    /// Where the pointer was last put back, in window points, until its motion there comes in.
    std::optional<Vec2i> placedAt;
    int swapInterval = -1;
};

}  // namespace mirelo
