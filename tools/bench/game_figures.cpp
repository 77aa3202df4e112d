#include <algorithm>
#include <filesystem>
#include <fstream>

#include <malloc.h>
#include <nlohmann/json.hpp>

#include "app/launch.h"
#include "engine/draw/batches.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/steps/step_drag_something_into_box.h"
#include "levelplay/flow/general_game_manager.h"
#include "platform/ads/max_client.h"
#include "platform/desktop/temp_folder.h"
#include "shell/config/level_manager.h"
#include "shell/transitions/base_transition.h"
#include "tools/bench/bare_loop.h"
#include "tools/bench/measure.h"
#include "tools/playtest/ads.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/session.h"
#include "tools/playtest/solve/aim.h"
#include "tools/playtest/solve/solver.h"

namespace Bench {
namespace {

using namespace Engine;
using Qelta::Game::GeneralGameManager;
using Qelta::Game::LevelManager;
using Qelta::Template::Organization::IItemDrag;
using Qelta::Template::Organization::Step_DragSomethingIntoBox;

constexpr PixelSize WindowSize{540, 960};  // half of the smallest logical screen, as `playtest` draws it
constexpr double SecondsToSettle = 6;      // for a level's opening moves, and the save that follows them
constexpr double SecondsToRestock = 20;    // for the six native ads of the stock, three seconds apart
/// Less than a player takes from the launch to a level: what the game rasterises ahead from the start is done
/// by then.
constexpr double SecondsBeforePopup = 2;
/// Longer than the slowest of what the game does again and again in play: the pet gets hungrier once a
/// minute.
constexpr int FramesMeasured = static_cast<int>(65 / FrameSeconds);
/// Long enough for what comes round in play to have been met once, such as each of the banner's tips, a new
/// one every half minute, with the glyphs and the picture that it draws for the first time.
constexpr int FramesToWarm = static_cast<int>(300 / FrameSeconds);

/// The whole game as `playtest` runs it, on a new player's data. Its off-screen window of 540x960 is there
/// from the launch, as the game's is, so that the drawings that the game rasterises ahead from the start are
/// ready as they would be; it draws only when asked.
class Game {
public:
    explicit Game(Platform::Desktop::Settings settings = {})
        : _session(Options(_data.Path(), std::move(settings)), Playtest::Session::Drawing::Ready) {
        World::Current().On(Phase::Draw).Add(_drawing, [] {
            if (IsDrawing()) Service<Renderer>().DrawWindow(WindowSize, {.size = WindowSize});
        });
    }

    void Do(std::string_view command) {
        const Json answer = _session.Answer(command);
        if (!answer["ok"].get<bool>())
            throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].get<std::string>()));
    }

    static void Frame() { World::Current().RunFrame(FrameSeconds); }
    /// All that a frame costs but the driver's work: the world's frame, and sorting and batching its picture.
    static const Batches& BatchedFrame() {
        Frame();
        return Service<Renderer>().BatchScreen(WindowSize);
    }
    /// Draws in the frame's own phase, as the game's window does: before the end of the frame, at which a
    /// scene that has been read comes to life.
    static void DrawnFrame() {
        IsDrawing() = true;
        Frame();
        IsDrawing() = false;
        FinishDrawing();
    }
    static void DrawnFrames(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame) DrawnFrame();
    }

private:
    static App::LaunchOptions Options(const std::string& dataFolder, Platform::Desktop::Settings settings) {
        App::LaunchOptions options;
        options.dataFolder = dataFolder;
        options.settings = std::move(settings);
        options.seed = 1;
        return options;
    }

    static bool& IsDrawing() {
        static bool isDrawing = false;
        return isDrawing;
    }

    Platform::Desktop::TempFolder _data;
    Playtest::Session _session;
    Tracked _drawing;  // owns the drawing's listener
};

int DrawCalls(const Batches& batches) {
    return static_cast<int>(
        std::ranges::count_if(batches.list, [](const Batch& batch) { return !batch.beginsMask; }));
}

size_t Quads(const Batches& batches) {
    return batches.vertices.size() / 4;
}

std::vector<int> LevelIds() {
    return LevelManager::I().LevelIDs();
}

/// Draws at least once, which also sets the atlas to the window's scale. What a level opens with, a gift or
/// an ad, is tapped away as a player would, so that the frames measured are those of play.
void AwaitPlay() {
    Game::DrawnFrame();
    for (int frame = 0; frame < 600 && Playtest::GameStateName() != "Playing"; ++frame) {
        if (!Playtest::UncoverGame() && !Playtest::ClosePopup()) Game::DrawnFrame();
    }
}

/// What a level draws once it has settled: the most in any frame of a second.
struct Busyness {
    size_t quads = 0;
    int drawCalls = 0;
};

Busyness Survey(Game& game, int level) {
    game.Do(fmt::format("level {}", level));
    AwaitPlay();
    for (int frame = 0; frame < static_cast<int>(SecondsToSettle / FrameSeconds); ++frame)
        Game::BatchedFrame();
    if (Playtest::GameStateName() != "Playing")
        throw std::runtime_error(fmt::format("level {} is {}, not in play, once it has settled", level,
                                             Playtest::GameStateName()));
    Busyness most;
    for (int frame = 0; frame < 60; ++frame) {
        const Batches& batches = Game::BatchedFrame();
        most.quads = std::max(most.quads, Quads(batches));
        most.drawCalls = std::max(most.drawCalls, DrawCalls(batches));
    }
    return most;
}

/// Plays the level on until what comes round in play has been met once, and loads it again whenever it
/// leaves play on its own, as a level's timer or an ad may make it do.
void WarmUp(Game& game, int level) {
    for (int frame = 0; frame < FramesToWarm; ++frame) {
        if (Playtest::GameStateName() != "Playing") Survey(game, level);
        Game::BatchedFrame();
    }
}

/// What a player would reach for first: the loose things that the current steps want put away, then whatever
/// else a finger can hold, tools among them.
std::vector<IItemDrag*> ThingsToHold() {
    std::vector<IItemDrag*> things;
    for (const auto* step : FindAllInWorld<Step_DragSomethingIntoBox>()) {
        if (!step->IsActiveAndEnabled()) continue;
        for (auto* item : step->Items()) {
            if (!item->IsInsideBox()) things.push_back(item);
        }
    }
    for (auto* thing : FindAllInWorld<IItemDrag>()) {
        if (std::ranges::find(things, thing) == things.end()) things.push_back(thing);
    }
    return things;
}

/// Holds the first thing that the finger really picks up, and circles with it, never letting it go. A thing
/// that is locked, covered or off the screen is passed over, as the drag input would pass it over.
class Drag {
public:
    Drag() {
        for (IItemDrag* thing : ThingsToHold()) {
            if (!thing->IsEnable() || !thing->CanDrag()) continue;
            const auto grip = Playtest::ReachablePointOn(thing->ThisGameObject());
            if (!grip) continue;
            Input().FeedDown(*grip);
            Game::Frame();
            if (thing->IsDragging()) {
                std::tie(_held, _grip) = std::tuple(Ref(*thing), *grip);
                return;
            }
            Input().FeedCancel();
            Game::Frame();
        }
        throw std::runtime_error("no item can be picked up");
    }
    Drag(const Drag&) = delete;
    Drag& operator=(const Drag&) = delete;
    ~Drag() { Input().FeedCancel(); }

    /// Throws if the thing was let go or taken away, so that the frames measured were a drag's.
    void CheckHeld() const {
        if (!_held || !_held->IsDragging())
            throw std::runtime_error("the dragged thing was let go before the frames were measured");
    }

    /// The finger's move for the coming frame.
    void Move() {
        constexpr float Radius = 80;          // logical pixels
        constexpr float TurnPerFrame = 0.1f;  // radians: a lively hand
        _angle += TurnPerFrame;
        Input().FeedMove(_grip + Radius * Vec2(std::cos(_angle) - 1, std::sin(_angle)));
    }

private:
    Ref<IItemDrag> _held;
    Vec2 _grip{0};
    float _angle = 0;
};

/// Counts the frames in which the game hands its records to the outside, so that a figure can say that they
/// were among those measured: it writes its save once a minute, as the pet gets hungrier, and reports each
/// ad's revenue, a banner's every half minute, to the analytics and the attribution. They are held to the
/// same rule as every other frame.
class Reports final : public Tracked {
public:
    Reports() {
        using enum Platform::MaxFormat;
        for (const auto format : {AppOpen, Interstitial, Rewarded, RewardedInterstitial, Banner, MRec}) {
            Service<Platform::MaxClient>().EventsOf(format).OnRevenuePaid.Add(
                *this, [this](const Platform::MaxImpression*) { ++_paid; });
        }
    }

    void Take(Samples& samples, FunctionRef<void()> frame) {
        const int64_t writes = Orbkit::SaveManager::I().WriteCount();
        const int paid = _paid;
        samples.Take(frame);
        if (Orbkit::SaveManager::I().WriteCount() != writes || _paid != paid) ++_count;
    }

    int Count() const { return _count; }

private:
    int _paid = 0;
    int _count = 0;
};

/// Every level in the catalogue, so that new ones are measured too; the frames are of the busiest.
void LevelFrames(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        int busiest = 0;
        Busyness most;
        for (const int level : LevelIds()) {
            const Busyness busyness = Survey(game, level);
            state.counters[fmt::format("level_{}_quads", level)] = static_cast<double>(busyness.quads);
            state.counters[fmt::format("level_{}_draw_calls", level)] = busyness.drawCalls;
            if (busyness.quads > most.quads) std::tie(busiest, most) = std::tie(level, busyness);
        }
        state.counters["busiest_level"] = busiest;
        Survey(game, busiest);
        WarmUp(game, busiest);
        Survey(game, busiest);

        Reports reports;
        Samples idle(Samples::Clock::Cpu);
        for (int frame = 0; frame < FramesMeasured; ++frame) reports.Take(idle, [] { Game::BatchedFrame(); });
        if (Playtest::GameStateName() != "Playing")
            throw std::runtime_error("the busiest level left play while its idle frames were measured");

        Samples dragging(Samples::Clock::Cpu);
        Samples drawn;
        int drawCalls = 0;
        {
            Drag drag;
            for (int frame = 0; frame < FramesMeasured; ++frame) {
                drag.Move();
                reports.Take(dragging,
                             [&] { drawCalls = std::max(drawCalls, DrawCalls(Game::BatchedFrame())); });
            }
            for (int frame = 0; frame < 300; ++frame) {
                drag.Move();
                drawn.Take([] { Game::DrawnFrame(); });
            }
            drag.CheckHeld();
        }
        state.counters["busiest_idle_cpu_ms"] = idle.MedianMs();
        state.counters["busiest_idle_steady_allocations"] = idle.SteadyAllocations();
        state.counters["busiest_drag_cpu_ms"] = dragging.MedianMs();
        state.counters["busiest_drag_cpu_p99_ms"] = dragging.PercentileMs(99);
        state.counters["busiest_drag_steady_allocations"] = dragging.SteadyAllocations();
        state.counters["busiest_drag_frame_ms"] = drawn.MedianMs();
        state.counters["busiest_drag_draw_calls"] = drawCalls;
        state.counters["busiest_measured_frames"] = 2 * FramesMeasured;
        state.counters["busiest_reporting_frames"] = reports.Count();
    }
}
BENCHMARK(LevelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

bool HasArrived(const std::string& scene) {
    return Service<Scenes>().ActiveName() == scene && !Qelta::Game::BaseTransition::Running();
}

/// From one level to the next, as their order goes, with every frame drawn. The loading is what the frames of
/// the change cost beyond an ordinary one of them, so the transition's own length doesn't count.
void LevelLoads(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.Do("level 1");
        double slowestLoad = 0;
        double slowestFrame = 0;
        for (const int level : LevelIds()) {
            const std::string scene = LevelManager::I().GetLevelConfig(level)->SceneReference;
            Orbkit::UIManager::I().CloseAllInLayer(Orbkit::EUILayer::Popup);
            Game::DrawnFrame();
            Samples frames;
            GeneralGameManager::I().GotoLevel(level);
            for (int frame = 0; frame < 600 && !HasArrived(scene); ++frame)
                frames.Take([] { Game::DrawnFrame(); });
            frames.Take([] { Game::DrawnFrame(); });  // the first in which the level starts
            if (!HasArrived(scene)) throw std::runtime_error("the level " + scene + " didn't load");

            double load = 0;
            for (const double ms : frames.Each()) load += std::max(0.0, ms - frames.MedianMs());
            state.counters[fmt::format("level_{}_load_ms", level)] = load;
            slowestLoad = std::max(slowestLoad, load);
            slowestFrame = std::max(slowestFrame, frames.MaxMs());
            AwaitPlay();
        }
        state.counters["level_load_slowest_ms"] = slowestLoad;
        state.counters["level_load_longest_frame_ms"] = slowestFrame;
    }
}
BENCHMARK(LevelLoads)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Every popup in the content, as the view path that opens it.
std::vector<std::string> Popups() {
    const std::filesystem::path views = std::filesystem::path(App::DefaultContentFolder()) / "UI";
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(views / "Popup")) {
        if (entry.path().extension() != ".json") continue;
        found.push_back(std::filesystem::relative(entry.path(), views).replace_extension().generic_string());
    }
    std::ranges::sort(found);
    return found;
}

/// A popup opened for the first time in a level, to its first picture. It is the first popup of a game of
/// its own, since a popup opened before it would have left it what they share, glyphs of the same size or a
/// twin's drawings, that a player who meets it first doesn't find. It is opened as the game opens it: one
/// with a twin that leaves room for the medium rectangle only while the remote switch of that ad is off,
/// since while it is on the game opens the twin, and the plain popup would have the ad over it.
double FirstOpeningMs(const std::string& popup, bool hasTwin) {
    Platform::Desktop::Settings settings;
    if (hasTwin) settings.remoteConfig["EnableShowMRecAndBanner"] = "false";
    Game game(std::move(settings));
    game.Do("level 2");
    AwaitPlay();
    Game::DrawnFrames(SecondsBeforePopup);
    for (int frame = 0; frame < 600 && Service<Renderer>().IsRasterisingAhead(); ++frame) Game::DrawnFrame();
    Samples opening;
    Orbkit::BaseUIView* view = nullptr;
    opening.Take([&] {
        view = Orbkit::UIManager::I().Open(popup);
        Game::DrawnFrame();
    });
    if (!view) throw std::runtime_error("there is no view " + popup);
    return opening.MaxMs();
}

/// Each popup's first opening in a few games of its own: the median of them, since one frame on a shared
/// machine may take half as long again as the next, and the slowest of all.
void PopupOpenings(benchmark::State& state) {
    constexpr int Games = 3;
    for (auto _ : state) {
        double slowest = 0;
        double slowestEver = 0;
        const std::vector<std::string> popups = Popups();
        for (const std::string& popup : popups) {
            const bool hasTwin = std::ranges::find(popups, popup + "_MRec") != popups.end();
            Samples openings;
            for (int game = 0; game < Games; ++game) openings.Add(FirstOpeningMs(popup, hasTwin));
            state.counters[fmt::format("popup_{}_ms", std::filesystem::path(popup).filename().string())] =
                openings.MedianMs();
            slowest = std::max(slowest, openings.MedianMs());
            slowestEver = std::max(slowestEver, openings.MaxMs());
        }
        state.counters["popup_first_open_slowest_ms"] = slowest;
        state.counters["popup_first_open_slowest_single_ms"] = slowestEver;
    }
}
BENCHMARK(PopupOpenings)->Iterations(1)->Unit(benchmark::kMillisecond);

/// What the process holds, by three counts that each see what the others miss.
struct Held {
    int64_t blocks = 0;      // from `new`, on any thread
    double heapKiB = 0;      // as the C library counts it, with what the driver and other libraries allocate
    double residentMiB = 0;  // in memory, with the driver's textures and what the C library keeps for reuse

    static Held Now() {
        const struct mallinfo2 heap = mallinfo2();
        std::ifstream statm("/proc/self/statm");
        size_t pages = 0;
        size_t resident = 0;
        statm >> pages >> resident;
        return {.blocks = LiveAllocations(),
                .heapKiB = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 10),
                .residentMiB =
                    static_cast<double>(resident * static_cast<size_t>(sysconf(_SC_PAGESIZE))) / (1 << 20)};
    }
};

/// What is held once the scene has stood for long enough for the stock of native ads, which the level
/// selection draws on, to be full again: each takes three seconds to request.
Held Settled() {
    for (int frame = 0; frame < static_cast<int>(SecondsToRestock / FrameSeconds); ++frame) Game::Frame();
    return Held::Now();
}

/// Round the levels and the hubs, 200 times, drawing each scene. What is held at the end beyond what was held
/// about halfway, when every scene had been seen many times and the game's start-up was long over, has
/// leaked. The two points are in the same scene, since one scene holds hundreds of blocks more than another.
/// What is kept once met, such as the glyphs of the scenes' texts, has all been met by then and reads as no
/// growth, while a block lost in each change reads as a hundred.
void SceneChanges(benchmark::State& state) {
    constexpr int Changes = 200;
    for (auto _ : state) {
        Game game;
        game.Do("level 1");
        std::vector<std::string> scenes = {"LevelSelection", "MainMenu"};
        for (const int level : LevelIds())
            scenes.push_back(LevelManager::I().GetLevelConfig(level)->SceneReference);
        const int round = static_cast<int>(scenes.size());
        // The last change's scene, a whole number of rounds earlier.
        const int halfway = Changes - 1 - Changes / 2 / round * round;

        Held before;
        for (int change = 0; change < Changes; ++change) {
            game.Do("scene " + scenes[change % scenes.size()]);
            Game::DrawnFrames(0.1);
            if (change == halfway) before = Settled();
        }
        const Held after = Settled();
        state.counters["scene_changes"] = Changes;
        state.counters["scene_changes_compared"] = Changes - 1 - halfway;
        state.counters["scene_changes_live_allocations_growth"] =
            static_cast<double>(after.blocks - before.blocks);
        state.counters["scene_changes_heap_growth_kib"] = after.heapKiB - before.heapKiB;
        state.counters["scene_changes_resident_growth_mib"] = after.residentMiB - before.residentMiB;
    }
}
BENCHMARK(SceneChanges)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
