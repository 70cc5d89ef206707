/*
 * Checks that audio clips take their format and length from WAV and Ogg Vorbis data, and that
 * Resources finds them by a path without extension. WAV input is assembled in memory, field by
 * field, while the Ogg sound is a fixture file. The last test puts both kinds into a scratch
 * folder and loads them from there. The resource root is shared by the whole program, so it is
 * reset after each test.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/log/LogCapture.h"
#include "platform/resources/Resources.h"
#include "support/ScratchDir.h"

namespace hh {
namespace {

// Tests run in the source folder; __FILE__ is relative to the build folder under ccache.
const std::filesystem::path kFixtures = "tests/platform/audio/assets";

// RIFF numbers are little-endian, so the lowest byte goes first: 22050 is 0x5622 and becomes 22 56
// 00 00.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>(v >> (8 * i)));
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v));
    s.push_back(static_cast<char>(v >> 8));
}

// A PCM WAV file; an odd-sized chunk before "fmt " checks the walk over padded chunks.
std::string Wav(int channels, int rate, int bits, int frames, bool extraChunk = false) {
    // The body begins at "WAVE" because the RIFF size counts from there, without the eight bytes
    // before it.
    std::string body = "WAVE";
    if (extraChunk) {
        body += "LIST";
        // The stored size leaves out the pad byte. A reader that skips only 3 bytes would look for
        // "fmt " one byte too early.
        Put32(body, 3);
        body += "abc";
        body.push_back('\0');  // pad byte
    }
    // Bytes per frame over all channels: 2 channels of 16 bits give 4.
    int block = channels * bits / 8;
    body += "fmt ";
    // 16 is the size of the plain PCM format block, and the 1 after it is the format code for PCM.
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, static_cast<std::uint16_t>(channels));
    Put32(body, static_cast<std::uint32_t>(rate));
    // Bytes per second, for example 44100 * 4 = 176400.
    Put32(body, static_cast<std::uint32_t>(rate * block));
    Put16(body, static_cast<std::uint16_t>(block));
    Put16(body, static_cast<std::uint16_t>(bits));
    body += "data";
    Put32(body, static_cast<std::uint32_t>(frames * block));
    // The sample values do not matter, since the tests look only at format and length.
    body.append(static_cast<size_t>(frames * block), '\0');
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

class AudioClipTest : public ::testing::Test {
protected:
    // Runs even when a fatal assertion has ended the test early.
    void TearDown() override { Resources::SetRoot({}); }
    test::ScratchDir dir;
    LogCapture log;
};

TEST_F(AudioClipTest, WavFormatAndLengthComeFromTheHeader) {
    struct Case {
        int channels, rate, bits, frames;
        bool extra;
        float seconds;
    };
    // The seconds are frames / rate: 11025 / 22050 = 0.5 and 2000 / 8000 = 0.25. A frame holds one
    // sample for each channel, so the channel count must not enter the length.
    const Case cases[] = {
        {1, 22050, 16, 11025, false, 0.5f},
        {2, 44100, 16, 44100 * 2, true, 2.f},
        {2, 8000, 8, 2000, true, 0.25f},
    };
    for (const Case& c : cases) {
        auto clip =
            AudioClip::FromBytes("c", Bytes(Wav(c.channels, c.rate, c.bits, c.frames, c.extra)));
        EXPECT_EQ(clip->encoding(), AudioClip::Encoding::Wav);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        // Samples are counted per channel, so stereo does not double them.
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), c.seconds);
    }
    EXPECT_NEAR(AudioClip::Silent("s", 1.5f)->length(), 1.5f, 1e-4f);
}

TEST_F(AudioClipTest, OggVorbisLengthIsRead) {
    auto clip = AudioClip::FromFile(kFixtures / "Sound" / "Tone.ogg");
    // The clip is named after the file, without folder and extension.
    EXPECT_EQ(clip->name(), "Tone");
    EXPECT_EQ(clip->encoding(), AudioClip::Encoding::OggVorbis);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    // Wider than the WAV checks, which compare exact frame counts.
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
}

TEST_F(AudioClipTest, UnreadableBytesThrowNamingTheClip) {
    const std::string broken[] = {"", "hello, not sound", "RIFF\x04\0\0\0WAVE", "OggS garbage"};
    for (const std::string& bytes : broken) {
        try {
            AudioClip::FromBytes("Broken", Bytes(bytes));
            // Not fatal, so the other inputs are still tried.
            ADD_FAILURE() << "accepted " << bytes;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos) << e.what();
        }
    }
}

TEST_F(AudioClipTest, ResourcesFindWavBeforeOggAndLogBrokenFilesOnce) {
    std::filesystem::create_directories(dir / "Sound");
    std::filesystem::copy_file(kFixtures / "Sound" / "Tone.ogg", dir / "Sound" / "Tone.ogg");
    std::filesystem::copy_file(kFixtures / "Sound" / "Tone.ogg", dir / "Sound" / "Both.ogg");
    // One second long against the half second of the Ogg file with the same name, so both encoding
    // and length show which of the two was loaded.
    test::WriteBytes(dir / "Sound" / "Both.wav", Wav(1, 22050, 16, 22050));
    // A name outside ASCII has to survive the way to the file system and back into the clip's
    // name.
    test::WriteBytes(dir / "Sound" / "转盘.wav", Wav(1, 22050, 16, 2205));
    test::WriteBytes(dir / "Sound" / "Bad.wav", "RIFF....WAVEjunk");
    Resources::SetRoot(dir.Path());

    auto tone = Resources::Load<AudioClip>("Sound/Tone");
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->encoding(), AudioClip::Encoding::OggVorbis);
    // Compares pointers: the second load must return the same clip, not an equal one.
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/Tone"), tone);  // cached

    auto both = Resources::Load<AudioClip>("Sound/Both");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->encoding(), AudioClip::Encoding::Wav);
    EXPECT_FLOAT_EQ(both->length(), 1.f);

    auto named = Resources::Load<AudioClip>("Sound/转盘");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->name(), "转盘");

    EXPECT_EQ(Resources::Load<AudioClip>("Sound/Bad"), nullptr);
    // The failure is remembered too: the second attempt is null again but adds no warning.
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/Bad"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/Missing"), nullptr);
    // One for the broken file and one for the missing file, out of three failed loads.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("Bad.wav"));
}

}  // namespace
}  // namespace hh
