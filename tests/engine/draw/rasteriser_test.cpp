/*
 * Checks that picture-making work gives the same result whether worker threads or the calling
 * thread do it. Jobs go in through Submit, and Take returns the picture, or throws the work's
 * failure, doing the work itself when no worker has begun it. A gate that spins on atomic flags
 * holds a worker at a known point, so that the tests of order, waiting and shutdown start from a
 * known state. The handle that Submit returns keeps a job wanted: dropping it before a worker gets
 * there cancels the job.
 */
#include "engine/draw/rasteriser.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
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
    // The work holds a pointer to the gate, so the gate has to outlive the job; a worker inside it
    // spins until Open is called, so a rasteriser can't finish ending before that.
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
    // With no workers, all twelve jobs are done inside Take.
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

TEST(RasteriserTest, ADrawingMadeInBandsIsTheWholeDrawing) {
    // Off the origin, stretched unevenly, with a gradient, a stroke and a curve across every band.
    constexpr const char* Scene = R"svg(<svg width="120" height="90" viewBox="-30 10 60 45">
        <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="#8cf"/><stop offset="1" stop-color="#fd9"/></linearGradient></defs>
        <rect x="-30" y="10" width="60" height="45" fill="url(#sky)"/>
        <path d="M-28 50 C-10 5 10 60 28 14" stroke="#4a3428" stroke-width="1.7" fill="none"/>
        <ellipse cx="3.3" cy="31.7" rx="17.1" ry="11.9" fill="#5dbb63" fill-opacity="0.6"/></svg>)svg";
    const PixelSize size{173, 131};
    const Picture whole = Picture::FromSvg(Scene, size);
    for (const int bands : {2, 3, 7}) {
        Rasteriser rasteriser(2);
        std::vector<Rasteriser::Work> parts;
        for (int band = 0; band < bands; ++band) {
            // Each band ends where the next begins because both edges use the same whole-number
            // division: 131 rows in 3 bands gives edges 0, 43, 87 and 131, so heights of 43, 44
            // and 44 with no row lost.
            const int bottom = size.y * band / bands;
            const PixelRect rows{{0, bottom}, {size.x, size.y * (band + 1) / bands - bottom}};
            parts.emplace_back([size, rows] { return Picture::FromSvg(Scene, size, rows); });
        }
        const auto job = rasteriser.Submit(std::move(parts), [&](std::vector<Picture> pictures) {
            Picture joined(size);
            // Bands are full width and come in the order they were submitted, so copying them end
            // to end fills the picture, and next has to finish exactly at its end.
            auto next = joined.Pixels().begin();
            for (const Picture& band : pictures) {
                EXPECT_EQ(band.Size().x, size.x);
                next = std::ranges::copy(band.Pixels(), next).out;
            }
            EXPECT_EQ(next, joined.Pixels().end()) << bands;
            return joined;
        });
        // Off its origin the drawing's coverage rounds a little differently; a band out of place, or a row
        // lost at a seam, moves the stroke's edges by a whole pixel, which differs by far more.
        constexpr int Rounding = 8;
        const Picture joined = rasteriser.Take(*job);
        int largest = 0;
        for (size_t index = 0; index < whole.Pixels().size(); ++index) {
            const Pixel a = whole.Pixels()[index];
            const Pixel b = joined.Pixels()[index];
            for (const auto [x, y] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}})
                largest = std::max(largest, std::abs(int{x} - int{y}));
        }
        EXPECT_LE(largest, Rounding) << bands;
    }
}

TEST(RasteriserTest, UrgentWorkGoesFirstAndUnwantedWorkIsNeverDone) {
    Rasteriser rasteriser(1);
    Gate gate;
    const auto blocker = rasteriser.Submit(gate.Work());
    gate.AwaitEntry();

    std::vector<std::string> order;  // written by the one worker, read once it is idle
    const auto noting = [&](std::string name) {
        // name is copied into the work because the parameter is gone by the time a worker runs it;
        // order is held by reference.
        return [&order, name] {
            order.push_back(name);
            return Picture({1, 1});
        };
    };
    // The spare job is submitted before the others, so its coming last in the order shows that
    // urgency decided.
    const auto spare = rasteriser.Submit(noting("spare"), Rasteriser::Urgency::Spare);
    auto dropped = rasteriser.Submit(noting("dropped"));
    const auto soon = rasteriser.Submit(noting("soon"));
    dropped.reset();
    gate.Open();
    while (!rasteriser.IsDone(*spare)) std::this_thread::yield();  // taking it would do it here
    EXPECT_TRUE(rasteriser.IsDone(*soon));
    EXPECT_EQ(order, (std::vector<std::string>{"soon", "spare"}));
}

TEST(RasteriserTest, WhoeverWaitsForAWorkerMayDoOtherWorkMeanwhile) {
    Rasteriser rasteriser(1);
    Gate gate;
    const auto running = rasteriser.Submit(gate.Work());
    gate.AwaitEntry();
    int calls = 0;
    // The callback opens the gate itself: without that the worker would spin and Take would wait
    // for ever.
    const Picture picture = rasteriser.Take(*running, [&] {
        ++calls;
        EXPECT_FALSE(rasteriser.IsDone(*running));
        gate.Open();
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(picture.Size(), PixelSize(1, 1));

    // Nothing to wait for when this thread does it all itself.
    Rasteriser alone(0);
    const auto waiting = alone.Submit([] { return Picture({2, 2}); });
    EXPECT_EQ(alone.Take(*waiting, [&] { ++calls; }).Size(), PixelSize(2, 2));
    EXPECT_EQ(calls, 1);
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
    // The handles are kept outside the block so that the waiting jobs are still wanted when the
    // rasteriser ends.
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
        // Opened before the block ends, because the destructor waits for the worker held at the
        // gate.
        gate.Open();
    }
    EXPECT_LT(done, 50);  // the two workers finished what they were on, and no more
}

}  // namespace
}  // namespace Engine
