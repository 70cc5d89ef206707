// Every field kind read from a scene file, and the same values again after writing the objects
// back as scene data and loading that.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestComponents.h"
#include "platform/data/ProjectSettings.h"
#include "platform/data/SceneWriter.h"
#include "platform/math/MathUtil.h"
#include "support/ExpectNear.h"

namespace hh::datatest {
namespace {

using test::ExpectNear;

// Both tests call this, so a direct read and a written-and-reloaded scene are held to the same
// values. References are compared by address with objects found in the scene passed in, so a
// reference that led into some other scene would fail here.
void ExpectSampledValues(Scene& scene) {
    GameObject* target = scene.FindByPath("Target");
    GameObject* marker = scene.FindByPath("Target/Marker");
    GameObject* sampler = scene.FindByPath("Sampler");
    // The pointers are dereferenced below, so a missing object has to stop the checks. A failed
    // ASSERT returns from this helper alone, not from the calling test, which is why both tests
    // call it as their last statement.
    ASSERT_TRUE(target && marker && sampler);

    EXPECT_EQ(target->layer(), 6);
    EXPECT_EQ(target->tag(), "Player");
    ExpectNear(target->transform().localPosition(), {1, 2, 3});
    // Forward starts as +Z, so {1, 0, 0} stands for a quarter turn about Y. The turn goes through
    // rounding arithmetic, hence the tolerant comparison.
    ExpectNear(target->transform().forward(), {1, 0, 0});
    ExpectNear(target->transform().localScale(), {2, 2, 2});
    EXPECT_EQ(sampler->layer(), 4);

    auto* s = sampler->GetComponent<KindSampler>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->m_Flag);
    EXPECT_EQ(s->m_Count, -42);
    EXPECT_FLOAT_EQ(s->m_Ratio, 0.25f);
    EXPECT_DOUBLE_EQ(s->m_Precise, 1.5e-9);
    EXPECT_EQ(s->m_Label, "caf\u00e9 \"quoted\"");
    EXPECT_EQ(s->m_Icon.path, "Icon/Gold");
    EXPECT_EQ(s->m_Mood, Mood::Sleepy);
    EXPECT_EQ(s->m_Offset2, glm::vec2(1, 2));
    EXPECT_EQ(s->m_Offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(s->m_Plane, glm::vec4(0, 1, 0, -4));
    EXPECT_EQ(s->m_Tint, Color(1, 0.5f, 0.25f, 0.75f));
    // Two hex digits make one byte, so a channel written as 80 is 128 and reads as 128/255, about
    // 0.502 and not exactly one half.
    EXPECT_FLOAT_EQ(s->m_Hex.r, 1.f);
    EXPECT_FLOAT_EQ(s->m_Hex.g, 128.f / 255.f);
    EXPECT_FLOAT_EQ(s->m_Hex.b, 0.f);
    EXPECT_FLOAT_EQ(s->m_Hex.a, 128.f / 255.f);
    ExpectNear(s->m_Turn * glm::vec3(0, 0, 1), {1, 0, 0});  // +90 about Y: forward to right

    EXPECT_EQ(s->m_Target.TryGet(), target);
    EXPECT_EQ(s->m_MarkerTransform.TryGet(), &marker->transform());
    EXPECT_EQ(s->m_MarkerProbe.TryGet(), marker->GetComponent<Probe>());
    EXPECT_EQ(s->m_Tagger.TryGet(), marker->GetComponent<Tagger>());

    // The numbers are deliberately unsorted: 3, 1, 2 shows that a list keeps the order of the
    // file.
    EXPECT_EQ(s->m_Numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(s->m_Switches, (std::vector<bool>{true, false, true}));
    // The size is asserted before indexing. The unset reference in the middle keeps its slot, so
    // the marker stays at index 2 instead of moving up to 1.
    ASSERT_EQ(s->m_Objects.size(), 3u);
    EXPECT_EQ(s->m_Objects[0].TryGet(), target);
    EXPECT_FALSE(s->m_Objects[1].IsSet());
    EXPECT_EQ(s->m_Objects[2].TryGet(), marker);
    EXPECT_EQ(s->m_Moods, (std::vector<Mood>{Mood::Angry, Mood::Calm}));

    EXPECT_EQ(s->m_Route.name, "Loop");
    ASSERT_EQ(s->m_Route.points.size(), 2u);
    EXPECT_EQ(s->m_Route.points[0].position, glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(s->m_Route.points[0].wait, 2.f);
    EXPECT_EQ(s->m_Route.points[0].look.TryGet(), target);
    EXPECT_EQ(s->m_Route.points[1].position, glm::vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(s->m_Route.points[1].wait, 0.f);  // a record key left out keeps its default
    EXPECT_FALSE(s->m_Route.points[1].look.IsSet());

    EXPECT_FLOAT_EQ(s->speed(), 7.5f);
    // The counter tells one setter call from several, which the value 7.5 alone could not. A write
    // straight to the stored value would leave it at 0.
    EXPECT_EQ(s->speedSets, 1);  // a property goes through its setter once
}

TEST(FieldKinds, EveryKindIsReadFromTheSceneFile) {
    Scene scene;
    LoadResult r =
        SceneLoader(scene, FixtureOptions()).LoadScene(HH_DATA_FIXTURES "/scenes/kinds.json");
    ASSERT_TRUE(r.ok) << r.error;
    // Marker sits below Target and so does not count as a root; the roots are Target and Sampler.
    ASSERT_EQ(r.roots.size(), 2u);
    ExpectSampledValues(scene);
}

TEST(FieldKinds, WrittenSceneDataLoadsBackToTheSameValues) {
    // The writer gets the same layer names that the loader's options carry, so both directions
    // agree on which name belongs to which layer index.
    ProjectSettings layers;
    layers.SetLayerNames(FixtureOptions().layerNames);
    std::string written;
    {
        // The inner block destroys the first scene before the second load. Only the text outlives
        // it, so the reloaded objects can't lean on anything from the first load.
        Scene scene;
        LoadResult r =
            SceneLoader(scene, FixtureOptions()).LoadScene(HH_DATA_FIXTURES "/scenes/kinds.json");
        ASSERT_TRUE(r.ok) << r.error;
        Json objects = Json::array();
        // Write turns one root and its tree into JSON text, so each root is parsed again and
        // gathered in one "objects" list. Sampler refers to objects under the other root, so both
        // must be in the same document for its references to resolve.
        for (GameObject* root : r.roots)
            objects.push_back(Json::parse(SceneWriter::Write(*root, &layers)));
        written = Json{{"objects", objects}}.dump();
    }
    Scene again;
    LoadResult r = SceneLoader(again, FixtureOptions()).LoadSceneText(written, "written.json");
    ASSERT_TRUE(r.ok) << r.error << "\n" << written;
    ExpectSampledValues(again);
}

// Each row: a field, a value of the wrong kind, the JSON path the message names below the
// component, and what it says about the value.
struct WrongKindCase {
    const char* field;
    // This is raw JSON text pasted in after the key, so a string value has to bring its own
    // quotes: "\"fast\"" is a string, while "1" is a number.
    const char* json;
    // It can reach deeper than the field itself: a bad second entry in m_Numbers is reported at
    // m_Numbers[1].
    const char* path;
    const char* problem;
};
// GoogleTest finds this overload through the namespace of the type and uses it to show the row
// when a test fails, in place of a dump of the struct's bytes.
void PrintTo(const WrongKindCase& c, std::ostream* os) {
    *os << c.field << ": " << c.json;
}

class FieldKindErrors : public testing::TestWithParam<WrongKindCase> {};

TEST_P(FieldKindErrors, NameTheFieldPathAndTheExpectedKind) {
    const WrongKindCase& c = GetParam();
    // For the row m_Flag with 1, the component becomes {"type": "KindSampler", "m_Flag": 1}.
    // Target comes first so that rows can refer to "@/Target", which puts the component under test
    // at $.objects[1].components[0].
    std::string text = std::string(R"({"objects": [{"name": "Target"},)") +
                       R"({"components": [{"type": "KindSampler", ")" + c.field + "\": " + c.json +
                       "}]}]}";
    Scene scene;
    LoadResult r = SceneLoader(scene, FixtureOptions()).LoadSceneText(text, "kinds.json");
    ASSERT_FALSE(r.ok);
    std::string where = "kinds.json: $.objects[1].components[0]." + std::string(c.path) + ": ";
    // The problem text must follow directly after the path, but the message may go on after it, so
    // rows can give just the start of a long message.
    EXPECT_NE(r.error.find(where + c.problem), std::string::npos) << r.error;
    // Target is valid by itself, yet it must not remain either: a failed load leaves the scene
    // without root objects.
    EXPECT_TRUE(scene.RootObjects().empty());
}

// Several rows share a path, such as the two for m_Count, so the row index is handed to RowName
// along with the path; test names within a suite must be unique. 3000000000 is whole but above
// 2147483647, the largest 32-bit int, and so takes the range half of the check.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldKindErrors,
    testing::Values(
        WrongKindCase{"m_Flag", "1", "m_Flag", "expected true or false, got the number 1"},
        WrongKindCase{"m_Count", "2.5", "m_Count", "expected a whole number"},
        WrongKindCase{"m_Count", "3000000000", "m_Count", "expected a whole number in the 32-bit"},
        WrongKindCase{"m_Ratio", "\"fast\"", "m_Ratio",
                      "expected a number, got the string \"fast\""},
        WrongKindCase{"m_Label", "7", "m_Label", "expected a string"},
        WrongKindCase{"m_Mood", "\"Happy\"", "m_Mood",
                      "'Happy' is not a member of Mood (members: Calm, Angry, Sleepy)"},
        WrongKindCase{"m_Offset", "[1, 2]", "m_Offset", "expected a list of 3 numbers"},
        WrongKindCase{"m_Hex", "\"#12345\"", "m_Hex", "expected a colour"},
        WrongKindCase{"m_Turn", "[0, 0, 0, 1]", "m_Turn", "expected a rotation as Euler degrees"},
        WrongKindCase{"m_Target", "\"Target\"", "m_Target", "expected a reference"},
        WrongKindCase{"m_Target", "\"@/Target:Probe\"", "m_Target", "the field takes an object"},
        WrongKindCase{"m_Tagger", "\"@/Target\"", "m_Tagger",
                      "\"@/Target\" has no Tagger component"},
        WrongKindCase{"m_Numbers", "[1, \"two\"]", "m_Numbers[1]", "expected a whole number"},
        WrongKindCase{"m_Objects", R"(["@/Target", "@/Nowhere"])", "m_Objects[1]",
                      "no object at \"@/Nowhere\""},
        WrongKindCase{"m_Route", R"({"points": [{}, {"wait": "long"}]})", "m_Route.points[1].wait",
                      "expected a number"},
        WrongKindCase{"m_Route", R"({"nmae": "x"})", "m_Route.nmae",
                      "unknown field 'nmae' of Route"}),
    [](const auto& info) { return RowName(info.param.path, info.index); });

}  // namespace
}  // namespace hh::datatest
