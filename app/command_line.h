#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/launch.h"
#include "engine/draw/picture.h"

namespace CLI {
class App;
}

namespace App {

/// The flags of one of the programs, and how each of them ends.
class CommandLine {
public:
    using Reader = std::function<void(const std::string& value)>;

    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// `read` throws if the value is of no use. A name without dashes is a positional argument.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   Reader read);
    void AddFlag(const std::string& name, const std::string& help, bool& isSet);
    void AddContentOption(std::vector<std::string>& contentFolders);
    /// --data-dir, --content, --settings and --scene.
    void AddLaunchOptions(LaunchOptions& options);

    /// Reads the flags and returns the status of `body`. A bad flag, or whatever `body` throws, becomes one
    /// line on standard error and status 2.
    int Run(int argc, char** argv, Engine::FunctionRef<int()> body);

    /// Reads "540x960", or throws.
    static Engine::PixelSize ParseSize(const std::string& text);

private:
    std::unique_ptr<CLI::App> _parser;
};

}  // namespace App
