/*
 * Reads the command line into PlayOptions, plays the script and turns the outcome into an exit
 * status.
 */
#include <CLI/CLI.hpp>

#include "play/driver/options.h"
#include "play/driver/script.h"

int main(int argc, char** argv) {
    CLI::App command("Plays Mirelo by script, through real input events.", "mirelo-play");
    mirelo::PlayOptions options;
    command.add_option("script", options.script, "The Lua script to play")->required()->check(CLI::ExistingFile);
    command.add_option("--device", options.device, "What the script plays with")
        ->check(CLI::IsMember({"keyboard", "pad", "touch"}));
    command.add_option("--seed", options.seed, "The game's random seed");
    command.add_option("--data-dir", options.dataFolder, "The data folder; by default a temporary one");
    command.add_option("--shots", options.shotsFolder, "Where pictures are written");
    command.add_flag("--verbose", options.verbose, "Print the game's log");
    // This macro returns from main itself when parsing fails or help is asked for, so the game
    // starts only with options that passed the checks above.
    CLI11_PARSE(command, argc, argv);
    return mirelo::PlayScript(options) ? 0 : 1;
}
