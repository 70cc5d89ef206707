/*
 * Loads a one-object scene from JSON text and checks that its audio source finds its clip and
 * starts it. A null backend records the play request, and the test reads the clip name, loop flag
 * and volume back from that record. The resource root and the backend are static state, so both
 * are set before the scene loads.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/data/SceneLoader.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

TEST(AudioSceneDataTest, SourcesLoadTheirClipAndPlayOnAwake) {
    Resources::SetRoot("tests/platform/audio/assets");  // tests run in the source folder
    NullAudioBackend& record = Audio::UseNullBackend();
    Scene scene;
    LoadResult r = SceneLoader(scene).LoadSceneText(R"({"objects": [
      {"name": "Ambience", "components": [
        {"type": "AudioSource", "clip": "Sound/Tone", "loop": true, "volume": 0.3,
         "playOnAwake": true}]}]})",
                                                    "audio.json");
    ASSERT_TRUE(r.ok) << r.error;
    auto* source = scene.FindByPath("Ambience")->GetComponent<AudioSource>();
    ASSERT_TRUE(source->clip());
    EXPECT_EQ(source->clip()->name(), "Tone");
    // No frame has run yet: the play must have started by the time the load returned.
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(record.events().size(), 1u);
    EXPECT_EQ(record.events()[0].clip, "Tone");
    EXPECT_TRUE(record.events()[0].loop);
    EXPECT_FLOAT_EQ(record.events()[0].volume, 0.3f);
    // The root outlives this test, so it is reset for whatever runs next in the process.
    Resources::SetRoot({});
}

}  // namespace
}  // namespace hh
