// The phone's safe insets through JNI: the game's Java half (com.haunthide.game.SafeInsets,
// from the Android project) runs on the desktop JVM against stand-ins of Android's Activity,
// Window, View, WindowInsets and DisplayCutout (tests/android/stub), set up as phones are.

#include "platform/java/JavaSafeInsets.h"

#include <gtest/gtest.h>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaEnv.h"
#include "platform/java/JavaString.h"
#include "platform/log/LogCapture.h"

namespace hh::test {
namespace {

class JavaSafeInsetsTest : public ::testing::Test {
protected:
    ~JavaSafeInsetsTest() override { Screen::SetSafeInsets({}); }

    // A stand-in activity: system bars, then the cutout's safe insets (cutTop < 0: none).
    JavaLocalRef<jobject> Phone(int sdk, ScreenInsets bars, ScreenInsets cut) {
        return phones.CallStaticObject(env, "activity", "(IIIIIIIII)Ljava/lang/Object;", sdk,
                                       bars.top, bars.bottom, bars.left, bars.right, cut.top,
                                       cut.bottom, cut.left, cut.right);
    }

    JNIEnv* env = JavaEnv::Get();
    JavaClass phones{env, "com/haunthide/test/PhoneWindow"};
    LogCapture log;
};

TEST_F(JavaSafeInsetsTest, TheBarsAndTheCutoutMakeTheInsets) {
    constexpr ScreenInsets kNoCutout{-1, 0, 0, 0};
    const struct {
        const char* phone;
        int sdk;
        ScreenInsets bars, cutout, expected;
    } cases[] = {
        // Full screen: no bars, the camera hole's band is what is left.
        {"full-screen punch hole", 30, {0, 0, 0, 0}, {144, 0, 0, 0}, {144, 0, 0, 0}},
        // Each edge takes the larger of the two.
        {"bars and a notch", 29, {63, 126, 0, 0}, {110, 0, 0, 0}, {110, 126, 0, 0}},
        {"landscape notch", 28, {0, 0, 0, 96}, {0, 0, 120, 0}, {0, 0, 120, 96}},
        {"no cutout", 30, {72, 48, 0, 0}, kNoCutout, {72, 48, 0, 0}},
        // Before Android 9 the window is never drawn into a cutout: only the bars count.
        {"Android 8", 26, {72, 0, 0, 0}, {144, 0, 0, 0}, {72, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        JavaLocalRef<jobject> activity = Phone(c.sdk, c.bars, c.cutout);
        ASSERT_NE(activity.get(), nullptr);
        EXPECT_EQ(JavaSafeInsets::Read(env, activity.get()), c.expected);
        EXPECT_TRUE(JavaSafeInsets::Apply(env, activity.get()));
        EXPECT_EQ(Screen::safeInsets(), c.expected);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Before its first layout a window has no insets: Screen keeps what it had, with no error.
TEST_F(JavaSafeInsetsTest, AWindowNotLaidOutYetLeavesTheInsetsAsTheyAre) {
    Screen::SetSafeInsets({50, 20, 0, 0});
    JavaLocalRef<jobject> activity =
        phones.CallStaticObject(env, "unlaidOut", "()Ljava/lang/Object;");
    EXPECT_EQ(JavaSafeInsets::Read(env, activity.get()), std::nullopt);
    EXPECT_FALSE(JavaSafeInsets::Apply(env, activity.get()));
    EXPECT_EQ(Screen::safeInsets(), (ScreenInsets{50, 20, 0, 0}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Something that is no activity: the Java exception is one log line, and no insets.
TEST_F(JavaSafeInsetsTest, AJavaFailureIsOneLineAndNoInsets) {
    JavaLocalRef<jstring> notAnActivity(env, JavaString::ToJava(env, "not an activity"));
    EXPECT_EQ(JavaSafeInsets::Read(env, notAnActivity.get()), std::nullopt);
    EXPECT_TRUE(log.Contains("ClassCastException"));
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
}  // namespace hh::test
