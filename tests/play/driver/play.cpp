/*
 * Runs the game frame by frame for a script and turns the script's actions into input on the
 * chosen device. Hold and SetAxis set controls on the hands, or go through the touch helpers, and
 * RunFrames then passes the input on and runs the game. Log lines arrive through the sink in
 * Record, which notes the first unexpected error for RunFrames to throw. Restart ends one runtime
 * before Start makes another, while the log, the allowed errors and the frame count carry over.
 */
#include "play/driver/play.h"

#include <filesystem>

#include "content/game.h"
#include "engine/render/graphics.h"
#include "engine/scene/time.h"
#include "game/input_action.h"
#include "play/driver/touch.h"

namespace mirelo {
namespace {

constexpr int kPressFrames = 2;
// The sine of 22.5 degrees is about 0.383. A direction 30 degrees off an axis, (0.87, 0.5),
// therefore presses both keys, and one 15 degrees off, (0.97, 0.26), presses one.
constexpr float kKeyThreshold = 0.38f;  // splits a circle into eight equal directions
constexpr float kMousePixelsPerFrame = 10;
constexpr size_t kLogLinesInReport = 12;
constexpr std::int64_t kFirstDate = 1'778'403'600;  // 10 May 2026, 09:00 UTC
constexpr std::int64_t kSecondsBetweenRuns = 60;

std::vector<Binding> UsableBindings(const std::string& action, Device device) {
    auto bindings = Use<Input>().BindingsOf(action, device);
    if (bindings.empty()) throw std::runtime_error("this device has no control for " + action);
    return bindings;
}

bool IsMouseMovement(const Binding& binding) {
    return binding.control == "mouse:x" || binding.control == "mouse:y";
}
bool IsStick(const Binding& binding) {
    // The length test asks for at least five characters after "pad:", so that a short name such as
    // "pad:x" does not pass for a stick.
    return binding.control.starts_with("pad:") && binding.control.size() > 8 &&
           (binding.control.ends_with('x') || binding.control.ends_with('y'));
}

}  // namespace

std::vector<Verb>& Verbs::All() {
    // A local static is built on first use, so Verbs objects in other source files can register
    // during static initialisation in whatever order they come.
    static std::vector<Verb> verbs;
    return verbs;
}

Play::Play(PlayOptions given)
    : options(std::move(given)),
      device(options.device == "pad"     ? Device::Pad
             : options.device == "touch" ? Device::Touch
                                         : Device::Keyboard),
      sink([this](LogLevel level, std::string_view line) { Record(level, line); }),
      window(Window::Kind::Offscreen) {
    // Comes before Start, so that the pad is already there when the game begins.
    if (device == Device::Pad) hands.PlugPad();
    Start();
}

Play::~Play() = default;

void Play::Start() {
    const std::string folder = options.dataFolder.empty() ? temporaryFolder.Path() : options.dataFolder;
    std::error_code exists;
    std::filesystem::create_directories(folder, exists);
    // The date comes from a fixed start and the game's own time, not from the machine's clock, so
    // a script meets the same dates whenever it is run.
    const auto wallClock = [this] { return kFirstDate + secondsOfEarlierRuns + std::int64_t(Time::RealNow()); };
    runtime = std::make_unique<Runtime>(RuntimeOptions{folder, options.seed, wallClock});
    // The old meter is replaced only here, after its game has ended, because it must outlive that
    // game's Audio. The new one goes on listening if the old one did; on the first start there is
    // none.
    ears = std::make_unique<SoundMeter>(ears && ears->Listening());
    StartGame();
}

void Play::Restart() {
    LetGo();
    window.Exchange();
    // Must be read before the runtime goes. After a game of 90 seconds this adds 90 + 60 = 150, so
    // the next one sees that a minute has passed in between.
    secondsOfEarlierRuns += std::int64_t(Time::RealNow()) + kSecondsBetweenRuns;
    ++framesRun;  // what was seen of the last game is gone with it
    // Assigning a new runtime in Start without this would build the next game while the last one
    // still existed.
    runtime.reset();
    Start();
}

// An error is only noted here and thrown by RunFrames once the frame is over, so no exception
// passes through the game's logging code. Later errors do not replace the first.
void Play::Record(LogLevel level, std::string_view line) {
    if (options.verbose) fmt::print("  {}\n", line);
    logLines.emplace_back(line);
    const auto allows = [line](const std::string& text) { return line.find(text) != line.npos; };
    if (level == LogLevel::Error && unexpectedError.empty() && std::ranges::none_of(allowedErrors, allows))
        unexpectedError = line;
}

void Play::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (device == Device::Touch) SteerByTouch(*this, axes);
        // Mouse movement counts per frame, so it is set again before each exchange to keep the
        // mouse moving.
        for (const auto& [control, speed] : mouseSpeeds) hands.Set(control, speed);
        window.Exchange();
        runtime->RunFrame();
        ++framesRun;
        ears->Hear();
        if (!unexpectedError.empty()) throw std::runtime_error("the game logged an error: " + unexpectedError);
    }
}

bool Play::RunUntil(const std::function<bool()>& holds, float seconds) {
    // The condition is tested before each frame and once after the last: a time worth 3 frames
    // gives up to 4 tests, and a condition that already holds runs no frame.
    for (int left = RoundToInt(seconds * Time::kFramesPerSecond); !holds(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void Play::Hold(const std::string& action, bool down) {
    if (device == Device::Touch) return HoldByTouch(*this, action, down);
    // The control is remembered under its action, so that letting go releases the same one that
    // was pressed.
    if (down) return hands.Set(heldControls[action] = UsableBindings(action, device).front().control, 1);
    // Letting go of an action that is not held finds nothing to extract and does nothing.
    if (const auto held = heldControls.extract(action)) hands.Set(held.mapped(), 0);
}

void Play::Press(const std::string& action) {
    Hold(action, true);
    RunFrames(kPressFrames);
    Hold(action, false);
    RunFrames(kPressFrames);
}

void Play::SetAxis(const std::string& action, float value) {
    axes[action] = value;
    if (device != Device::Touch) SetBoundAxis(action, value);
}

void Play::SetBoundAxis(const std::string& action, float value) {
    auto bindings = UsableBindings(action, device);
    std::erase_if(bindings, [](const Binding& binding) { return binding.control == "mouse:wheel"; });
    const Binding& main = bindings.at(0);
    // Dividing undoes the binding's scale: for a value of 1 on a binding with scale -1, the stick
    // is set to -1.
    if (IsStick(main)) return hands.Set(main.control, value / main.scale);
    if (IsMouseMovement(main)) {
        mouseSpeeds[main.control] = value * kMousePixelsPerFrame;
        // Axes at rest leave the map, so that an empty map means the mouse is still and the right
        // button can be let go.
        std::erase_if(mouseSpeeds, [](const auto& speed) { return speed.second == 0; });
        return hands.Set("mouse:right", !mouseSpeeds.empty() && !Use<Input>().CursorLocked());
    }
    // Both directions are set on every call, so turning round releases the opposite key. A value
    // of -0.5 gives -0.5 for the positive key, which goes up, and 0.5 for the negative one, which
    // goes down.
    for (const float end : {1.0f, -1.0f}) {
        const auto key = std::ranges::find_if(bindings, [end](const Binding& other) { return other.scale * end > 0; });
        if (key != bindings.end()) hands.Set(key->control, value * end > kKeyThreshold);
    }
}

void Play::Move(Vec2 stick) {
    SetAxis(InputAction::MoveHorizontal, stick.x);
    SetAxis(InputAction::MoveVertical, stick.y);
}

void Play::LetGo() {
    heldControls.clear();
    mouseSpeeds.clear();
    for (auto& [action, value] : axes) value = 0;
    hands.LetGoOfEverything();
}

Image Play::Picture() {
    window.PrepareToDraw();
    // If nothing was drawn and there is no earlier picture, the screen is read all the same.
    if (!Use<Graphics>().DrawPicture() && lastPicture) return *lastPicture;
    return *(lastPicture = Use<Graphics>().ReadScreen());
}

void Play::SavePicture(const std::string& name, const Image& picture) const {
    if (!KeepsPictures()) return;
    std::filesystem::create_directories(options.shotsFolder);
    const std::string script = std::filesystem::path(options.script).stem();
    const std::string path = fmt::format("{}/{}-{}.png", options.shotsFolder, script, name);
    if (!WriteFileAtomically(path, EncodePng(picture))) throw std::runtime_error("cannot write " + path);
}

void Play::ReportFailure(std::string_view message) {
    fmt::print(stderr, "FAILED in step \"{}\": {}\n", step, message);
    if (!runtime) return;
    fmt::print(stderr, "game time {:.2f} s, frame {}, time scale {}, scene \"{}\"; the log ends:\n", Time::Now(),
               Time::Frame(), Time::Scale(), Use<Scenes>().Active().Name());
    // Starts at the twelfth line from the end: 40 lines start at index 28. The min keeps the
    // unsigned subtraction from wrapping when there are fewer, so 5 lines start at 0.
    for (size_t line = logLines.size() - std::min(logLines.size(), kLogLinesInReport); line < logLines.size(); ++line)
        fmt::print(stderr, "  {}\n", logLines[line]);
    if (KeepsPictures()) SavePicture("failed", Picture());
}

}  // namespace mirelo
