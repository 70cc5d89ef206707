/*
 * Drives material loading from JSON text to the finished Material and checks either its properties
 * or the messages logged on the way. Most tests write files into a scratch directory and load them
 * by name through Resources, so lookup, parsing, texture loading and error reporting run together;
 * one test hands text straight to MaterialLoader. The resource root is static state, set before
 * each test and cleared after it. Failures are observed through LogCapture and a null result, not
 * through exceptions.
 */
#include "platform/render/MaterialLoader.h"

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <stdexcept>

#include "platform/log/LogCapture.h"
#include "platform/render/RenderResources.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "support/ScratchDir.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

class MaterialLoaderTest : public ::testing::Test {
protected:
    // The root has to be in place before a test loads anything by name. The Texture folder must
    // exist too, since stbi_write_png creates no directories.
    void SetUp() override {
        RenderResources::RegisterLoaders();
        Resources::SetRoot(dir_.Path());
        fs::create_directories(dir_ / "Material");
        fs::create_directories(dir_ / "Texture");
    }
    // The root outlives the fixture, so without this reset a later test in the same process would
    // still resolve names against this test's directory.
    void TearDown() override { Resources::SetRoot({}); }

    void Write(const std::string& relative, const std::string& text) {
        test::WriteBytes(dir_ / relative, text);
    }

    // GoogleTest builds a new fixture object for each test, so each test gets its own ScratchDir
    // object.
    test::ScratchDir dir_;
};

TEST_F(MaterialLoaderTest, ReadsEveryPropertyAndNamesTheMaterialAfterItsFile) {
    Write("Material/Yellow_Wood.json", R"({
        "shader": "Unlit", "blend": "Transparent", "doubleSided": true, "renderQueue": 3100,
        "color": "#FF800080",
        "mainTexture": "Texture/Missing", "mainTextureScale": [2, 3], "mainTextureOffset": [0.5, 0.25],
        "emissionColor": [0.1, 0.2, 0.3],
        "emissionMapScale": [0.25, 0.5],
        "colors": {"_RimColor": [1, 0, 0, 1]},
        "vectors": {"_EmissionMapScaleOffset": [0.25, 0.5, 0.75, 0]},
        "floats": {"_Glossiness": 0.4},
        "outline": {"color": "#FFD21F", "width": 6}
    })");
    // The capture has to exist before the load, because the missing texture is reported while the
    // material is being read.
    LogCapture log;
    auto m = Resources::Load<Material>("Material/Yellow_Wood");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "Yellow_Wood");
    EXPECT_EQ(m->shader(), MaterialShader::Unlit);
    EXPECT_EQ(m->blend(), MaterialBlend::Transparent);
    EXPECT_TRUE(m->doubleSided());
    EXPECT_EQ(m->renderQueue(), 3100);
    // "#FF800080" is read as red, green, blue, alpha: green and alpha are both 0x80, which is 128,
    // hence 128 / 255.
    EXPECT_NEAR(m->color().g, 128.f / 255.f, 1e-6f);
    EXPECT_NEAR(m->color().a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(m->mainTexture(), nullptr);  // missing texture: logged, slot empty
    EXPECT_TRUE(log.Contains("Texture/Missing"));
    EXPECT_EQ(m->mainTextureScale(), glm::vec2(2, 3));
    EXPECT_EQ(m->mainTextureOffset(), glm::vec2(0.5f, 0.25f));
    // The file gives only three numbers here, so the alpha of 1 is filled in by the loader.
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color(0.1f, 0.2f, 0.3f, 1.f));
    EXPECT_EQ(m->GetColor("_RimColor"), Color::Red());
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.4f);
    // The vector overrides the emission map's own scale and offset.
    EXPECT_EQ(m->EffectiveScaleOffset("_EmissionMap"), glm::vec4(0.25f, 0.5f, 0.75f, 0.f));
    // Scale comes first and offset second: [2, 3] and [0.5, 0.25] become (2, 3, 0.5, 0.25).
    EXPECT_EQ(m->EffectiveScaleOffset("_MainTex"), glm::vec4(2, 3, 0.5f, 0.25f));
    EXPECT_TRUE(m->hasOutline());
    EXPECT_FLOAT_EQ(m->outlineWidth(), 6.f);
}

// Pins the defaults for keys a file leaves out. The text goes in directly, so neither the scratch
// directory nor a lookup by name plays a part.
TEST_F(MaterialLoaderTest, AnEmptyObjectIsAPlainWhiteLitOpaqueMaterial) {
    auto m = MaterialLoader::FromJson("{}", "Plain.json", "Plain");
    EXPECT_EQ(m->color(), Color::White());
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color::Black());
    EXPECT_EQ(m->shader(), MaterialShader::Lit);
    EXPECT_EQ(m->renderQueue(), 2000);
    EXPECT_FALSE(m->hasOutline());
    EXPECT_EQ(m->EffectiveScaleOffset("_MainTex"), glm::vec4(1, 1, 0, 0));
}

// Every broken file gives a message naming the file and the place; none throws past the
// loader or crashes.
TEST_F(MaterialLoaderTest, BrokenFilesGiveAClearMessageNamingTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Places are written as a path from the root "$": ".key" for a member, "[i]" for a zero-based
    // list index, and a quoted key in brackets when it is not a plain word, as with "a b". In "[1,
    // 0}" two elements have been read when the stray brace turns up, so the error is placed at
    // index 2. 1e400 is too large for a double, while 3000000000 parses but exceeds the 32-bit
    // maximum of 2147483647.
    const std::vector<Case> cases = {
        {R"({"color": [1, 0})", "Broken.json: $.color[2]: parse error"},
        {R"({"renderQueue": 1e400})", "Broken.json: $.renderQueue: number overflow"},
        {R"([1, 2])", "Broken.json: $: expected an object, got a list of 2"},
        {R"({"colour": "#FFFFFF"})", "Broken.json: $.colour: unknown key 'colour' (keys: shader,"},
        {R"({"color": "#GG0000"})",
         "Broken.json: $.color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got the string "
         "\"#GG0000\""},
        {R"({"color": [1, "a", 0]})",
         "Broken.json: $.color[1]: expected a number, got the string \"a\""},
        {R"({"shader": "Toon"})",
         "Broken.json: $.shader: expected \"Lit\" or \"Unlit\", got the string \"Toon\""},
        {R"({"mainTextureScale": [1]})",
         "Broken.json: $.mainTextureScale: expected a list of 2 numbers, got a list of 1"},
        {R"({"vectors": {"_X": [1, 2, 3]}})", "Broken.json: $.vectors._X: expected a list of 4"},
        {R"({"vectors": {"a b": 1}})", "Broken.json: $.vectors[\"a b\"]: expected a list of 4"},
        {R"({"outline": {"width": 3}})", "Broken.json: $.outline: an outline needs a \"color\""},
        {R"({"outline": {"color": "#FFFFFF", "width": -1}})",
         "Broken.json: $.outline.width: must not be negative"},
        {R"({"doubleSided": 1})",
         "Broken.json: $.doubleSided: expected true or false, got the number 1"},
        {R"({"renderQueue": 3000000000})",
         "Broken.json: $.renderQueue: expected a whole number in the 32-bit range"},
    };
    for (const Case& c : cases) {
        // Every case reuses the same name, and a failed load is remembered. Without unloading,
        // later cases would get the first null back and log nothing of their own.
        Resources::UnloadAll();
        Write("Material/Broken.json", c.json);
        // Declared inside the loop so that a message from an earlier case cannot satisfy the
        // checks of this one.
        LogCapture log;
        EXPECT_EQ(Resources::Load<Material>("Material/Broken"), nullptr) << c.json;
        EXPECT_TRUE(log.Contains("Broken.json")) << c.json;
        EXPECT_TRUE(log.Contains(c.expected))
            << c.json << "\nlogged: " << (log.Entries().empty() ? "" : log.Entries()[0].message);
    }
}

// The second load must return null again without a second report, so a material requested
// repeatedly does not flood the log. Both levels are summed, which leaves open whether the line is
// a warning or an error.
TEST_F(MaterialLoaderTest, AMissingMaterialIsNullWithOneLogLine) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<Material>("Material/Green_Nothing"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("Material/Green_Nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1);
}

TEST_F(MaterialLoaderTest, LoadsTheTexturesItNamesAndReportsUnreadableOnes) {
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 0, 255, 128};  // red, half-clear blue
    // The last argument is the row stride in bytes: 2 pixels of 4 channels make 8. PNG is
    // lossless, so the pixels can be compared with the source values below.
    ASSERT_TRUE(stbi_write_png((dir_ / "Texture/Tiles.png").c_str(), 2, 1, 4, rgba, 8));
    Write("Texture/NotAnImage.png", "this is text");
    Write("Material/Tiled.json",
          R"({"mainTexture": "Texture/Tiles", "emissionMap": "Texture/NotAnImage"})");
    LogCapture log;
    auto m = Resources::Load<Material>("Material/Tiled");
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->mainTexture());
    EXPECT_EQ(m->mainTexture()->width(), 2);
    EXPECT_EQ(m->mainTexture()->height(), 1);
    EXPECT_EQ(m->mainTexture()->GetPixel(0, 0), Color::Red());
    EXPECT_NEAR(m->mainTexture()->GetPixel(1, 0).a, 128.f / 255.f, 1e-6f);
    // An unreadable texture only leaves its own slot empty; the material and its other texture
    // still load.
    EXPECT_EQ(m->GetTexture("_EmissionMap"), nullptr);
    EXPECT_TRUE(log.Contains("NotAnImage.png"));
    EXPECT_TRUE(log.Contains("not a readable image"));
}

}  // namespace
}  // namespace hh
