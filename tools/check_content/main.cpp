/*
 * Runs CheckContent over the folders of the command line, or the default one, and prints the
 * totals. It returns 0 only if no error was logged, and throws if the folders hold no files.
 */
#include <fmt/core.h>

#include "app/command_line.h"
#include "tools/check_content/content_check.h"

int main(int argc, char** argv) {
    std::vector<std::string> folders = {App::DefaultContentFolder()};
    App::CommandLine commandLine("check_content", "Loads all the content, and names each fault in it.");
    commandLine.AddContentOption(folders);
    return commandLine.Run(argc, argv, [&] {
        const Tools::ContentReport report = Tools::CheckContent(folders);
        if (report.files == 0) throw std::runtime_error(folders.front() + " holds no content");
        fmt::print("{} files, {} errors\n", report.files, report.errors);
        return report.errors == 0 ? 0 : 1;
    });
}
