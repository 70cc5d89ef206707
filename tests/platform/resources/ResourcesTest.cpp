/*
 * Checks how Resources finds, loads, caches and refuses assets. The fixture points the root at a
 * scratch folder and registers loaders for small fake types. The tests then add files, call Load,
 * and compare the returned pointers, the number of loader calls and the lines logged. Root,
 * loaders and cache belong to the whole process, so each test sets up its own and clears the root
 * and the cache afterwards. Failed loads matter as much as good ones here: they are remembered and
 * logged once.
 */
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/LogCapture.h"
#include "support/ScratchDir.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

// Stand-ins for asset types that other modules define.
struct FakeClip {
    // Shows which extension won when several files share one asset name.
    std::string file;  // file name it came from
    std::string bytes;
};
struct FakeIcon {
    std::string bytes;
};
struct FakeMesh {
    std::string name;
};

// The clip loader keeps a pointer to the fixture to count its calls, so it may run only while the
// fixture lives; each SetUp registers a new one.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(dir_.Path());
        Resources::RegisterLoader<FakeClip>([this](const fs::path& root, std::string_view path) {
            // Counted before the file is looked for, so failed loads show up in the count as well.
            ++clipLoads_;
            // The order is the order of preference: with both files present, ".wav" wins.
            auto file = Resources::FindFile(root, path, {".wav", ".ogg"});
            if (!file)
                return std::shared_ptr<FakeClip>();
            return std::make_shared<FakeClip>(
                FakeClip{file->filename().string(), test::ReadBytes(*file)});
        });
        Resources::RegisterLoader<FakeIcon>([](const fs::path& root, std::string_view path) {
            auto file = Resources::FindFile(root, path, {".png"});
            if (!file)
                return std::shared_ptr<FakeIcon>();
            return std::make_shared<FakeIcon>(FakeIcon{test::ReadBytes(*file)});
        });
    }
    // An empty root brings back the default one, and unloading drops the objects this test left in
    // the cache.
    void TearDown() override {
        Resources::SetRoot({});
        Resources::UnloadAll();
    }

    void AddAsset(const std::string& relative, const std::string& bytes) {
        // Creates the folders on the way, so tests can name nested assets directly.
        fs::create_directories((dir_.Path() / relative).parent_path());
        test::WriteBytes(dir_.Path() / relative, bytes);
    }

    LogCapture log_;
    test::ScratchDir dir_;
    // A plain int is enough even for the test with threads: the one clip they ask for is loaded
    // once, and the count is read after they have joined.
    int clipLoads_ = 0;
};

TEST_F(ResourcesTest, LoaderFindsTheFileByItsKnownExtensions) {
    AddAsset("Sound/转盘.wav", "wav bytes");
    AddAsset("Sound/鬼脚步声.ogg", "ogg bytes");
    AddAsset("Sound/both.wav", "first");
    AddAsset("Sound/both.ogg", "second");
    EXPECT_EQ(Resources::Load<FakeClip>("Sound/转盘")->bytes, "wav bytes");
    EXPECT_EQ(Resources::Load<FakeClip>("Sound/鬼脚步声")->bytes, "ogg bytes");
    EXPECT_EQ(Resources::Load<FakeClip>("Sound/both")->file, "both.wav");  // order decides
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(ResourcesTest, SameNameGivesTheCachedObjectUntilUnloadAll) {
    AddAsset("Sound/bell.wav", "ding");
    auto first = Resources::Load<FakeClip>("Sound/bell");
    auto second = Resources::Load<FakeClip>("Sound/bell");
    // Compares pointers, so this means the same object and not just equal bytes.
    EXPECT_EQ(first, second);
    EXPECT_EQ(clipLoads_, 1);
    Resources::UnloadAll();
    // "first" still keeps the old object alive, so the new one cannot happen to get the same
    // address.
    EXPECT_NE(Resources::Load<FakeClip>("Sound/bell"), first);
    EXPECT_EQ(clipLoads_, 2);
}

TEST_F(ResourcesTest, LoadAllLoadsEveryAssetOfAFolderOnceSoPlayReadsNothing) {
    AddAsset("Sound/转盘.wav", "a");
    AddAsset("Sound/bell.ogg", "b");
    AddAsset("Sound/both.wav", "c");
    AddAsset("Sound/both.ogg", "d");  // one name, one load
    AddAsset("Sound/Nested/deep.wav", "e");
    // Names come without extension and sorted, each given once even when two files share it. The
    // file in "Nested" is left out.
    EXPECT_EQ(Resources::List("Sound"),
              (std::vector<std::string>{"Sound/bell", "Sound/both", "Sound/转盘"}));
    // Counts names, not files: four files lie directly in the folder, but two of them are
    // "Sound/both".
    EXPECT_EQ(Resources::LoadAll<FakeClip>("Sound"), 3);
    EXPECT_EQ(clipLoads_, 3);
    Resources::Load<FakeClip>("Sound/转盘");
    EXPECT_EQ(clipLoads_, 3);

    EXPECT_TRUE(Resources::List("Music").empty());
    EXPECT_EQ(Resources::LoadAll<FakeClip>("Music"), 0);
    // A folder outside the root gives an empty list and, as the last check shows, no log line.
    EXPECT_TRUE(Resources::List("../outside").empty());
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(ResourcesTest, ThreadsLoadingAtOnceAllGetTheOneCachedObjectOfEachName) {
    // Atomic because loaders for different names may run on several threads at once.
    std::atomic<int> loads{0};
    Resources::RegisterLoader<FakeMesh>([&](const fs::path&, std::string_view path) {
        ++loads;
        // A loader may load another type meanwhile, as materials load their textures.
        Resources::Load<FakeClip>("Sound/none");
        return std::make_shared<FakeMesh>(FakeMesh{std::string(path)});
    });
    constexpr int kNames = 40, kThreads = 8;
    // One list per thread, all created before the threads start, so each thread appends to its own
    // without a lock.
    std::vector<std::vector<std::shared_ptr<FakeMesh>>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop goes on changing its own copy.
        threads.emplace_back([&got, t] {
            // Each thread starts one name further on: thread 0 asks for 0, 1, 2 and thread 1 for
            // 1, 2, 3. They keep meeting on names that another thread may be loading at that
            // moment.
            for (int i = 0; i < kNames; ++i)
                got[t].push_back(
                    Resources::Load<FakeMesh>("Mesh/" + std::to_string((i + t) % kNames)));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kNames; ++i) {
            // The same shift as in the threads: entry 39 of thread 3 is (39 + 3) % 40, so
            // "Mesh/2".
            const std::string name = "Mesh/" + std::to_string((i + t) % kNames);
            ASSERT_NE(got[t][i], nullptr);
            EXPECT_EQ(got[t][i]->name, name);
            // This load is answered from the cache, so it does not disturb the count checked
            // below.
            EXPECT_EQ(got[t][i], Resources::Load<FakeMesh>(name)) << "thread " << t;
        }
    }
    EXPECT_EQ(loads.load(), kNames);  // a thread asking for a name being loaded waits for it
    // The missing clip every loader asked for: one load, one line.
    EXPECT_EQ(clipLoads_, 1);
    EXPECT_EQ(log_.Entries().size(), 1u);
}

TEST_F(ResourcesTest, CacheIsPerTypeAndName) {
    // Two files with one asset name; the type asked for decides which is loaded.
    AddAsset("Icon/skin_1.wav", "clip");
    AddAsset("Icon/skin_1.png", "icon");
    EXPECT_EQ(Resources::Load<FakeClip>("Icon/skin_1")->bytes, "clip");
    EXPECT_EQ(Resources::Load<FakeIcon>("Icon/skin_1")->bytes, "icon");
}

TEST_F(ResourcesTest, MissingNameLogsOnceAndGivesNull) {
    // A failed load is remembered like a good one, so five requests run the loader once and log
    // one line.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Resources::Load<FakeClip>("Sound/nothing"), nullptr);
    EXPECT_EQ(clipLoads_, 1);
    ASSERT_EQ(log_.Entries().size(), 1u);
    const std::string line = log_.Entries().front().message;
    EXPECT_NE(line.find("FakeClip"), std::string::npos) << line;
    EXPECT_NE(line.find("Sound/nothing"), std::string::npos) << line;

    // The single line is per name: another absent name gets its own.
    EXPECT_EQ(Resources::Load<FakeClip>("Sound/other"), nullptr);
    EXPECT_EQ(log_.Entries().size(), 2u);
    // A file that appears later is found after UnloadAll, without a new complaint.
    AddAsset("Sound/nothing.ogg", "late");
    // Forgets remembered failures too; without this the late file would stay hidden behind the
    // cached null.
    Resources::UnloadAll();
    ASSERT_NE(Resources::Load<FakeClip>("Sound/nothing"), nullptr);
    EXPECT_EQ(log_.Entries().size(), 2u);
}

TEST_F(ResourcesTest, NamesLeavingTheAssetsFolderAreRefused) {
    AddAsset("inside/secret.wav", "x");  // reachable from "Sound/../inside/secret"
    AddAsset("Sound/a.wav", "x");        // what a name cut at its NUL would find
    // The last name is given its length of 9 so that it keeps the NUL and the "b" after it. Cut at
    // the NUL it would be "Sound/a", which exists.
    const std::string names[] = {
        "",
        "../secret",
        "Sound/../inside/secret",
        "Sound/..",
        "..\\secret",
        "/etc/passwd",
        "\\server\\share",
        "C:/Windows/win",
        std::string("Sound/a\0b", 9),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Asked for twice, so the count below tells one warning per name from one per call: nine
        // names, eighteen loads, nine warnings.
        EXPECT_EQ(Resources::Load<FakeClip>(name), nullptr);
        EXPECT_EQ(Resources::Load<FakeClip>(name), nullptr);
    }
    // The names are turned away before any loader sees them.
    EXPECT_EQ(clipLoads_, 0);
    EXPECT_EQ(log_.Count(LogLevel::Warning), static_cast<int>(std::size(names)));
}

TEST_F(ResourcesTest, DotsInsideNamesAreFine) {
    // The two dots are part of a folder name, not a step upwards. The extension is added after
    // "a.b", so the ".b" must not be taken for one.
    AddAsset("Sound/v1..2/a.b.wav", "ok");
    EXPECT_NE(Resources::Load<FakeClip>("Sound/v1..2/a.b"), nullptr);
    EXPECT_NE(Resources::Load<FakeClip>("./Sound/v1..2/a.b"), nullptr);
}

TEST_F(ResourcesTest, TypeWithoutLoaderGivesNullWithOneLine) {
    // Declared inside the test, so no loader can have been registered for it elsewhere.
    struct Unregistered {};
    EXPECT_EQ(Resources::Load<Unregistered>("Sound/bell"), nullptr);
    EXPECT_EQ(Resources::Load<Unregistered>("Sound/bell"), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
}

TEST_F(ResourcesTest, LoaderThatThrowsGivesNullWithOneLine) {
    // Takes the place of the icon loader from SetUp.
    Resources::RegisterLoader<FakeIcon>(
        [](const fs::path&, std::string_view) -> std::shared_ptr<FakeIcon> {
            throw std::runtime_error("bad header");
        });
    EXPECT_EQ(Resources::Load<FakeIcon>("Icon/x"), nullptr);
    // The exception does not reach the caller, and the failure is remembered: the second call
    // neither runs the loader again nor logs again.
    EXPECT_EQ(Resources::Load<FakeIcon>("Icon/x"), nullptr);
    ASSERT_EQ(log_.Entries().size(), 1u);
    EXPECT_NE(log_.Entries().front().message.find("bad header"), std::string::npos);
}

// A material-like asset loads the texture it names while being loaded itself.
TEST_F(ResourcesTest, LoaderMayLoadOtherResources) {
    struct FakeMaterial {
        std::shared_ptr<FakeIcon> texture;
    };
    AddAsset("Icon/wood.png", "grain");
    Resources::RegisterLoader<FakeMaterial>([](const fs::path&, std::string_view) {
        // This runs inside the load of the material, so Load must allow being entered again from a
        // loader; waiting on a lock still held by the outer call would hang.
        return std::make_shared<FakeMaterial>(FakeMaterial{Resources::Load<FakeIcon>("Icon/wood")});
    });
    auto material = Resources::Load<FakeMaterial>("Material/Wood");
    ASSERT_NE(material, nullptr);
    // The texture loaded from within the loader went into the same cache that direct calls use.
    EXPECT_EQ(material->texture, Resources::Load<FakeIcon>("Icon/wood"));
    EXPECT_EQ(material, Resources::Load<FakeMaterial>("Material/Wood"));
}

TEST_F(ResourcesTest, ReRegisteringALoaderForgetsThatTypesObjects) {
    AddAsset("Sound/bell.wav", "ding");
    AddAsset("Icon/bell.png", "picture");
    auto clip = Resources::Load<FakeClip>("Sound/bell");
    auto icon = Resources::Load<FakeIcon>("Icon/bell");
    ASSERT_EQ(clip->bytes, "ding");
    // Ignores the path and returns fixed bytes, so the result shows whether the old clip was
    // dropped.
    Resources::RegisterLoader<FakeClip>([](const fs::path&, std::string_view) {
        return std::make_shared<FakeClip>(FakeClip{"", "replacement"});
    });
    EXPECT_EQ(Resources::Load<FakeClip>("Sound/bell")->bytes, "replacement");
    // Still the very same icon: registering a clip loader leaves other types' objects cached.
    EXPECT_EQ(Resources::Load<FakeIcon>("Icon/bell"), icon);
}

// Both folders hold an asset of the same name, so a cache that outlived the change of root would
// still answer "from a".
TEST_F(ResourcesTest, SetRootSwitchesFoldersAndForgetsTheCache) {
    AddAsset("a/Sound/bell.wav", "from a");
    AddAsset("b/Sound/bell.wav", "from b");
    Resources::SetRoot(dir_ / "a");
    EXPECT_EQ(Resources::Load<FakeClip>("Sound/bell")->bytes, "from a");
    Resources::SetRoot(dir_ / "b");
    EXPECT_EQ(Resources::Root(), dir_ / "b");
    EXPECT_EQ(Resources::Load<FakeClip>("Sound/bell")->bytes, "from b");
}

// Restores HH_ASSETS however the test ends.
class ScopedAssetsVariable {
public:
    // Copies the value, because the pointer from getenv may no longer be good once the variable is
    // changed.
    ScopedAssetsVariable() {
        const char* old = std::getenv("HH_ASSETS");
        if (old)
            old_ = old;
    }
    ~ScopedAssetsVariable() {
        // A variable that was not set before is removed again, which is different from setting it
        // to an empty string.
        if (old_) {
            ::setenv("HH_ASSETS", old_->c_str(), 1);
        } else {
            ::unsetenv("HH_ASSETS");
        }
    }

private:
    // Empty when the variable was not set at all.
    std::optional<std::string> old_;
};

TEST_F(ResourcesTest, DefaultRootComesFromTheEnvironmentElseTheWorkingDirectory) {
    // Created before the first change to the variable, so it saves the value from outside the
    // test.
    ScopedAssetsVariable restore;
    // Leaves no explicit root, so Root falls back on the default.
    Resources::SetRoot({});
    ::setenv("HH_ASSETS", "/opt/game/assets", 1);
    // The folder need not exist for Root to name it.
    EXPECT_EQ(Resources::Root(), fs::path("/opt/game/assets"));
    ::unsetenv("HH_ASSETS");
    // The root was not set again in between, so the default is worked out when it is asked for and
    // not kept from the first call.
    EXPECT_EQ(Resources::Root(), fs::current_path() / "assets");
}

}  // namespace
}  // namespace hh
