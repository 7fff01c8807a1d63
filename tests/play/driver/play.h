#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"
#include "play/driver/hands.h"
#include "play/driver/options.h"
#include "play/driver/sound_meter.h"
#include "play/driver/value.h"

namespace mirelo {

/// The game as a script plays it. Verbs act through `hands` only, and look at the game without changing it.
class Play {
public:
    explicit Play(PlayOptions options);
    ~Play();

    /// Throws when the game logs an error that was not expected.
    void RunFrames(int count = 1);
    /// Every frame run so far, restarts included.
    int FramesRun() const { return framesRun; }
    /// Runs frames until `holds`; false when that takes longer than the time given.
    bool RunUntil(const std::function<bool()>& holds, float seconds);
    /// Ends the game and starts it again on the same data folder.
    void Restart();

    // Actions, by whatever the chosen device has for them. They take effect with the next frame.

    void Hold(const std::string& action, bool down);
    /// Holds it for two frames, lets go, and runs two more.
    void Press(const std::string& action);
    /// Holds an axis at -1..1 until it is set to 0. Keys give all or nothing; a mouse or finger keeps moving.
    void SetAxis(const std::string& action, float value);
    /// The two "Move" axes together.
    void Move(Vec2 stick);
    void LetGo();

    /// What the screen shows: while the game holds its picture, the last one taken.
    Image Picture();
    /// Writes SCRIPT-NAME.png to the pictures folder, if there is one.
    void SavePicture(const std::string& name, const Image& picture) const;
    /// Whether pictures go anywhere. No check reads them, so with no folder to keep them in none is drawn.
    bool KeepsPictures() const { return !options.shotsFolder.empty(); }
    void Resize(Vec2i size) { window.Resize(size); }

    /// Errors that contain this text no longer fail the run.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    /// Every line of the log, oldest first.
    const std::vector<std::string>& LogLines() const { return logLines; }
    /// Prints where the script stood, and takes a picture.
    void ReportFailure(std::string_view message);

    const PlayOptions options;
    const Device device;
    /// What the script says it is doing.
    std::string step;
    /// Hears every frame that runs.
    SoundMeter& Ears() { return *ears; }

private:
    void Record(LogLevel level, std::string_view line);
    void Start();
    void SetBoundAxis(const std::string& action, float value);

    TemporaryFolder temporaryFolder;
    std::vector<std::string> logLines;
    std::vector<std::string> allowedErrors;
    std::string unexpectedError;
    LogSink sink;
    Window window;
    std::int64_t secondsOfEarlierRuns = 0;
    int framesRun = 0;
    /// The control that holds each action down, and the mouse axes that keep moving.
    std::map<std::string, std::string> heldControls;
    std::map<std::string, float> mouseSpeeds;
    std::map<std::string, float> axes;
    std::optional<Image> lastPicture;

public:
    Hands hands;

private:
    std::unique_ptr<SoundMeter> ears;
    std::unique_ptr<Runtime> runtime;
};

/// A function that scripts can call; `args[0]` is its first argument. Throwing fails the script.
struct Verb {
    const char* name;
    Value (*run)(Play& play, const Value& args);
};

/// A verb that only does something.
template <auto Act>
Value Doing(Play& play, const Value& args) {
    Act(play, args);
    return {};
}

/// A file offers verbs with one of these at namespace scope: `const Verbs kVerbs{{"name", Function}, ...};`
struct Verbs {
    Verbs(std::initializer_list<Verb> verbs) { All().insert(All().end(), verbs); }
    static std::vector<Verb>& All();
};

/// The object that a script names: by name, by "Above/Name", or by the table that `find` gave. Active ones come first.
SceneObject* FindThing(const Value& thing);
SceneObject& RequireThing(const Value& thing);
/// A thing's position, or a point.
Vec3 PlaceOf(const Value& thingOrPoint);
/// A box of pixels as `screen_box` tells it: `left`, `bottom`, `right`, `top`.
Value BoxTable(Rect box);
/// What `find` tells of an object.
Value DescribeThing(const SceneObject& object);
/// A colour as six hex digits, as furniture colours are written.
std::string Hex(Color color);
/// A text as a player reads it: a space that keeps two words on one line reads as any other.
std::string AsRead(std::string_view text);

}  // namespace mirelo
