#include "engine/draw/rasteriser.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/content/source.h"

namespace Engine {
namespace {

constexpr const char* Drawing = R"(<svg width="40" height="30">
    <circle cx="20" cy="15" r="12" fill="#c84"/><rect width="10" height="30" fill="#48c"/></svg>)";

/// Holds a worker until it is let go.
class Gate {
public:
    std::function<Picture()> Work() {
        return [this] {
            _entered = true;
            while (!_open) std::this_thread::yield();
            return Picture({1, 1});
        };
    }
    void AwaitEntry() const {
        while (!_entered) std::this_thread::yield();
    }
    void Open() { _open = true; }

private:
    std::atomic<bool> _entered = false;
    std::atomic<bool> _open = false;
};

TEST(RasteriserTest, WorkersAndTheMainThreadRasteriseAlike) {
    const Picture expected = Picture::FromSvg(Drawing, {80, 60});
    for (const int workers : {0, 1, 3}) {
        Rasteriser rasteriser(workers);
        std::vector<std::shared_ptr<Rasteriser::Job>> jobs;
        for (int job = 0; job < 12; ++job)
            jobs.push_back(rasteriser.Submit([] { return Picture::FromSvg(Drawing, {80, 60}); }));
        // Taken at once, some are still waiting and are done here, some are on their way.
        for (const auto& job : jobs) {
            const Picture picture = rasteriser.Take(*job);
            EXPECT_EQ(picture.Size(), expected.Size()) << workers;
            EXPECT_TRUE(std::ranges::equal(picture.Pixels(), expected.Pixels())) << workers;
        }
    }
}

TEST(RasteriserTest, UrgentWorkGoesFirstAndUnwantedWorkIsNeverDone) {
    Rasteriser rasteriser(1);
    Gate gate;
    const auto blocker = rasteriser.Submit(gate.Work());
    gate.AwaitEntry();

    std::vector<std::string> order;  // written by the one worker, read once it is idle
    const auto noting = [&](std::string name) {
        return [&order, name] {
            order.push_back(name);
            return Picture({1, 1});
        };
    };
    const auto spare = rasteriser.Submit(noting("spare"), Rasteriser::Urgency::Spare);
    auto dropped = rasteriser.Submit(noting("dropped"));
    const auto soon = rasteriser.Submit(noting("soon"));
    dropped.reset();
    gate.Open();
    while (!rasteriser.IsDone(*spare)) std::this_thread::yield();  // taking it would do it here
    EXPECT_TRUE(rasteriser.IsDone(*soon));
    EXPECT_EQ(order, (std::vector<std::string>{"soon", "spare"}));
}

TEST(RasteriserTest, AFailureReachesWhoeverTakesThePicture) {
    for (const int workers : {0, 2}) {
        Rasteriser rasteriser(workers);
        const auto broken = rasteriser.Submit([] { return Picture::FromSvg("<svg>", {8, 8}); });
        EXPECT_THROW(rasteriser.Take(*broken), ContentError) << workers;
    }
}

TEST(RasteriserTest, EndingStopsTheWorkersAndDropsWhatWaits) {
    std::atomic<int> done = 0;
    Gate gate;
    std::vector<std::shared_ptr<Rasteriser::Job>> jobs;
    {
        Rasteriser rasteriser(2);
        jobs.push_back(rasteriser.Submit(gate.Work()));
        gate.AwaitEntry();
        for (int job = 0; job < 50; ++job) {
            jobs.push_back(rasteriser.Submit([&] {
                ++done;
                return Picture::FromSvg(Drawing, {400, 300});
            }));
        }
        gate.Open();
    }
    EXPECT_LT(done, 50);  // the two workers finished what they were on, and no more
}

}  // namespace
}  // namespace Engine
