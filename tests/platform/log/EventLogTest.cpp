/*
 * Checks that recorded lines start with the game time and that lines written before recording are
 * left out.
 */
#include <gtest/gtest.h>

#include "platform/log/EventLog.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

TEST(EventLog, LinesCarryTheGameTimeWithTwoDecimals) {
    Scene scene;
    EventLog::Write("dropped: nobody listens");
    EventLog::StartRecording();
    EventLog::Write("stage HideStage RandomChoose");
    // 1.50 is 90 / 60, one step less than the 91 frames run.
    for (int i = 0; i < 91; ++i)
        scene.Frame(1.0 / 60);
    EventLog::Write("gold +300 = 300");
    auto lines = EventLog::Recorded();
    EventLog::StopRecording();
    EXPECT_EQ(lines, (std::vector<std::string>{"0.00 stage HideStage RandomChoose",
                                               "1.50 gold +300 = 300"}));
}

}  // namespace
}  // namespace hh
