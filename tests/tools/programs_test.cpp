#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/draw/picture.h"
#include "platform/desktop/disk_files.h"
#include "tests/support/temp_folder.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Runs the built programs as a shell would, in a folder of their own.
class ProgramsTest : public testing::Test {
protected:
    int Run(const std::string& command) {
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const std::string line = fmt::format(
            "cd '{0}'; export PATH='{1}':$PATH XDG_DATA_HOME='{0}' SDL_VIDEODRIVER=offscreen "
            "ALSOFT_DRIVERS=null; "
            "({2}) </dev/null >out 2>err",
            folder.Path(), programs, command);
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Read(const std::string& file) const {
        return Platform::Desktop::DiskFiles(folder.Path()).Read(file).value_or("");
    }
    auto LinesIn(const std::string& file) const { return std::ranges::count(Read(file), '\n'); }

    /// Starts the game with `start`, and stops it once it has begun a level or after a minute. `dataHome` is
    /// the folder that holds the game's data folder, as seen from where it starts.
    static std::string PlayToALevel(std::string_view dataHome, std::string_view start) {
        return fmt::format(
            "{1} & for i in $(seq 600); do grep -qs level_start {0}/snug/journal.jsonl && break; "
            "sleep 0.1; done; kill $!; wait $!",
            dataHome, start);
    }

    Testing::TempFolder folder;
};

TEST_F(ProgramsTest, BadInputGetsOneClearLine) {
    folder.Write("ads.json", R"({"ads": "plenty"})");
    folder.Write("broken.json", "{");
    const std::pair<const char*, const char*> cases[] = {
        {"snug --fast", "--fast"},
        {"snug --window 0x10", "--window"},
        {"snug --content nowhere", "nowhere"},
        {"snug --settings none.json", "none.json"},
        {"snug --settings broken.json", "broken.json"},
        {"snug --settings ads.json", "no-fill"},
        {"snug --scene Nowhere", "Nowhere"},
        {"snug --scene '' --data-dir ads.json/save", "data folder"},
        {"SDL_VIDEODRIVER=dummy snug", "OpenGL"},
        {"env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY snug", "no display"},
        {"playtest none.play", "none.play"},
        {"playtest .", "can't be read"},
        {"playtest --screen 720x1280", "1080x1920"},
        {"playtest --clock noon", "--clock"},
        {"playtest --seed -1", "--seed"},
    };
    for (const auto& [command, why] : cases) {
        EXPECT_EQ(Run(command), 2) << command;
        EXPECT_THAT(Read("err"), HasSubstr(why)) << command;
        EXPECT_EQ(LinesIn("err"), 1) << command << "\n" << Read("err");
    }
}

TEST_F(ProgramsTest, AScriptStopsAtItsFirstFailureAndStandardInputGoesOn) {
    folder.Write("a.play", "# a comment\nshot a.png\n\ndance\nstatus\n");
    EXPECT_EQ(Run("playtest --scene '' --screen 1080x2400 a.play"), 1);
    EXPECT_EQ(LinesIn("out"), 2);
    EXPECT_EQ(Engine::Picture::FromPng(Read("a.png")).Size(), Engine::PixelSize(1080, 2400));

    EXPECT_EQ(Run("playtest --scene '' <a.play"), 0) << Read("err");
    EXPECT_EQ(LinesIn("out"), 3);
}

TEST_F(ProgramsTest, ASignalEndsTheGameInTheOrdinaryWay) {
    const char* command =
        "snug --scene '' & while [ ! -e snug/device_id ] && kill -0 $!; do sleep 0.05; done; kill $!; wait "
        "$!";
    EXPECT_EQ(Run(command), 0) << Read("err");
}

// Installed, then moved to another prefix, and started from a third folder: the game finds its content,
// art and fonts, plays into the first level, and ends without an error.
TEST_F(ProgramsTest, TheInstalledGameRunsFromAnyFolderAndAnyPrefix) {
    const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    ASSERT_EQ(
        Run(fmt::format("cmake --install '{}' --prefix installed >/dev/null && mv installed moved", build)),
        0)
        << Read("err");
    const std::filesystem::path prefix = folder.Path() + "/moved";
    EXPECT_THAT(Read("moved/share/applications/snug.desktop"),
                AllOf(HasSubstr("\nExec=snug\n"), HasSubstr("\nIcon=snug\n")));
    EXPECT_TRUE(std::filesystem::exists(prefix / "share/icons/hicolor/scalable/apps/snug.svg"));
    // What the README links to, and the pictures it shows, lie beside it.
    const std::string readme = Read("moved/share/doc/snug/README.md");
    const std::regex linked(R"link(\]\(([^)#:]+)\)|src="([^"]+)")link");
    int links = 0;
    for (auto link = std::sregex_iterator(readme.begin(), readme.end(), linked);
         link != std::sregex_iterator(); ++link, ++links) {
        const std::string file = (*link)[1].matched ? (*link)[1].str() : (*link)[2].str();
        EXPECT_TRUE(std::filesystem::exists(prefix / "share/doc/snug" / file)) << file;
    }
    EXPECT_GT(links, 5);

    EXPECT_EQ(Run(PlayToALevel("..", "mkdir elsewhere && cd elsewhere || exit; ../moved/bin/snug")), 0)
        << Read("err");
    EXPECT_THAT(Read("snug/journal.jsonl"), HasSubstr("\"level_start\""));
    EXPECT_THAT(Read("err"), Not(HasSubstr("[error]")));
}

// Each library that the game loads for itself, there but no library: the game names it and plays on, silent
// and without pictures or text, into the first level.
TEST_F(ProgramsTest, ALibraryThatCantBeLoadedIsNamedAndTheGameGoesOn) {
    const char* libraries[] = {"libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libopenal.so.1",
                               "libcrypto.so.3"};
    for (const char* library : libraries) folder.Write(std::string("broken/") + library, "no library");
    EXPECT_EQ(Run(PlayToALevel(".", "LD_LIBRARY_PATH=broken snug")), 0) << Read("err");
    EXPECT_THAT(Read("snug/journal.jsonl"), HasSubstr("\"level_start\""));
    for (const char* library : libraries)
        EXPECT_THAT(Read("err"), HasSubstr(std::string(library) + " can't be loaded")) << library;
}

TEST_F(ProgramsTest, TheBenchmarkPrintsItsFiguresAndASteadyFrameAllocatesNothing) {
    ASSERT_EQ(Run("bench --json --only 'WholeFrame|UpdateAndBatching/1000/|PaintStroke|LevelFrames'"), 0)
        << Read("err");
    const auto figures = nlohmann::json::parse(Read("out"));
    // The busiest level, idle and with a thing held, for longer than anything that comes round in play.
    EXPECT_GT(figures.at("busiest_drag_cpu_ms"), 0);
    EXPECT_EQ(figures.at("busiest_idle_steady_allocations"), 0);
    EXPECT_EQ(figures.at("busiest_drag_steady_allocations"), 0);
    // Those frames count among the steady ones: the saves and an ad's revenue reported allocate nothing.
    EXPECT_GT(figures.at("busiest_reporting_frames"), 0);
    EXPECT_LT(figures.at("busiest_reporting_frames"),
              figures.at("busiest_measured_frames").get<double>() / 100);
    EXPECT_GT(figures.at("sprites_300_ratio_to_bare_gl"), 0);
    EXPECT_GT(figures.at("sprites_1000_cpu_ms"), 0);
    EXPECT_EQ(figures.at("sprites_300_steady_allocations"), 0);
    EXPECT_EQ(figures.at("sprites_1000_steady_allocations"), 0);
    EXPECT_GT(figures.at("paint_1024_stroke_ms"), 0);
    EXPECT_EQ(figures.at("paint_1024_steady_allocations"), 0);
}

TEST_F(ProgramsTest, TheContentCheckNamesEveryBrokenFile) {
    folder.Write("c/scenes/Good.json", R"({"children": [{"name": "Eye", "Camera": {}}]})");
    folder.Write("c/templates/half.json", R"({"partial": true, "SpriteRenderer": {"sprite": "none"}})");
    EXPECT_EQ(Run("check_content --content c"), 0) << Read("err");

    const std::pair<std::string, const char*> broken[] = {
        {"scenes/Typo.json", R"({"children": [{"name": "Eye", "Camera": {"zoom": 2}}]})"},
        {"scenes/Cut.json", "{"},
        {"config/odd.json", R"({"type": "Nothing"})"},
        {"materials/odd.json", R"({"type": "Material", "shader": "Sparkly"})"},
        {"texts/odd.json", R"({"STRING_A": {"English": "a"}})"},
        {"art/odd.svg", "no picture"},
        {"art/dashed.svg",
         R"(<svg width="8" height="8"><path d="M0 4H8" stroke="red" stroke-dasharray="2 2"/></svg>)"},
        {"sounds/odd.ogg", "no sound"},
    };
    for (const auto& [file, bytes] : broken) folder.Write("c/" + file, bytes);
    EXPECT_EQ(Run("check_content --content c"), 1);
    for (const auto& [file, bytes] : broken)
        EXPECT_THAT(Read("err"), AllOf(HasSubstr(file), Not(HasSubstr("Good"))));
}

}  // namespace
