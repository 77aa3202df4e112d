/*
 * Plays sounds through an OpenAL device that renders into memory, and measures the samples instead
 * of trusting the state of the manager. The fixture writes pure tones as clips and spawns a
 * manager that knows them. Listen then advances the world and the device together, and Heard turns
 * the output into a level and a pitch. The silent tests at the end install no such device and
 * check voices by time alone.
 */
#include <algorithm>
#include <cmath>

#include <sndfile.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/openal/openal_device.h"
#include "framework/audio/sound_manager.h"
#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

using testing::ElementsAre;

constexpr int Rate = OpenAlDevice::LoopbackRate;
constexpr float ToneHertz = 441;
constexpr float ToneLevel = 0.25f;

/// The left channel of a stretch of output.
struct Heard {
    /// 1 for the test tone at full volume.
    float Level() const { return std::ranges::max(samples) / ToneLevel; }

    // Counts the rises through zero, one for each period, and divides by the length in seconds.
    float Hertz() const {
        int rises = 0;
        for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<float>(rises * Rate) / static_cast<float>(samples.size());
    }

    std::vector<float> samples;
};

/// "Beep" is a tone of one second. "Tune" and "Other" last six, which is long enough to be streamed.
class SoundTest : public Testing::WorldTest {
protected:
    SoundTest() {
        WriteTone("beep", 1);
        WriteTone("tune", 6);
        WriteTone("other", 6);
        Spawn(R"({"SoundManager": {"_cachedSoundSOs": [{"identifier": "Beep", "clip": "beep"},
            {"identifier": "Soft", "clip": "beep", "volume": 0.5, "pitch": 2},
            {"identifier": "Tune", "clip": "tune"}, {"identifier": "Other", "clip": "other"}]}})");
    }

    static SoundManager& Sounds() { return SoundManager::I(); }

    /// Runs frames, and returns what they sound like once a change of volume has settled.
    Heard Listen(double seconds = 0.25) {
        constexpr int FrameSamples = Rate / 60;
        Heard heard;
        for (int frame = 0; frame < std::lround(seconds / FrameSeconds); ++frame) {
            // A paused world gets no frames, but the device goes on rendering, so a pause can be
            // listened to.
            if (!world->IsPaused()) RunFrames();
            const std::vector<float> stereo = device.Render(FrameSamples);
            // Samples alternate between left and right, hence the step of 2. The first frame is
            // dropped, so a stretch needs at least two: 0.25 seconds at 60 frames a second keeps
            // 14 of 15.
            for (size_t i = 0; frame > 0 && i < stereo.size(); i += 2) heard.samples.push_back(stereo[i]);
        }
        return heard;
    }

    // Member initialisers run before the constructor's body, so the device is in place before the
    // manager is spawned.
    OpenAlDevice& device = world->Install<AudioDevice, OpenAlDevice>(OpenAlDevice::Output::Loopback);

private:
    // Uncompressed in spite of its name, so that the samples are exact.
    void WriteTone(const std::string& name, int seconds) {
        std::vector<float> stereo;
        for (int i = 0; i < seconds * Rate; ++i) {
            // Both channels get the same value. Taking the phase from i % 100 makes each period
            // hold exactly the same samples, and whole seconds hold whole periods, so a loop joins
            // without a step.
            stereo.insert(
                stereo.end(), 2,
                ToneLevel * std::sin(Radians(360 * ToneHertz / Rate * static_cast<float>(i % 100))));
        }
        SF_INFO format{};
        format.samplerate = Rate;
        format.channels = 2;
        format.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* file = sf_open((content.Path() + "/" + name + ".ogg").c_str(), SFM_WRITE, &format);
        // This call counts single samples, not pairs, so the size of the whole vector is right.
        sf_write_float(file, stereo.data(), std::ssize(stereo));
        // Closing completes the header, so it has to happen before the clip is loaded.
        sf_close(file);
    }
};

TEST_F(SoundTest, VolumeAndPitchMultiply) {
    const struct {
        const char* sound;
        SoundOptions options;
        // The factors of sound, options and setting multiply: 0.5 * 0.5 = 0.25 for the level and 2
        // * 0.25 = 0.5 for the pitch. A setting of 7 sounds like 1.
        float setting, level, pitch;
    } cases[] = {
        {"Beep", {}, 1, 1, 1},
        {"Soft", {}, 1, 0.5, 2},
        {"Soft", {.volumeScale = 0.5, .pitchScale = 0.25}, 1, 0.25, 0.5},
        {"Soft", {}, 0.2f, 0.1f, 2},
        {"Beep", {}, 7, 1, 1},
        {"Tune", {.pitchScale = 1.5}, 1, 1, 1.5},
    };
    for (const auto& [sound, options, setting, level, pitch] : cases) {
        Sounds().SetSFXVolume(setting);
        const Playback playback = Sounds().PlaySFX(sound, options);
        const Heard heard = Listen();
        EXPECT_NEAR(heard.Level(), level, 0.01) << sound;
        // One rise more or less in 14 frames changes the result by about 4 Hz, so 8 allows for it.
        EXPECT_NEAR(heard.Hertz(), ToneHertz * pitch, 8) << sound;
        // Otherwise this sound would add to the level of the next case.
        playback.Stop();
    }
}

TEST_F(SoundTest, EachSwitchSilencesItsOwnGroupAndIsSaved) {
    std::vector<bool> told;
    SoundManager::OnMusicStatusChanged.Add(Sounds(), [&](bool isOn) { told.push_back(isOn); });
    Sounds().PlayMusic("Tune");
    // Music is on already, so this is no change: nothing to save and nobody told.
    Sounds().SetMusicStatus(true);
    EXPECT_FALSE(Sounds().DataChanged());
    Sounds().SetMusicStatus(false);
    EXPECT_EQ(Listen().Level(), 0);
    Sounds().PlaySFX("Soft", {.loop = true});
    EXPECT_NEAR(Listen().Level(), 0.5, 0.01);

    EXPECT_TRUE(Sounds().DataChanged());
    const RecordView record = Sounds().GetData();
    EXPECT_EQ(WriteStored(*record.type, record.value),
              R"({"musicStatus":false,"sfxStatus":true,"musicVolume":1.0,"sfxVolume":1.0})");

    // The record has no musicStatus, so music is on again, at 0.75, while the looping effect falls
    // silent. The listener isn't told, which leaves one entry in the list.
    Sounds().SetData(R"({"sfxStatus":false,"musicVolume":0.75})");
    EXPECT_NEAR(Listen().Level(), 0.75, 0.01);
    EXPECT_THAT(told, ElementsAre(false));
}

TEST_F(SoundTest, StreamedMusicLoopsWithoutASeamAndOutlivesAHitch) {
    Sounds().PlayMusic("Tune");
    // Seven seconds take in the point where the tune of six starts again.
    const Heard heard = Listen(7);
    constexpr size_t Period = 100;
    float largestFault = 0;
    // The tone repeats every 100 samples, so a gap or a click anywhere shows up as a difference
    // from the period before.
    for (size_t i = Period; i < heard.samples.size(); ++i)
        largestFault = std::max(largestFault, std::abs(heard.samples[i] - heard.samples[i - Period]));
    EXPECT_LT(largestFault, 0.001);

    // Three seconds are rendered without a frame of the world, as if the game had hung. The music
    // must carry on afterwards.
    device.Render(3 * Rate);
    EXPECT_NEAR(Listen().Level(), 1, 0.01);
}

TEST_F(SoundTest, MusicThatIsPlayingGoesOnUnchanged) {
    Sounds().PlayMusic("Tune", {.loop = false});
    Listen(5);
    // Neither call touches the tune that is playing: its volume stays at 1 and not 0.1, and an
    // unknown name doesn't stop it.
    Sounds().PlayMusic("Tune", {.volumeScale = 0.1f});
    Sounds().PlayMusic("Unknown");
    EXPECT_NEAR(Listen().Level(), 1, 0.01);
    Listen(1);
    // After 5 + 0.25 + 1 seconds the tune has ended, so the second call neither started it again
    // nor made it loop.
    EXPECT_EQ(Listen().Level(), 0);
}

TEST_F(SoundTest, AFadeOutEndsOnlyItsOwnMusic) {
    Sounds().PlayMusic("Tune", {.fadeTime = 1});
    // The level is the peak of the stretch, which in a rising fade is at its end.
    EXPECT_NEAR(Listen(0.5).Level(), 0.5, 0.03);
    for (const char* next : {"Other", "Other"}) {  // another tune, then the one that is fading
        Sounds().StopMusic(1);
        Listen(0.5);
        Sounds().PlayMusic(next);
        // Listens past the moment when the old fade would have ended. If it still applied, the new
        // music would be silent by now.
        Listen(1);
        EXPECT_NEAR(Listen().Level(), 1, 0.01);
    }
    Sounds().StopMusic(1);
    Listen(0.5);
    // In a falling fade the peak is at the start of the stretch, so this is the level halfway
    // through.
    EXPECT_NEAR(Listen(0.5).Level(), 0.5, 0.05);
    EXPECT_EQ(Listen().Level(), 0);
}

TEST_F(SoundTest, AnOldPlaybackLeavesItsVoicesNextSoundAlone) {
    content.Write("beep.json", R"({"type": "SoundSO", "identifier": "Beep", "clip": "beep"})");
    Object& speaker = Spawn(R"({"PlaySound": {"sfx": "beep", "stopWhenDisable": true}})");
    const Playback old = Sounds().PlaySFX("Beep");
    // The beep lasts one second, so its voice is free again for the sounds that follow.
    Listen(1.1);
    const Playback newer[] = {Sounds().PlaySFX("Tune"), Sounds().PlaySFX("Tune")};
    old.Stop();
    speaker.Destroy();
    // Two equal tones in step add up to 2. Less would mean that the old playback or the destroyed
    // speaker had stopped one of them.
    EXPECT_NEAR(Listen().Level(), 2, 0.02);
    EXPECT_FALSE(old.IsPlaying());

    for (const Playback& playback : newer) playback.Stop();
    Object& looper = Spawn(R"({"PlaySound": {"sfx": "beep", "isLoop": true, "playWhenEnable": true}})");
    looper.SetActive(false);
    looper.SetActive(true);
    Listen(1);
    // A level of 1 after more than the beep's length means that exactly one loop is sounding, not
    // a second one from being enabled again.
    EXPECT_NEAR(Listen().Level(), 1, 0.01);
    looper.Destroy();
    EXPECT_EQ(Listen().Level(), 0);
}

TEST_F(SoundTest, PausesSilenceAndKeepThePlace) {
    // Music at 0.25 and the beep at 0.5 give a different sum for each combination, so the level
    // tells which of them is heard.
    Sounds().PlayMusic("Tune", {.volumeScale = 0.25});
    const Playback beep = Sounds().PlaySFX("Beep", {.volumeScale = 0.5});
    world->SetPaused(true);
    // Neither the skipped minute nor the two rendered seconds may use up the beep, which has only
    // one second.
    Time().Skip(60);
    EXPECT_EQ(Listen(2).Level(), 0);
    world->SetPaused(false);
    EXPECT_NEAR(Listen().Level(), 0.75, 0.01);
    EXPECT_TRUE(beep.IsPlaying());

    Sounds().PauseMusic();
    // Silence here means that the pause holds the beep back too, as it still has most of its
    // second left.
    EXPECT_EQ(Listen().Level(), 0);
    // Stopped during the pause, so only the music at 0.25 comes back.
    Sounds().StopSFX("Beep");
    Sounds().ResumeMusic();
    EXPECT_NEAR(Listen().Level(), 0.25, 0.01);

    Service<AudioMixer>().SetListenerPaused(true);
    Service<AudioMixer>().SetListenerVolume(0);
    // The first beep is silenced by the volume of 0 and the second is held by the pause. Only the
    // third sound ignores both, and it is heard at its own 0.5.
    Sounds().PlaySFX("Beep", {.ignoreListnerPause = true});
    Sounds().PlaySFX("Beep", {.ignoreLisnerVolume = true});
    Sounds().PlaySFX("Soft", {.ignoreListnerPause = true, .ignoreLisnerVolume = true});
    EXPECT_NEAR(Listen().Level(), 0.5, 0.01);
}

TEST_F(SoundTest, TheGamesOwnSoundsAreRegisteredAndHeard) {
    Sounds().Self().Destroy();
    // Lets the destruction take effect before the next manager is spawned, so that Sounds finds
    // the new one.
    RunFrames();
    Spawn(R"({"template": "templates/managers/sound_manager"})");
    for (const std::string& name : Service<Assets>().List("sounds", ".json")) {
        // Goes from the asset to its identifier and back through the manager, so a sound that
        // isn't registered there stays silent and fails.
        const Playback playback = Sounds().PlaySFX(LoadAsset<SoundSO>(name)->identifier);
        EXPECT_GT(Listen().Level(), 0.01) << name;
        playback.Stop();
    }
}

using SilentSoundTest = Testing::WorldTest;

TEST_F(SilentSoundTest, VoicesFollowRealTimeWithoutADevice) {
    auto& sounds = Spawn(R"({"template": "templates/managers/sound_manager"})").Get<SoundManager>();
    const double length = LoadAsset<SoundSO>("sounds/win")->clip->Length();
    // Game time stands still, so only real time can bring the sounds to their end.
    Time().SetScale(0);
    const Playback loop = sounds.PlaySFX("Sfx-Tap", {.loop = true});
    const Playback quick = sounds.PlaySFX("Sfx-Win", {.pitchScale = 2});
    // With the loop and the quick one this makes ten voices, and the eleventh sound is refused.
    for (int i = 2; i < 10; ++i) EXPECT_TRUE(sounds.PlaySFX("Sfx-Win"));
    EXPECT_FALSE(sounds.PlaySFX("Sfx-Win"));

    // At pitch 2 the quick sound takes half its length. Just before that no voice is free, and a
    // moment later exactly this one is.
    RunSeconds(length / 2 - 0.05);
    EXPECT_EQ(sounds.TryGetAudioSource(), nullptr);
    RunSeconds(0.1);
    EXPECT_FALSE(quick.IsPlaying());
    EXPECT_FALSE(sounds.PlaySFX("Unknown"));
    // Takes the voice that the quick sound left; the unknown name before it must not have used it
    // up.
    const Playback last = sounds.PlaySFX("Sfx-Win");

    EXPECT_TRUE(loop.IsPlaying());
    // With true only the loop stops, and the sound that plays once goes on.
    sounds.StopAllSFX(true);
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_TRUE(last.IsPlaying());
}

TEST_F(SilentSoundTest, AMissingClipIsAContentErrorAndABrokenOneIsFoundWhenChecked) {
    EXPECT_THROW(Service<Assets>().Get<AudioClip>("absent"), ContentError);

    // Loading doesn't read the file, so that the game starts quickly; the content check reads it.
    content.Write("noise.ogg", "no sound at all");
    const Asset<AudioClip> noise = Service<Assets>().Get<AudioClip>("noise");
    // A file that can't be decoded has no length instead of throwing. Only Check reports it.
    EXPECT_EQ(noise->Length(), 0);
    EXPECT_THROW(noise->Check(), ContentError);
    EXPECT_NO_THROW(LoadAsset<SoundSO>("sounds/win")->clip->Check());
}

}  // namespace
}  // namespace Orbkit
