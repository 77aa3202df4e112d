#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/launch.h"
#include "engine/content/json.h"
#include "platform/desktop/temp_folder.h"
#include "tools/bench/measure.h"

extern char** environ;  // NOLINT: the form that posix_spawn takes

namespace Bench {
namespace {

using Engine::Json;
namespace fs = std::filesystem;

fs::path Beside(const std::string& program) {
    return fs::read_symlink("/proc/self/exe").parent_path() / program;
}

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// A program of the build, started as a shell would start it. With `Probe::On` it reports its pictures (see
/// tools/launch/swap_probe.cpp); without a display it runs on SDL's off-screen driver.
class Child {
public:
    enum class Probe { Off, On };

    Child(const std::string& program, const std::vector<std::string>& arguments, Probe probe,
          std::vector<std::string> settings = {}, const std::string& output = "/dev/null") {
        std::array<int, 2> reports{};
        if (pipe2(reports.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        _reports = reports[0];
        if (probe == Probe::On) {
            settings.push_back("LD_PRELOAD=" + Beside("swap_probe.so").string());
            settings.push_back(fmt::format("SWAP_PROBE_FD={}", reports[1]));
        }
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            settings.emplace_back("SDL_VIDEODRIVER=offscreen");

        std::vector<std::string> words = {Beside(program).string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (char** setting = environ; *setting; ++setting) envp.push_back(*setting);
        for (std::string& setting : settings) envp.push_back(setting.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions{};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, reports[1], reports[1]);  // clears its close-on-exec
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failure = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(reports[1]);
        if (failure != 0) throw std::runtime_error("can't start " + words[0]);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            Wait();
        }
        close(_reports);
    }

    /// The next report, or 0 once the program has ended or `timeoutMs` has passed.
    char Next(int timeoutMs = 30'000) {
        pollfd waiting{.fd = _reports, .events = POLLIN, .revents = 0};
        char mark = 0;
        if (poll(&waiting, 1, timeoutMs) <= 0 || read(_reports, &mark, 1) != 1) return 0;
        return mark;
    }

    /// The processor time that it has used so far, in milliseconds.
    double CpuMs() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", _pid));
        std::string line;
        std::getline(stat, line);
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int index = 3; fields >> field && index <= 15; ++index) {
            if (index >= 14) ticks += std::stod(field);  // the user's time, then the system's
        }
        return ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    void Stop() const { kill(_pid, SIGTERM); }

    void Wait() {
        waitpid(_pid, &_status, 0);
        _pid = 0;
    }

    /// Once it has ended: whether it ran to its end of itself and said that all went well. A figure of a
    /// program that crashed halfway would be of half the work.
    bool Succeeded() const { return WIFEXITED(_status) && WEXITSTATUS(_status) == 0; }

    /// Waits for it to end; the most memory that it held, in MiB. Not the `ru_maxrss` of `wait4`: a child
    /// spawned shares this process's memory until it runs its program, and that counts as the child's
    /// high-water mark, which after the benchmarks that play in this process is larger than the child's own.
    /// Its own is read while it runs, so growth in its last few milliseconds could be missed.
    double WaitForPeakMib() {
        constexpr auto Interval = std::chrono::milliseconds(10);
        long peakKib = 0;
        while (waitpid(_pid, &_status, WNOHANG) == 0) {
            std::ifstream file(fmt::format("/proc/{}/status", _pid));
            for (std::string line; std::getline(file, line);) {
                if (line.starts_with("VmHWM:")) peakKib = std::max(peakKib, std::stol(line.substr(6)));
            }
            std::this_thread::sleep_for(Interval);
        }
        _pid = 0;
        return static_cast<double>(peakKib) / 1024;
    }

private:
    pid_t _pid = 0;
    int _reports = -1;
    int _status = 0;  // as `waitpid` gives it, once it has ended
};

/// From the start of the process to its first picture, taking turns with the bare program so that whatever
/// else the machine is doing slows both alike. The first turn only fills the file cache.
void Launching(benchmark::State& state) {
    constexpr int Turns = 10;
    const Platform::Desktop::TempFolder data;
    const auto firstPicture = [&](const std::string& program, const std::vector<std::string>& arguments) {
        const double start = NowMs();
        Child child(program, arguments, Child::Probe::On, {"SWAP_PROBE_QUIT_AT=1"});
        if (child.Next() != 'f') throw std::runtime_error(program + " showed nothing");
        const double taken = NowMs() - start;
        child.Wait();
        return taken;
    };
    for (auto _ : state) {
        Samples game;
        Samples bare;
        for (int turn = 0; turn <= Turns; ++turn) {
            const double gameMs = firstPicture("snug", {"--data-dir", data.Path(), "--window", "540x960"});
            const double bareMs = firstPicture("bare_window", {});
            if (turn == 0) continue;
            game.Add(gameMs);
            bare.Add(bareMs);
        }
        state.counters["launch_first_frame_ms"] = game.MedianMs();
        state.counters["launch_bare_sdl_gl_ms"] = bare.MedianMs();
        state.counters["launch_ratio_to_bare"] = game.MedianMs() / bare.MedianMs();
    }
}
BENCHMARK(Launching)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The game shown for two seconds, then minimised for five: what it draws and what processor time it takes.
void Minimised(benchmark::State& state) {
    constexpr int ShownFrames = 120;
    constexpr int MinimisedMs = 5000;
    const Platform::Desktop::TempFolder data;
    for (auto _ : state) {
        Child game("snug", {"--data-dir", data.Path(), "--window", "540x960"}, Child::Probe::On,
                   {fmt::format("SWAP_PROBE_MINIMISE_AT={}", ShownFrames)});
        if (game.Next() != 'f') throw std::runtime_error("the game showed nothing");
        const double shownAt = NowMs();
        const double shownCpu = game.CpuMs();
        while (true) {
            const char mark = game.Next();
            if (mark == 'm') break;
            if (mark == 0) throw std::runtime_error("the game was never minimised");
        }
        const double minimisedAt = NowMs();
        const double minimisedCpu = game.CpuMs();
        int pictures = 0;
        for (double now = NowMs(); now < minimisedAt + MinimisedMs; now = NowMs()) {
            if (game.Next(static_cast<int>(minimisedAt + MinimisedMs - now)) == 'f') ++pictures;
        }
        const double endCpu = game.CpuMs();
        game.Stop();
        game.Wait();
        // One that had ended would have drawn nothing and spent nothing too.
        if (!game.Succeeded()) throw std::runtime_error("the game didn't last while it was minimised");
        state.counters["shown_cpu_percent"] = (minimisedCpu - shownCpu) / (minimisedAt - shownAt) * 100;
        state.counters["minimised_cpu_percent"] = (endCpu - minimisedCpu) / MinimisedMs * 100;
        state.counters["minimised_frames_drawn"] = pictures;
    }
}
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The catalogue's levels, in its order.
std::vector<int> CatalogueLevelIds() {
    const fs::path content = App::DefaultContentFolder();
    const Json catalogue = Json::parse(std::ifstream(content / "templates/managers/level_manager.json"));
    std::vector<int> ids;
    for (const Json& config : catalogue.at("LevelManager").at("_configs")) {
        const Json level = Json::parse(std::ifstream(content / (config.get<std::string>() + ".json")));
        ids.push_back(level.at("ID").get<int>());
    }
    return ids;
}

/// Every level won in turn, then the hubs; as a script of `playtest`.
std::string PlayThrough() {
    std::string script = "wait 5\n";
    for (const int level : CatalogueLevelIds()) script += fmt::format("level {}\nsolve\nwait 2\n", level);
    for (const char* scene : {"LevelSelection", "MainMenu", "Collection", "LevelSelection"})
        script += fmt::format("scene {}\nwait 2\n", scene);
    return script;
}

/// The game seconds that a play-through's answers account for; the waits between them add more.
double GameSeconds(const std::string& answersFile) {
    double seconds = 0;
    std::ifstream answers(answersFile);
    for (std::string line; std::getline(answers, line);) {
        const Json answer = Json::parse(line, nullptr, false);
        if (answer.is_discarded() || !answer.value("ok", false))
            throw std::runtime_error("the play-through failed: " + line);
        seconds += answer.value("seconds", 0.0);
    }
    return seconds;
}

/// `playtest` plays the game through, without drawing and then drawing every frame.
void PlayThroughs(benchmark::State& state) {
    const Platform::Desktop::TempFolder folder;
    folder.Write("play.txt", PlayThrough());
    const std::string script = folder.Path() + "/play.txt";
    const std::string answers = folder.Path() + "/answers.jsonl";
    for (auto _ : state) {
        const double start = NowMs();
        Child undrawn("playtest", {script}, Child::Probe::Off, {}, answers);
        undrawn.Wait();
        const double wallSeconds = (NowMs() - start) / 1000;
        if (!undrawn.Succeeded()) throw std::runtime_error("the play-through without drawing failed");
        state.counters["playtest_speed_to_real_time"] = GameSeconds(answers) / wallSeconds;

        Child drawn("playtest", {script, "--draw"}, Child::Probe::Off, {}, answers);
        const double peakMib = drawn.WaitForPeakMib();
        if (!drawn.Succeeded()) throw std::runtime_error("the drawn play-through failed");
        GameSeconds(answers);
        state.counters["play_through_peak_mib"] = peakMib;
    }
}
BENCHMARK(PlayThroughs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
