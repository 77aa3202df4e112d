/*
 * Wraps a CLI11 parser so that a program declares its flags first and reads them all in one go.
 * The Add methods only record where each value belongs; nothing is written until Run parses, so
 * every variable handed in by reference has to live at least that long. Run then calls the
 * program's body and turns its outcome, or whatever was thrown on the way, into an exit status.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace App {

// CLI::App takes the description first and the name second, the reverse of this constructor. Run
// prints the name in front of its errors.
CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {}

// Defined here because the header only declares CLI::App, and the unique_ptr needs the whole class
// to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            Reader read) {
    // The lambda keeps its own copy of the name and the reader, as it runs during Run's parse,
    // long after AddOption has returned.
    const auto readOrBlame = [name, read = std::move(read)](const std::string& value) {
        try {
            read(value);
        } catch (const std::exception& error) {
            // Whatever the reader throws is rethrown under the option's name, so the line that Run
            // prints says which flag was wrong.
            throw CLI::ValidationError(name, error.what());
        }
    };
    _parser->add_option_function<std::string>(name, readOrBlame, help)->type_name(valueName);
}

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& isSet) {
    _parser->add_flag(name, isSet, help);
}

void CommandLine::AddContentOption(std::vector<std::string>& contentFolders) {
    // Each --content takes one value, so an argument after it isn't swallowed as a second folder.
    // Folders given here replace what the vector held before, the default content folder included.
    _parser->add_option("--content", contentFolders, "The content; given again, the first is searched first")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
}

void CommandLine::AddLaunchOptions(LaunchOptions& options) {
    AddOption("--data-dir", "DIR", "Where the game is saved", [&options](const std::string& folder) {
        options.dataFolder = std::filesystem::absolute(folder);
    });
    AddContentOption(options.contentFolders);
    AddOption(
        "--settings", "FILE", "The desktop platform's settings, in JSON",
        [&options](const std::string& file) { options.settings = Platform::Desktop::Settings::Load(file); });
    // The help text shows the scene that is set when this method is called, so a program that
    // wants another default has to set it beforehand.
    AddOption("--scene", "NAME", "The scene to start in, instead of " + options.scene,
              [&options](const std::string& scene) { options.scene = scene; });
}

int CommandLine::Run(int argc, char** argv, Engine::FunctionRef<int()> body) {
    try {
        _parser->parse(argc, argv);
        return body();
    } catch (const CLI::Success& help) {
        return _parser->exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _parser->get_name(), error.what());
        return 2;
    }
}

// "540x960" gives x 540, separator 'x' and y 960, and leaves the stream at its end. "540x960px"
// stops before the end and is refused.
Engine::PixelSize CommandLine::ParseSize(const std::string& text) {
    constexpr int Largest = 16384;
    std::istringstream stream(text);
    Engine::PixelSize size(0);
    char separator = 0;
    stream >> size.x >> separator >> size.y;
    // Clamping changes a size only if a side lies outside 1 to 16384, so comparing with the
    // clamped copy checks both sides at once: 0x960 becomes 1x960 and is refused.
    if (!stream || !stream.eof() || separator != 'x' || size != glm::clamp(size, 1, Largest)) {
        throw std::invalid_argument("\"" + text + "\" is no size; expected one like 1080x1920");
    }
    return size;
}

}  // namespace App
