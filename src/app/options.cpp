/*
 * Turns the command line into either the options to play with or a status to exit with. Each
 * option is bound to a field or to a small reader that throws a validation error on bad text, and
 * `ParseOptions` turns such errors into one line on stderr. What depends on the whole line, such
 * as the default profile folder and the check of the scene's name, waits until parsing is done.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kWrongUsage = 2;
constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

/// Empty unless all of `text` is such a number.
template <class Number>
std::optional<Number> ToNumber(std::string_view text, Number least, Number most) {
    // `from_chars` skips no spaces and stops at the first character that does not fit, so
    // comparing `end` rejects "12px". A number too large for the type comes back as an error
    // instead of wrapping around.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool fits = error == std::errc{} && end == text.data() + text.size() && number >= least && number <= most;
    return fits ? std::optional{number} : std::nullopt;
}

engine::Int2 ToSize(std::string_view text) {
    // For "1280x720" the cross is at 4, leaving "1280" and "720". Without a cross both positions
    // are clamped to the length, so the height is empty and is refused below, where an unclamped
    // `substr` would throw an exception of another type.
    const std::size_t cross = std::min(text.find('x'), text.size());
    const auto width = ToNumber(text.substr(0, cross), kShortestSide, kLongestSide);
    const auto height = ToNumber(text.substr(std::min(cross + 1, text.size())), kShortestSide, kLongestSide);
    if (width && height) return {*width, *height};
    throw CLI::ValidationError(
        fmt::format("--size takes WxH, such as 1280x720, with sides from {} to {}", kShortestSide, kLongestSide));
}

template <class Number>
void AddNumber(CLI::App& parser, const char* name, std::optional<Number>& target, Number least, const char* help) {
    // Runs during parsing, so the name, kept as a bare pointer, and the target must both live
    // until then.
    const auto read = [name, &target, least](const std::string& text) {
        target = ToNumber(text, least, std::numeric_limits<Number>::max());
        if (!target) throw CLI::ValidationError(fmt::format("{} takes a whole number from {} up", name, least));
    };
    parser.add_option_function<std::string>(name, read, help)->type_name("N");
}

// A relative XDG_DATA_HOME is ignored like an unset one, and HOME comes next. The error is of the
// parser's own kind, so the caller reports it like a wrong option.
fs::path DefaultProfileFolder() {
    const auto variable = [](const char* name) { return fs::path{std::getenv(name) ? std::getenv(name) : ""}; };
    if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "kavo";
    if (const fs::path home = variable("HOME"); !home.empty()) return home / ".local/share/kavo";
    throw CLI::ValidationError("There is no home folder to save the game in; name a folder with --profile");
}

// The parser keeps references into `options`, which must therefore stay where it is until parsing
// has ended.
void Describe(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", options.window.title + " " KAVO_VERSION, "Print the version and exit");
    parser.add_option("--scene", options.launch.scene, "Start at this scene")->type_name("NAME");
    // Bound to no field; `ParseOptions` asks the parser how often it occurred.
    parser.add_flag("--list-scenes")->description("Print the names that --scene takes and exit");
    const auto readProfile = [&](const std::string& text) {
        // An empty one would otherwise play the usual profile, unasked.
        if (text.empty()) throw CLI::ValidationError("--profile takes the folder to keep the game in");
        options.launch.profileFolder = text;
    };
    parser
        .add_option_function<std::string>("--profile", readProfile, "Keep the saved game, the log and screenshots here")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.window.size = ToSize(text); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    parser.add_flag("--touch", options.launch.touchControls, "Show the phone's sticks, and use the mouse as a finger");
    // The type is spelled out because the literal 0 is an int and would contradict the type
    // deduced from the seed.
    AddNumber<std::uint64_t>(parser, "--seed", options.window.seed, 0, "Play the same game every time");
    parser.add_flag("--uncapped", options.window.uncapped, "Draw frames as fast as possible");
    parser.add_flag("--headless", options.headless, "Run exact frames of 0.02 s at full speed, unseen and unheard");
    AddNumber(parser, "--frames", options.frames, 1, "Quit after N frames, with status 1 if an error was logged");
    parser.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->type_name("FILE");
}

Exit Refuse(std::string_view reason, std::string_view advice) {
    fmt::print(stderr, "kavo: {}. {}\n", reason, advice);
    return {kWrongUsage};
}

}  // namespace

std::variant<Options, Exit> ParseOptions(int argc, char** argv, const engine::GameDefinition& game) {
    Options options{.window = {.title = game.title}};
    CLI::App parser{game.title + ": a city, a transforming hero and twenty missions.", "kavo"};
    Describe(parser, options);
    try {
        parser.parse(argc, argv);
        // Looked up only when no folder was named, so a machine without a home folder can still
        // play with --profile.
        if (options.launch.profileFolder.empty()) options.launch.profileFolder = DefaultProfileFolder();
    } catch (const CLI::Success& answer) {
        // Help and version arrive here as exceptions; `exit` prints their text and returns 0.
        // Success derives from ParseError, so its handler has to come first.
        return Exit{parser.exit(answer)};
    } catch (const CLI::ParseError& error) {
        return Refuse(error.what(), "See --help.");
    }

    const std::vector<std::string> names = game.StartNames();
    if (parser.count("--list-scenes") > 0) {
        fmt::print("{}\n", fmt::join(names, "\n"));
        return Exit{EXIT_SUCCESS};
    }
    // The name is checked only if the option was given, since an unset scene need not be among the
    // names.
    if (parser.count("--scene") > 0 && std::ranges::find(names, options.launch.scene) == names.end())
        return Refuse(fmt::format("There is no scene named \"{}\"", options.launch.scene), "See --list-scenes.");
    return options;
}

}  // namespace app
