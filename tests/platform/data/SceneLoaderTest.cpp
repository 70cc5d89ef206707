// Scene files with prefabs, overrides and references; the three passes; and broken files.

#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/data/PrintableText.h"
#include "platform/log/LogCapture.h"
#include "platform/math/MathUtil.h"
#include "support/ScratchDir.h"

namespace hh::datatest {
namespace {

// GoogleTest builds a new fixture for each test, so each one loads into its own empty scene. The
// helpers differ in what they feed the loader: Load reads a fixture file, LoadText parses a
// string, and ProbeAt looks up what either of them left in the scene.
class SceneLoaderTest : public testing::Test {
protected:
    // The counter is static and outlives the scene, so without this reset the exact counts of 3
    // and 0 checked below would depend on which tests ran earlier in the process.
    void SetUp() override { Probe::wakeCount = 0; }

    // A relative scene path that is not below the working directory is found below the
    // assets root.
    LoadResult Load(const std::string& file) {
        // The loader is a temporary that is gone when this returns. The tests go on using the
        // pointers in roots, which stay good as long as the fixture's scene does.
        return SceneLoader(scene, FixtureOptions()).LoadScene(file);
    }
    LoadResult LoadText(const std::string& text) {
        // The second argument is the name that messages begin with, which is why nearly all rows
        // of the table below expect "broken.json: " in front.
        return SceneLoader(scene, FixtureOptions()).LoadSceneText(text, "broken.json");
    }
    Probe& ProbeAt(std::string_view path) {
        // A missing object is reported with its path first. Either way a missing Probe ends in a
        // throw, because the function returns a reference and has nothing to bind it to;
        // GoogleTest turns the exception into a failure of that test only.
        GameObject* o = scene.FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        Probe* p = o ? o->GetComponent<Probe>() : nullptr;
        if (p == nullptr)
            throw std::runtime_error("no Probe at " + std::string(path));
        return *p;
    }

    Scene scene;
};

TEST_F(SceneLoaderTest, PrefabPlacementsTakeTheirOverrides) {
    LoadResult r = Load("scenes/house.json");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.roots.size(), 2u);

    // Root keys replace, "transform" merges per key, components merge by type or are added.
    GameObject& kitchen = *r.roots[1];
    EXPECT_EQ(kitchen.name(), "Kitchen");
    EXPECT_EQ(kitchen.transform().localPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(ProbeAt("Kitchen").m_Value, 9);
    // A count of 1 shows that the value 9 was merged into the Probe the prefab already had. Had
    // the override added a component of its own, there would be 2.
    EXPECT_EQ(kitchen.GetComponents<Probe>().size(), 1u);
    EXPECT_NE(kitchen.GetComponent<Tagger>(), nullptr);

    // An override reaches a child by name and renames it; untouched keys keep the prefab's.
    GameObject* lamp = scene.FindByPath("Kitchen/CeilingLamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->transform().localPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(lamp->transform().localScale(), glm::vec3(2, 2, 2));
    // The angle is compared with a tolerance for rounding, whereas position and scale must match
    // exactly.
    EXPECT_NEAR(lamp->transform().localEulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(lamp->tag(), "Light");
    EXPECT_EQ(lamp->layer(), 4);
    EXPECT_EQ(ProbeAt("Kitchen/CeilingLamp").m_Value, 10);

    // The room prefab's own override of its nested lamp reaches the grandchild.
    EXPECT_EQ(ProbeAt("Kitchen/CeilingLamp/Shade/Hat").m_Value, 30);
    EXPECT_EQ(ProbeAt("Kitchen/CeilingLamp/Bulb").m_Value, 2);
}

TEST_F(SceneLoaderTest, ReferencesResolveFromTheSceneRootOrTheirOwnPrefab) {
    LoadResult r = Load("scenes/house.json");
    ASSERT_TRUE(r.ok) << r.error;
    GameObject* player = scene.FindByPath("Player");
    GameObject* lamp = scene.FindByPath("Kitchen/CeilingLamp");
    GameObject* bulb = scene.FindByPath("Kitchen/CeilingLamp/Bulb");
    // All three must exist before the comparisons, since bulb is dereferenced below.
    ASSERT_TRUE(player && lamp && bulb);

    // "@./" inside room.json starts at the room placement, inside lamp.json at the lamp.
    EXPECT_EQ(ProbeAt("Kitchen").m_Target.TryGet(), bulb);
    EXPECT_EQ(ProbeAt("Kitchen/CeilingLamp").m_Target.TryGet(), bulb);
    // m_Peer is a reference to a component, so it must resolve to the Probe on the bulb and not to
    // the bulb object that m_Target holds.
    EXPECT_EQ(ProbeAt("Kitchen/CeilingLamp").m_Peer.TryGet(), bulb->GetComponent<Probe>());
    // "@." gives the root of the lamp prefab, not the bulb that holds the field.
    EXPECT_EQ(ProbeAt("Kitchen/CeilingLamp/Bulb").m_Target.TryGet(), lamp);  // "@."
    // A scene override points outside the prefab with "@/".
    EXPECT_EQ(ProbeAt("Kitchen/CeilingLamp").m_Other.TryGet(), player);
}

TEST_F(SceneLoaderTest, ComponentsWakeAfterEveryFieldIsSet) {
    LoadResult r = Load("scenes/house.json");
    ASSERT_TRUE(r.ok) << r.error;
    // Kitchen's probe points at a bulb created after it; both were set before any Awake.
    Probe& kitchen = ProbeAt("Kitchen");
    EXPECT_TRUE(kitchen.woke);
    // 9 is the overridden value, so overrides are already applied when Awake runs, not patched in
    // afterwards.
    EXPECT_EQ(kitchen.valueAtAwake, 9);
    EXPECT_TRUE(kitchen.targetSetAtAwake);
    EXPECT_TRUE(ProbeAt("Kitchen/CeilingLamp/Bulb").targetSetAtAwake);

    // Children keep their own active flag: the shade's subtree is loaded but asleep.
    GameObject* shade = scene.FindByPath("Kitchen/CeilingLamp/Shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_FALSE(shade->activeSelf());
    EXPECT_FALSE(ProbeAt("Kitchen/CeilingLamp/Shade/Hat").woke);
    // Kitchen, CeilingLamp and Bulb make three. The Hat would be the fourth if the inactive Shade
    // above it did not keep it asleep.
    EXPECT_EQ(Probe::wakeCount, 3);
}

// Two switches are told apart here: an inactive object holds back Awake, while a disabled
// component on an active object still gets it.
TEST_F(SceneLoaderTest, InactiveRootsStayAsleepAndComponentsCanStartDisabled) {
    LoadResult r = LoadText(R"({"objects": [
        {"name": "Off", "active": false, "components": [{"type": "Probe"}]},
        {"name": "On", "components": [{"type": "Probe", "enabled": false}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.roots[0]->activeSelf());
    EXPECT_FALSE(ProbeAt("Off").woke);
    EXPECT_TRUE(r.roots[1]->activeInHierarchy());
    EXPECT_FALSE(ProbeAt("On").enabled());
    EXPECT_TRUE(ProbeAt("On").woke);  // Awake runs for disabled components too
}

TEST_F(SceneLoaderTest, PrefabPlacedAtRunTimeUnderAParent) {
    GameObject& holder = scene.CreateObject("Holder");
    LoadResult r =
        SceneLoader(scene, FixtureOptions()).LoadPrefab("prefabs/lamp.json", &holder.transform());
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.roots.size(), 1u);
    EXPECT_EQ(r.roots[0]->ParentObject(), &holder);
    EXPECT_EQ(ProbeAt("Holder/Lamp").m_Target.TryGet(), scene.FindByPath("Holder/Lamp/Bulb"));
    EXPECT_TRUE(ProbeAt("Holder/Lamp").woke);

    // A second placement is a separate copy whose "@./" points into itself.
    LoadResult again =
        SceneLoader(scene, FixtureOptions()).LoadPrefab("prefabs/lamp.json", &holder.transform());
    // The second copy has the same name and parent as the first, so a path such as
    // "Holder/Lamp/Bulb" no longer tells them apart. The expected target is therefore reached
    // through the returned root and its first child.
    ASSERT_TRUE(again.ok) << again.error;
    Probe* second = again.roots[0]->GetComponent<Probe>();
    EXPECT_EQ(second->m_Target.TryGet(), &again.roots[0]->transform().GetChild(0).gameObject());
}

// The root of red_lamp.json is itself a placement of another prefab. Its new name must not break
// the inner "@./" reference, which starts at the root object whatever that is called.
TEST_F(SceneLoaderTest, APrefabCanBeAPlacementOfAnotherPrefab) {
    LoadResult r = SceneLoader(scene, FixtureOptions()).LoadPrefab("prefabs/red_lamp.json");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.roots[0]->name(), "RedLamp");
    EXPECT_EQ(ProbeAt("RedLamp").m_Value, 99);
    EXPECT_EQ(ProbeAt("RedLamp").m_Target.TryGet(), scene.FindByPath("RedLamp/Bulb"));
}

// Each row: a broken scene, the start of the message (file, JSON path and problem) and a
// part of it further on.
struct BrokenFile {
    const char* what;
    std::string scene;
    std::string message;
    // Rows may leave this out of their braces and get the default. It serves messages whose middle
    // part the row does not want to pin down.
    const char* later = "";
};

// A scene whose first object has children nested levels deep.
std::string NestedScene(int levels) {
    // Each level adds one object and one list. With levels = 2 the text is {"objects": [{"name":
    // "N", "children": [{"name": "N", "children": []}]}]}: two openings, two "]}" and a last "]}"
    // for the outer pair.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i)
        text += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text + "]}";
}

// Path of the object at a given level, counted from 1, so NestedPath(3) is
// $.objects[0].children[0].children[0]. The object at level k is the (2k + 1)th open object or
// list, because the file's outer object and its list come first. Level 256 is thus the 513th and
// the first past the limit of 512. A scene of 220 levels opens only 442, so there the limit of 200
// objects strikes first, at level 201.
std::string NestedPath(int levels) {
    std::string path = "$.objects[0]";
    for (int i = 1; i < levels; ++i)
        path += ".children[0]";
    return path;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenFile. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const BrokenFile& c, std::ostream* os) {
    *os << c.what;
}

// SceneLoaderTest already derives from testing::Test, so only the parameter interface is added;
// testing::TestWithParam would bring in a second Test base.
class BrokenSceneFiles : public SceneLoaderTest, public testing::WithParamInterface<BrokenFile> {};

// Loading is all or nothing: one error anywhere must leave the scene as it was, even when valid
// objects come before the bad one. The first row has a good object "A" with a Probe for that
// purpose, and neither the object nor its Awake may show up.
TEST_P(BrokenSceneFiles, FailAsAWholeWithFilePathAndProblem) {
    const BrokenFile& c = GetParam();
    LoadResult r = LoadText(c.scene);
    ASSERT_FALSE(r.ok) << c.what;
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(r.error.rfind(c.message, 0), 0u) << c.what << "\n" << r.error;
    EXPECT_NE(r.error.find(c.later), std::string::npos) << c.what << "\n" << r.error;
    // Escaping the message again must change nothing, which shows that bytes from the file were
    // escaped already. The byte 0xFF, for example, has to arrive as the four characters \xFF.
    EXPECT_EQ(PrintableText(r.error), r.error) << "raw bytes in the message of " << c.what;
    EXPECT_TRUE(r.roots.empty());
    EXPECT_TRUE(scene.RootObjects().empty()) << c.what;
    EXPECT_EQ(Probe::wakeCount, 0) << c.what;
}

// Messages are matched word for word, so a changed wording in the loader needs its row changed
// too. Columns count from 1: in the syntax error row the line is two spaces and {"name": "A",}
// which puts the stray closing brace at column 16. An error inside a prefab starts with the
// innermost file, and each "prefab placed at" then leads one placement outward, ending at
// broken.json. The last argument builds the test names, which GoogleTest limits to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSceneFiles,
    testing::Values(
        BrokenFile{"unknown component type",
                   R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]},
                       {"name": "B", "components": [{"type": "Probe"}, {"type": "Nope"}]}]})",
                   "broken.json: $.objects[1].components[1].type: unknown component type 'Nope'"},
        BrokenFile{"unknown field",
                   R"({"objects": [{"components": [{"type": "Probe", "m_Valeu": 1}]}]})",
                   "broken.json: $.objects[0].components[0].m_Valeu: unknown field 'm_Valeu' of "
                   "Probe (fields: m_Value, m_Target, m_Other, m_Peer, m_Points)"},
        BrokenFile{"wrong kind",
                   R"({"objects": [{"components": [{"type": "Probe", "m_Value": "three"}]}]})",
                   "broken.json: $.objects[0].components[0].m_Value: expected a whole number"},
        BrokenFile{"missing reference target",
                   R"({"objects": [{"name": "A"}, {"children": [{"components": [
                       {"type": "Probe", "m_Target": "@/A/Nowhere"}]}]}]})",
                   "broken.json: $.objects[1].children[0].components[0].m_Target: no object at "
                   "\"@/A/Nowhere\""},
        BrokenFile{"reference to a component of another type",
                   R"({"objects": [{"name": "A", "components": [{"type": "Tagger"}]},
                       {"components": [{"type": "Probe", "m_Peer": "@/A:Tagger"}]}]})",
                   "broken.json: $.objects[1].components[0].m_Peer: \"@/A:Tagger\" is a Tagger, "
                   "but the field takes a Probe"},
        BrokenFile{
            "bad enum member",
            R"({"objects": [{"components": [{"type": "KindSampler", "m_Moods": ["Calm", "Glad"]}]}]})",
            "broken.json: $.objects[0].components[0].m_Moods[1]: 'Glad' is not a member of "
            "Mood (members: Calm, Angry, Sleepy)"},
        BrokenFile{"JSON syntax error", "{\"objects\": [\n  {\"name\": \"A\",}\n]}",
                   "broken.json: $.objects[0]: parse error at line 2, column 16"},
        BrokenFile{"number too large for the parser", R"({"objects": [], "x": 1e400})",
                   "broken.json: $.x: number overflow parsing '1e400'"},
        BrokenFile{"invalid UTF-8 in a name", "{\"objects\": [{\"name\": \"Lamp\xff\"}]}",
                   "broken.json: $.objects[0].name: parse error", "Lamp\\xFF"},
        BrokenFile{"control characters in a key", "{\"objects\": [{\"na\\u001bme\": 1}]}",
                   "broken.json: $.objects[0][\"na\\x1Bme\"]: unknown key 'na\\x1Bme'"},
        BrokenFile{
            "nesting deeper than the parser takes", NestedScene(20000),
            "broken.json: " + NestedPath(256) + ": lists and objects nest more than 512 levels"},
        BrokenFile{"objects nested too deep", NestedScene(220),
                   "broken.json: " + NestedPath(201) + ": objects nest more than 200 levels deep"},
        BrokenFile{"absolute prefab path", R"({"objects": [{"prefab": "/etc/passwd"}]})",
                   "broken.json: $.objects[0].prefab: cannot open the prefab file '/etc/passwd' "
                   "(refused: names must stay inside the assets folder)"},
        BrokenFile{"prefab path leaving the assets folder",
                   R"({"objects": [{"prefab": "prefabs/../../fixtures/prefabs/lamp.json"}]})",
                   "broken.json: $.objects[0].prefab: cannot open the prefab file",
                   "names must stay inside the assets folder"},
        BrokenFile{"prefab path naming a folder", R"({"objects": [{"prefab": "prefabs"}]})",
                   "broken.json: $.objects[0].prefab: cannot open the prefab file 'prefabs'",
                   "not a regular file"},
        BrokenFile{"missing prefab file",
                   R"({"objects": [{"name": "A"}, {"prefab": "prefabs/missing.json"}]})",
                   "broken.json: $.objects[1].prefab: cannot open the prefab file "
                   "'prefabs/missing.json'"},
        BrokenFile{"prefab cycle",
                   R"({"objects": [{"children": [{"prefab": "prefabs/cycle_a.json"}]}]})",
                   "prefabs/cycle_b.json: $.children[0].prefab: prefab cycle: prefabs/cycle_a.json "
                   "-> prefabs/cycle_b.json -> prefabs/cycle_a.json (prefab placed at "
                   "prefabs/cycle_a.json: $.children[0]) (prefab placed at broken.json: "
                   "$.objects[0].children[0])"},
        BrokenFile{"error inside a prefab",
                   R"({"objects": [{"prefab": "prefabs/broken_field.json"}]})",
                   "prefabs/broken_field.json: $.children[0].components[0].m_Value: expected a "
                   "whole number in the 32-bit range, got the string \"three\" (prefab placed at "
                   "broken.json: $.objects[0])"},
        BrokenFile{"override of a missing child",
                   R"({"objects": [{"prefab": "prefabs/lamp.json",
                       "override": {"children": {"Shade/Cap": {"active": true}}}}]})",
                   "broken.json: $.objects[0].override.children[\"Shade/Cap\"]: no object "
                   "'Shade/Cap' below 'Lamp'"},
        BrokenFile{"unknown object key", R"({"objects": [{"nmae": "A"}]})",
                   "broken.json: $.objects[0].nmae: unknown key 'nmae'"},
        BrokenFile{"unknown layer", R"({"objects": [{"layer": "Nope"}]})",
                   "broken.json: $.objects[0].layer: unknown layer \"Nope\" (layers: Default, "
                   "TransparentFX, Ignore Raycast, Water, UI, Character)"},
        BrokenFile{"wrong kind of object value", R"({"objects": [{"active": "yes"}]})",
                   "broken.json: $.objects[0].active: expected true or false"},
        BrokenFile{"unknown top-level key", R"({"objcts": []})",
                   "broken.json: $.objcts: unknown key 'objcts'"}),
    [](const auto& info) { return RowName(info.param.what, info.index); });

// Without the project's settings only the built-in layers are known: a scene's own layer is
// then unknown, and the message says which file is missing.
TEST_F(SceneLoaderTest, AnUnknownLayerWithoutProjectSettingsNamesTheMissingFile) {
    // This folder has no project.json and no layer names are passed in, so "Ground" cannot be
    // known.
    test::ScratchDir assets;
    LoadResult r = SceneLoader(scene, {.assetsRoot = assets.Path(), .layerNames = {}})
                       .LoadSceneText(R"({"objects": [{"layer": "Ground"}]})", "Bedroom.json");
    ASSERT_FALSE(r.ok);
    // The scratch folder's path is known only at run time, so the expected text is put together
    // from it.
    const std::string missing = (assets.Path() / "project.json").string();
    EXPECT_NE(r.error.find("unknown layer \"Ground\""), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(missing + ", which names the layers, is missing"), std::string::npos)
        << r.error;
}

TEST_F(SceneLoaderTest, MissingSceneFileIsAnError) {
    LoadResult r = Load("scenes/nothing-here.json");
    ASSERT_FALSE(r.ok);
    // Only the end of the path is matched, because the folder in front of it depends on where the
    // tests run.
    EXPECT_NE(r.error.find("nothing-here.json: cannot open the scene file"), std::string::npos);
}

// The free function gives its caller just a pointer, so the reason for a failure reaches the log
// instead of a LoadResult. The capture has to exist before the call to see that line.
TEST_F(SceneLoaderTest, RunTimePrefabFailureLogsAndReturnsNull) {
    LogCapture log;
    EXPECT_EQ(LoadPrefab("prefabs/definitely-missing.json"), nullptr);
    EXPECT_TRUE(log.Contains("cannot open the prefab file 'prefabs/definitely-missing.json'"));
}

}  // namespace
}  // namespace hh::datatest
