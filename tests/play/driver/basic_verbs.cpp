/*
 * Holds the general verbs of a play script: input, pictures, data files, the window and a few
 * readings of the running game. Most are thin calls into Play or its hands, which send the input
 * on. The table at the end ties script names to functions, with Doing around those that return
 * nothing. File verbs take names relative to the data folder and throw when a write or delete
 * fails, which stops a script from going on with the wrong files.
 */
#include <filesystem>

#include "engine/save/preferences.h"
#include "engine/scene/time.h"
#include "engine/window/screen.h"
#include "game/cooking/stations/fluid.h"
#include "game/shell/save_slots.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

void Step(Play& play, const Value& args) {
    play.step = args[0].Text();
    fmt::print("[{:7.2f}] {}\n", Time::RealNow(), play.step);
    // Flushed at once, so the last step begun is still on show if the process dies during it.
    std::fflush(stdout);
}

void Shot(Play& play, const Value& args) {
    if (play.KeepsPictures()) play.SavePicture(args[0].Text(), play.Picture());
}

/// Pastes the middle of a picture into a strip, at half size.
void PasteIntoStrip(Image& strip, int place, int width, const Image& picture) {
    // The strip shows the middle 2 * width pixels. For a picture 1000 wide and a width of 200,
    // left is 500 - 200 = 300, and columns 300 to 699 are covered.
    const int left = picture.width / 2 - width;
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The odd offsets land on the corner shared by a block of two by two pixels: with left
            // at 300, x = 0 samples at 301, the edge between pixels 300 and 301.
            const Vec2 uv = Vec2(left + 2 * x + 1, 2 * y + 1) / Vec2(picture.width, picture.height);
            strip.SetPixel(place * width + x, y, picture.Sample(uv));
        }
    }
}

void Strip(Play& play, const Value& args) {
    const int count = args[1].Int(6);
    // The same number of frames passes without pictures, such as 6 * 5 = 30, so the script meets
    // the game at the same point either way.
    if (!play.KeepsPictures()) return play.RunFrames(count * args[2].Int(5));
    Image strip;
    for (int place = 0; place < count; ++place) {
        const Image picture = play.Picture();
        const int width = picture.width / 5;
        // Sized once from the first picture, so the window must not change size during a strip.
        // Six places from pictures of 1000 by 600 make a strip of 1200 by 300.
        if (place == 0) strip = Image(width * count, picture.height / 2);
        PasteIntoStrip(strip, place, width, picture);
        play.RunFrames(args[2].Int(5));
    }
    play.SavePicture(args[0].Text(), strip);
}

// Answers with an empty value when there is nothing to read, where writing and deleting throw, so
// a script can use it to ask whether a file is there.
Value ReadDataFile(Play&, const Value& args) {
    const auto text = ReadFile(DataPath(args[0].Text()));
    return text ? Value(*text) : Value();
}

void WriteDataFile(Play&, const Value& args) {
    if (!WriteFileAtomically(DataPath(args[0].Text()), args[1].Text())) throw std::runtime_error("cannot write it");
}

void DeleteDataFile(Play&, const Value& args) {
    if (!DeleteFile(DataPath(args[0].Text()))) throw std::runtime_error("cannot delete it");
}

/// Every slot of a game, with its dishes' pictures; the settings stay. A newer save left behind would be the one
/// that Continue goes on from.
void ForgetSavedGames(Play&, const Value&) {
    for (int slot = 0; slot <= kLastAutoSlot; ++slot) {
        const std::string path = DataPath(fmt::format("save_{}.dat", slot));
        // A slot without a save is passed over, so this also works on a fresh data folder. Its
        // decorations are forgotten all the same.
        if (FileExists(path) && !DeleteFile(path)) throw std::runtime_error("cannot delete " + path);
        ForgetDecorations(slot);
    }
}

/// Permissions would not stop root, so the folder is swapped for a plain file.
void BreakDataFolder(Play&, const Value& args) {
    namespace fs = std::filesystem;
    // A true argument breaks the folder and a false one mends it, and the two must alternate:
    // mending relies on the ".away" folder that breaking left.
    const std::string folder = Runtime::Current().options.dataFolder;
    if (args[0].Bool()) {
        fs::rename(folder, folder + ".away");
        if (!WriteFileAtomically(folder, "")) throw std::runtime_error("cannot block " + folder);
    } else {
        // The plain file has to go first, as a folder cannot be renamed onto it. The old folder
        // then returns with its contents as they were.
        fs::remove(folder);
        fs::rename(folder + ".away", folder);
    }
}

// Counts the lines that contain the text; a line that has it twice counts once.
Value Logged(Play& play, const Value& args) {
    const auto mentions = [&](const std::string& line) { return line.find(args[0].Text()) != line.npos; };
    return static_cast<int>(std::ranges::count_if(play.LogLines(), mentions));
}

void SetPadPlugged(Play& play, const Value& args) {
    args[0].Bool() ? play.hands.PlugPad() : play.hands.UnplugPad();
}
void Frames(Play& play, const Value& args) {
    play.RunFrames(args[0].Int(1));
}
void Press(Play& play, const Value& args) {
    play.Press(args[0].Text());
}
void Hold(Play& play, const Value& args) {
    play.Hold(args[0].Text(), true);
}
void Release(Play& play, const Value& args) {
    play.Hold(args[0].Text(), false);
}
void Axis(Play& play, const Value& args) {
    play.SetAxis(args[0].Text(), args[1].Float());
}
void Move(Play& play, const Value& args) {
    play.Move({args[0].Float(), args[1].Float()});
}
void LetGo(Play& play, const Value&) {
    play.LetGo();
}
// Takes a raw control name such as "mouse:left" straight to the hands, while press, hold and axis
// go through Play.
void Control(Play& play, const Value& args) {
    play.hands.Set(args[0].Text(), args[1].Float());
}
// Takes the place as shares of the screen from the bottom left: 0.5 and 0.25 on 1280 by 720 become
// 640 and 180. The third argument says whether the finger or the left button is down.
void PointAt(Play& play, const Value& args) {
    // The same finger serves all calls, so a second call with it down drags it instead of adding
    // another. Lifting ignores the place given and happens where the finger last was.
    constexpr int kFinger = 9;
    const Vec2 place = Vec2(args[0].Float(), args[1].Float()) * Vec2(Use<Screen>().size);
    if (play.device == Device::Touch)
        return args[2].Bool() ? play.hands.Touch(kFinger, place) : play.hands.Lift(kFinger);
    // The move comes first because the button event carries the position the hands have stored.
    play.hands.MoveMouseTo(place);
    play.hands.Set("mouse:left", args[2].Bool());
}
void LoseFocus(Play& play, const Value&) {
    play.hands.LoseFocus();
}

void RegainFocus(Play& play, const Value&) {
    play.hands.RegainFocus();
}
/// Runs the frame in which the game hears of it; the game then wants to quit, and only `restart` goes on.
void CloseWindow(Play& play, const Value&) {
    play.hands.CloseWindow();
    play.RunFrames(1);
}
void Resize(Play& play, const Value& args) {
    play.Resize({args[0].Int(), args[1].Int()}), play.RunFrames(2);
}
void Restart(Play& play, const Value&) {
    play.Restart();
}
void AllowError(Play& play, const Value& args) {
    play.AllowError(args[0].Text());
}

// Entries without Doing hand a value back to the script. The seed travels as a double, which is
// exact up to 2^53, and rumble is the stronger of the two channels.
const Verbs kVerbs{
    {"step", Doing<Step>},
    {"frames", Doing<Frames>},
    {"press", Doing<Press>},
    {"hold", Doing<Hold>},
    {"release", Doing<Release>},
    {"axis", Doing<Axis>},
    {"move", Doing<Move>},
    {"let_go", Doing<LetGo>},
    {"control", Doing<Control>},
    {"point_at", Doing<PointAt>},
    {"plug_pad", Doing<SetPadPlugged>},
    {"lose_focus", Doing<LoseFocus>},
    {"regain_focus", Doing<RegainFocus>},
    {"close_window", Doing<CloseWindow>},
    {"resize", Doing<Resize>},
    {"restart", Doing<Restart>},
    {"shot", Doing<Shot>},
    {"strip", Doing<Strip>},
    {"allow_error", Doing<AllowError>},
    {"write_file", Doing<WriteDataFile>},
    {"delete_file", Doing<DeleteDataFile>},
    {"forget_saved_games", Doing<ForgetSavedGames>},
    {"break_data_folder", Doing<BreakDataFolder>},
    {"read_file", ReadDataFile},
    {"logged", Logged},
    {"device", [](Play& play, const Value&) -> Value { return play.options.device; }},
    {"seed", [](Play& play, const Value&) -> Value { return static_cast<double>(play.options.seed); }},
    {"scene", [](Play&, const Value&) -> Value { return Use<Scenes>().Active().Name(); }},
    {"scene_loaded", [](Play&, const Value& args) -> Value { return Use<Scenes>().Loaded(args[0].Text()) != nullptr; }},
    {"now", [](Play&, const Value&) -> Value { return Time::RealNow(); }},
    {"time_scale", [](Play&, const Value&) -> Value { return Time::Scale(); }},
    {"action_value", [](Play&, const Value& args) -> Value { return Use<Input>().Axis(args[0].Text()); }},
    {"rumble", [](Play&, const Value&) -> Value { return std::max(Use<Input>().Rumble(0), Use<Input>().Rumble(1)); }},
    {"wants_to_quit", [](Play&, const Value&) -> Value { return Runtime::Current().QuitRequested(); }},
};

}  // namespace
}  // namespace mirelo
