// The recorded session's file: what is written reads back the same, to the bit, and every kind
// of damage is refused with the line it is on.
#include "app/SessionRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace hh {
namespace {

using Kind = InputSystem::Kind;

// Positions are compared as bytes because == takes -0 and 0 for equal; the Up event in Sample has
// such a coordinate.
bool SameEvent(const InputSystem::Event& a, const InputSystem::Event& b) {
    return a.kind == b.kind && a.id == b.id && a.key == b.key &&
           std::memcmp(&a.position, &b.position, sizeof a.position) == 0;
}

// A record of awkward values, so that a writer or parser that handles only ordinary ones fails the
// round trip.
SessionRecord Sample() {
    SessionRecord r;
    r.build = "abc123 GNU-12 Debug";
    // Above 2147483647, so reading the seed as a signed 32-bit number would lose it.
    r.seed = 4000000000u;
    r.flags = {{"--ads", "closed"}, {"--window", "1080x2400"}, {"--scene", "my scene.json"}};
    // An empty key, the smallest int, a float with no exact decimal form, a line break and a
    // percent sign inside a key, an empty string next to a lone dash, and bytes outside printable
    // ASCII: each could be confused with the file's own separators or escapes.
    r.rows = {{"", 1},
              {"Gold", -2147483647 - 1},
              {"Volume", 0.1f},
              {"odd\n%key", std::string("")},
              {"Name", std::string("-")},
              {"\xe4\xbd\xbf", std::string("a b\x01")}};
    // A step of a whole number of microseconds, unlike 1.0 / 60.0, which is 16666.67 of them.
    const double window = 16667 / 1e6;
    // Five equal frames, of which 1, 2 and 3 are then altered, so equal steps are interrupted by
    // events, by answers and by a different step.
    r.frames.assign(5, SessionRecord::Frame{1.0 / 60.0, {}, 0});
    r.frames[1].events = {{Kind::Down, 1, {270.f, 480.f}}, {Kind::Move, 1, {201.49797f, 0.1f}}};
    r.frames[2].answers = 3;
    r.frames[3].dt = window;
    r.frames[3].events = {{Kind::Up, 2, {-0.f, 1e-7f}},
                          {Kind::Cancel, 3},
                          {Kind::KeyDown, 0, {}, KeyCode::Escape},
                          {Kind::KeyUp, 0, {}, KeyCode::F9},
                          {Kind::ReleaseAll}};
    r.frames.push_back({0.1 + 0.2, {}, 0});  // not a whole number of microseconds
    r.frames.push_back({0.0, {}, 1});
    r.logHash = 0x0123456789abcdefull;
    r.saveHash = 42;
    return r;
}

TEST(SessionRecordTest, WhatIsWrittenReadsBackToTheBit) {
    const SessionRecord r = Sample();
    std::string error;
    std::optional<SessionRecord> back = SessionRecord::Parse(r.Write(), "s.rec", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->build, r.build);
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->flags, r.flags);
    EXPECT_EQ(back->rows, r.rows);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(back->frames.size(), r.frames.size());
    for (size_t i = 0; i < r.frames.size(); ++i) {
        // Compared as bits: a replay that adds up slightly different steps would drift from the
        // recorded session.
        EXPECT_EQ(std::memcmp(&back->frames[i].dt, &r.frames[i].dt, sizeof(double)), 0) << i;
        EXPECT_EQ(back->frames[i].answers, r.frames[i].answers) << i;
        ASSERT_EQ(back->frames[i].events.size(), r.frames[i].events.size()) << i;
        for (size_t k = 0; k < r.frames[i].events.size(); ++k)
            EXPECT_TRUE(SameEvent(back->frames[i].events[k], r.frames[i].events[k])) << i << k;
    }
    EXPECT_EQ(back->logHash, r.logHash);
    EXPECT_EQ(back->saveHash, r.saveHash);
    // Writing the parsed record again must give the same text, which also covers what the checks
    // above do not compare.
    EXPECT_EQ(back->Write(), r.Write());
}

TEST(SessionRecordTest, AFixedStepSessionCostsLittleMoreThanItsEvents) {
    SessionRecord r;
    // 36000 frames in under 300 bytes leaves less than a hundredth of a byte for each, so equal
    // steps have to be stored as a run and not one by one.
    r.frames.assign(36000, SessionRecord::Frame{1.0 / 60.0, {}, 0});  // ten minutes
    r.frames[100].events = {{Kind::Down, 1, {1.f, 2.f}}};
    EXPECT_LT(r.Write().size(), 300u);
}

TEST(SessionRecordTest, DamagedFilesAreRefusedWithTheirLine) {
    const std::string head = "haunthide-session 1\nseed 1\nframes\n";
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"", "s.rec: not a recorded session"},
        {"PK\x03\x04", "s.rec: not a recorded session"},
        {"haunthide-session 2\n", "s.rec: line 1: a recording of format 2"},
        {"haunthide-session 1\nseed -1\nframes\n", "line 2: a malformed 'seed' line"},
        {"haunthide-session 1\nrow Gold i 99999999999\nframes\n", "line 2: a malformed 'row'"},
        {"haunthide-session 1\nrow Gold s %4\nframes\n", "line 2: a malformed 'row'"},
        {"haunthide-session 1\nwho 1\n", "line 2: unknown line 'who'"},
        {"haunthide-session 1\nseed 1\n", "the recording has no frames"},
        {head + "f\n", "line 4: frames before any step"},
        {head + "u 16667\nD 1 nan 2\n", "line 5: a malformed input event"},
        {head + "K 9999\nu 1\n", "line 4: a malformed input event"},
        {head + "u 99999999999\n", "line 4: a step reads"},
        {head + "d -1\n", "line 4: a step reads"},
        {head + "u 16667\nf 0\n", "line 5: zero frames"},
        {head + "u 16667\nf 99999999999\n", "line 5: more than"},
        {head + "u 16667\nl x\n", "line 5: publisher answers"},
        {head + "u 16667\n", "ends before its 'end' line"},
        {head + "u 16667\nend 2 log 0 save 0\n", "line 5: it says 2 frames, the file has 1"},
        {head + "u 16667\nD 1 0 0\nend 1 log 0 save 0\n", "line 6: events or answers after"},
        {head + "u 16667\nend 1 log zz save 0\n", "line 5: the last line reads"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SessionRecord::Parse(c.text, "s.rec", error)) << c.text;
        // The expected text is a part of the message, so wording around it may change without
        // breaking the case.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

}  // namespace
}  // namespace hh
