/*
 * Opens the workbench scene in a window, with the tests' content folder listed ahead of the
 * default one. The temporary data folder outlives the run.
 */
#include "app/windowed.h"
#include "tests/support/source_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/workbench/workbench.h"

int main(int argc, char** argv) {
    const Testing::TempFolder data;
    const App::LaunchOptions options{
        .dataFolder = data.Path(),
        .contentFolders = {Testing::SourceFolder() + "/tests/content", App::DefaultContentFolder()},
        .scene = "Workbench",
        .types = &Testing::WorkbenchTypes(),
    };
    return App::RunWindowed(argc, argv, options);
}
