/*
 * Checks how layer names, indices and masks map to each other, and how physics settings are read
 * from JSON. One test reloads the project's settings and compares them with the layers the game
 * relies on. The parsing tests hand short documents to FromJson and look either at the returned
 * settings or, for a refusal, at the empty result and the logged reason.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsSettings.h"

namespace hh {
namespace {

TEST(PhysicsSettingsTest, ProjectFileNamesTheGameLayers) {
    // Reloading first keeps settings that another test put in place with SetProject from deciding
    // the outcome.
    PhysicsSettings::ReloadProject();
    struct Case {
        const char* name;
        int layer;
    };
    const Case cases[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
        {"UI", 5},      {"Character", 6},     {"HideObject", 7},     {"VisionBlocker", 8},
        {"Racer", 9},   {"Ground", 10},       {"Obstacle", 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    // The vision cone's two masks.
    EXPECT_EQ(LayerMask::GetMask({"VisionBlocker"}), 256);
    // A mask has bit n set for layer n, so VisionBlocker at 8 gives 1 << 8 = 256 and Racer at 9
    // gives 512.
    EXPECT_EQ(LayerMask::GetMask({"Racer"}), 512);
    EXPECT_FALSE(PhysicsSettings::Project().queriesHitTriggers);
    // HideObject (7) passes through Character (6) but meets Ground (10); the rigidbody and trigger
    // tests depend on both.
    EXPECT_FALSE(PhysicsSettings::Project().LayersCollide(7, 6));
    EXPECT_TRUE(PhysicsSettings::Project().LayersCollide(7, 10));
}

TEST(PhysicsSettingsTest, UnknownNamesAndIndicesGiveNothing) {
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Index 3 is within range but unnamed, while 32 and -1 lie outside the 32 layers. A caller
    // gets the same empty string for both cases.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // An unknown name adds no bit, so its -1 index must never reach the shift; only UI's bit 5
    // remains.
    EXPECT_EQ(LayerMask::GetMask({"Nope", "UI"}), 1 << 5);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST(PhysicsSettingsTest, ReadsADocumentAndKeepsBuiltInsForMissingKeys) {
    auto settings = PhysicsSettings::FromJson(
        R"({"layers": ["Default", "A", "B"], "collisionMatrix": [["A", "B"], ["A", "A"]],
            "queriesHitTriggers": true, "gravity": [0, -20, 1]})",
        "test");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->LayerIndex("B"), 2);
    EXPECT_EQ(settings->LayerIndex("UI"), -1);  // the list replaces the built-in names
    EXPECT_FALSE(settings->LayersCollide(1, 2));
    // The document lists the pair once, as A then B, yet it must hold in both orders.
    EXPECT_FALSE(settings->LayersCollide(2, 1));
    EXPECT_FALSE(settings->LayersCollide(1, 1));
    EXPECT_TRUE(settings->LayersCollide(2, 2));
    // Layer 1 is listed against itself and against layer 2, which clears bits 1 and 2 (0b110).
    // Unnamed layers keep their bits, as pairs collide unless listed.
    EXPECT_EQ(settings->CollisionMask(1), ~0u & ~0b110u);
    EXPECT_TRUE(settings->queriesHitTriggers);
    EXPECT_EQ(settings->gravity, glm::vec3(0, -20, 1));

    auto empty = PhysicsSettings::FromJson("{}", "test");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->LayerIndex("Water"), 4);
    EXPECT_EQ(empty->gravity, glm::vec3(0, -9.81f, 0));
}

TEST(PhysicsSettingsTest, BrokenDocumentsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A reason is the source name, then the path from the root $, then the problem:
    // $.collisionMatrix[0][1] is the second name of the first pair.
    const Case cases[] = {
        {R"({"layers": "Default"})", "broken.json: $.layers: expected a list, got the string"},
        {R"({"layers": ["Default", 7]})", "broken.json: $.layers[1]: expected a string"},
        {R"({"collisionMatrix": [["Default", "Nope"]]})",
         "broken.json: $.collisionMatrix[0][1]: unknown layer \"Nope\""},
        {R"({"collisionMatrix": [["Default"]]})",
         "broken.json: $.collisionMatrix[0]: expected a [layer, layer] pair, got a list of 1"},
        {R"({"queriesHitTriggers": 1})",
         "broken.json: $.queriesHitTriggers: expected true or false"},
        {R"({"gravity": [0, 1]})", "broken.json: $.gravity: expected a list of 3 numbers"},
        {R"({"gravity": [0, "down", 0]})", "broken.json: $.gravity[1]: expected a number"},
        {R"({"layers": [)", "broken.json: $.layers[0]: parse error"},
        {R"([1, 2])", "broken.json: $: expected an object, got a list of 2"},
    };
    for (const Case& c : cases) {
        // A capture per case keeps an earlier case's message from satisfying this one's checks.
        LogCapture log;
        EXPECT_FALSE(PhysicsSettings::FromJson(c.text, "broken.json")) << c.text;
        EXPECT_TRUE(log.Contains("broken.json")) << c.text;
        EXPECT_TRUE(log.Contains(c.reason)) << c.text;
    }
}

}  // namespace
}  // namespace hh
