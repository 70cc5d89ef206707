// Text crosses to Java and back as UTF-16, and the analytics converter builds Java maps with
// the value rules the publisher expects.

#include <string>
#include <vector>

#include "jvm/JvmFixture.h"
#include "sdk/android/Analytics.h"

namespace hh::test {
namespace {

using namespace Varno;
using namespace std::string_literals;

class JavaTextAndMapsTest : public JvmFixture {};

struct TextCase {
    std::string text;
    jsize javaLength;  // UTF-16 code units
};

// Emoji lie outside the basic plane (JNI's modified UTF-8 breaks them), Chinese sound names are
// what the game's designers write, and an embedded NUL ends a C string early.
const std::vector<TextCase> kTexts = {
    {"👻 ghost", 8},
    {"转盘 鬼脚步声", 7},
    {"a\0b"s, 3},
    {"", 0},
};

TEST_F(JavaTextAndMapsTest, TextSurvivesTheTripToJavaAndBack) {
    for (const TextCase& c : kTexts) {
        // To Java: the double keeps the argument as it arrived.
        bridge->onEvent(c.text);
        JavaLocalRef<jobject> arrived = LastArgument(0);
        ASSERT_TRUE(arrived) << c.text;
        EXPECT_EQ(env->GetStringLength(static_cast<jstring>(arrived.get())), c.javaLength);
        EXPECT_EQ(JavaString::FromJava(env, static_cast<jstring>(arrived.get())), c.text);
        // And back: with no online value, the publisher answers the default it was sent.
        EXPECT_EQ(bridge->GetConfigString("Key", c.text), c.text);
    }
}

TEST_F(JavaTextAndMapsTest, TextFromTheJavaThreadReachesTheGameIntact) {
    bridge->Init(nullptr);
    Settle();
    for (const TextCase& c : kTexts) {
        std::string msg;
        VRNSDKCallback::mVRNCommonCallback.Set(
            [&](CommonCallbackCode, std::string text) { msg = std::move(text); });
        CallDouble("sendCommon", "(ILjava/lang/String;)V", int32_t{990001}, c.text);
        CallDouble("awaitIdle");
        EXPECT_EQ(msg, c.text);
    }
}

TEST_F(JavaTextAndMapsTest, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(JavaString::Utf8ToUtf16("a\xff"
                                      "b"),
              u"a\ufffdb");
    EXPECT_EQ(JavaString::Utf8ToUtf16("\xe8\xbd"), u"\ufffd");        // cut short
    EXPECT_EQ(JavaString::Utf8ToUtf16("\xc0\xaf"), u"\ufffd\ufffd");  // overlong
    EXPECT_EQ(JavaString::Utf16ToUtf8(u"x\xd83d"), "x\xef\xbf\xbd");  // lone surrogate
}

struct Unsupported {};

TEST_F(JavaTextAndMapsTest, TheAnalyticsMapConvertsEveryValueType) {
    Analytics::AnyMap map = {
        {"int", int32_t{7}},    {"long", int64_t{1} << 40},
        {"float", 1.5f},        {"double", 2.25},
        {"text", "转盘"s},      {"yes", true},
        {"no", false},          {"list", Analytics::AnyList{int32_t{1}, "x"s, true, Unsupported{}}},
        {"odd", Unsupported{}},
    };
    JavaLocalRef<jobject> javaMap = Analytics::ToJavaHashMap(env, map);
    ASSERT_TRUE(javaMap);
    EXPECT_EQ(Describe(javaMap.get()),
              "{double=Double:2.25, float=Float:1.5, int=Integer:7, "
              "list=[Integer:1, String:x, Integer:1], long=Long:1099511627776, no=Integer:0, "
              "text=String:转盘, yes=Integer:1}");
    int dropped = 0;
    for (const std::string& line : LogLines())
        if (line.starts_with("不支持加入") && line.ends_with("类型,此kv对被丢弃") &&
            line.find("Unsupported") != std::string::npos)
            ++dropped;
    EXPECT_EQ(dropped, 2);  // the list item and the map entry
    EXPECT_TRUE(Errors().empty());
}

TEST_F(JavaTextAndMapsTest, StringMapsBecomeHashMapsOfStrings) {
    JavaLocalRef<jobject> javaMap =
        Analytics::ToJavaHashMap(env, std::map<std::string, std::string>{{"a", "1"}, {"👻", ""}});
    EXPECT_EQ(Describe(javaMap.get()), "{a=String:1, 👻=String:}");
    EXPECT_EQ(Describe(Analytics::ToJavaHashMap(env, Analytics::AnyMap{}).get()), "{}");
}

}  // namespace
}  // namespace hh::test
