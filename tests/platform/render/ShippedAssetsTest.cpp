// Every material and mesh the game ships must load: a typo in a data file shows up here with
// the file and place, not as a missing object on screen.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/log/LogCapture.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderResources.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

// Resource names ("Material/Wood") of the .json files below assets/<folder>.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    const fs::path root = Resources::Root();
    if (!fs::is_directory(root / folder))
        return names;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            fs::path relative = fs::relative(entry.path(), root);
            names.push_back(relative.replace_extension().generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderResources::RegisterLoaders();
        Resources::SetRoot({});
    }
};

TEST_F(ShippedAssetsTest, EveryMaterialLoadsWithItsTextures) {
    LogCapture log;
    for (const std::string& name : NamesIn("Material"))
        EXPECT_TRUE(Resources::Load<Material>(name)) << name;
    for (const LogEntry& e : log.Entries())
        ADD_FAILURE() << e.message;
}

TEST_F(ShippedAssetsTest, EveryMeshLoadsWithNormalsAndTriangles) {
    LogCapture log;
    for (const std::string& name : NamesIn("Mesh")) {
        auto mesh = Resources::Load<Mesh>(name);
        if (!mesh) {
            ADD_FAILURE() << name;
            continue;
        }
        EXPECT_GT(mesh->triangleCount(), 0) << name;
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << name;
    }
    for (const LogEntry& e : log.Entries())
        ADD_FAILURE() << e.message;
}

}  // namespace
}  // namespace hh
