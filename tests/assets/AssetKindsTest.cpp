// Every kind of asset is read by one rule: a link inside the assets folder that leads out of it
// is refused, a pipe or a folder in a file's place is no file, and a file beyond the size limit
// is refused before a byte of it is read. The line says why, with the file, the same way for
// every kind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/log/LogCapture.h"
#include "platform/render/Font.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderResources.h"
#include "platform/render/Texture.h"
#include "platform/resources/AssetFile.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Sprite.h"
#include "support/ScratchDir.h"
#include "support/ShippedAssets.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

struct Kind {
    const char* name;
    const char* shipped;  // a shipped file of the kind, below the assets folder
    const char* asked;    // the name the game asks for; its file is shipped's extension on it
    std::function<bool(std::string_view)> load;
};

template <class T>
std::function<bool(std::string_view)> Loads() {
    return [](std::string_view name) { return Resources::Load<T>(name) != nullptr; };
}

const Kind kKinds[] = {
    {"Texture", "Icon/arrow_left.png", "Icon/Leak", Loads<Texture>()},
    {"Icon", "Icon/arrow_left.png", "Icon/Leak", Loads<Sprite>()},
    {"Material", "Material/Arrow.json", "Material/Leak", Loads<Material>()},
    {"Mesh", "Mesh/Props/Ball.json", "Mesh/Leak", Loads<Mesh>()},
    {"Sound", "Sound/BGM_Game1.wav", "Sound/Leak", Loads<AudioClip>()},
    {"Font", "Fonts/DejaVuSans.ttf", "Fonts/Leak", Loads<Font>()},
    {"Animation", "Animation/Character.json", "Animation/Leak", Loads<AnimatorController>()},
};

class AssetKindsTest : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        UseShippedAssets();
        AudioClip::RegisterLoader();
        shipped_ = Resources::Root() / GetParam().shipped;
        fs::create_directories(assets_);
        fs::create_directories(outside_);
        Resources::SetRoot(assets_);
    }
    void TearDown() override { Resources::SetRoot({}); }

    // The file the asked-for name resolves to inside the scratch assets folder.
    fs::path AskedFile() const {
        fs::path file = assets_ / (std::string(GetParam().asked) + shipped_.extension().string());
        fs::create_directories(file.parent_path());
        return file;
    }

    test::ScratchDir dir_;
    fs::path assets_ = dir_ / "assets";
    fs::path outside_ = dir_ / "outside";
    fs::path shipped_;
    LogCapture log_;
};

// A real asset of the kind outside the folder, so only the rule stops it from loading.
TEST_P(AssetKindsTest, ALinkOutOfTheAssetsFolderIsRefused) {
    const fs::path target = outside_ / shipped_.filename();
    fs::copy_file(shipped_, target);
    fs::create_symlink(target, AskedFile());

    EXPECT_FALSE(GetParam().load(GetParam().asked)) << GetParam().name;
    EXPECT_TRUE(log_.Contains(GetParam().asked)) << GetParam().name;
    EXPECT_TRUE(log_.Contains(
        Resources::CannotRead(AskedFile(), "refused: the file lies outside the assets folder")))
        << GetParam().name;

    // The same file inside the folder, and a link to it, load.
    Resources::UnloadAll();
    fs::remove(AskedFile());
    fs::copy_file(shipped_, assets_ / shipped_.filename());
    fs::create_symlink(assets_ / shipped_.filename(), AskedFile());
    EXPECT_TRUE(GetParam().load(GetParam().asked)) << GetParam().name;
}

// A pipe would block the read for ever; a folder has no bytes.
TEST_P(AssetKindsTest, APipeOrAFolderInTheFilesPlaceIsNoFile) {
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        Resources::UnloadAll();
        log_.Clear();
        const fs::path file = AskedFile();
        fs::remove_all(file);
        if (pipe)
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            fs::create_directory(file);

        EXPECT_FALSE(GetParam().load(GetParam().asked));
        EXPECT_TRUE(log_.Contains(Resources::CannotRead(file, "not a regular file")))
            << GetParam().name;
    }
}

// A sparse file one byte over the limit: nothing of it is read, and the line says why.
TEST_P(AssetKindsTest, AFileBeyondTheLimitIsRefusedBeforeReading) {
    const fs::path file = AskedFile();
    { std::ofstream(file, std::ios::binary) << "x"; }
    fs::resize_file(file, AssetFile::kMaxBytes + 1);

    EXPECT_FALSE(GetParam().load(GetParam().asked));
    EXPECT_TRUE(log_.Contains("is larger than " + std::to_string(AssetFile::kMaxBytes) + " bytes"))
        << GetParam().name;
    EXPECT_TRUE(log_.Contains(Resources::CannotRead(file, file.string() + " is larger than")))
        << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AssetKindsTest, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hh
