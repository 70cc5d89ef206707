// Baked navigation tiles: loaded when they match the scene, built again (with one log line)
// when the scene, the settings or the file changed, and links still follow moved ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <iterator>
#include <vector>

#include "platform/navigation/NavTestScene.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/ScratchDir.h"

namespace hh::navtest {
namespace {

// The constructor bakes one scene to a file, and the tests then load that file into a second,
// separately furnished scene. Both come from Furnish, so their geometry is equal until a test
// changes something. The game scene has no mesh until LoadGame runs, which leaves each test free
// to move objects or settings first.
class BakedRoom : public ::testing::Test {
protected:
    BakedRoom() {
        Furnish(source);
        Furnish(game);
        file = dir / "room.navmesh";
        std::string error;
        NavMesh& nav = source.scene.System<NavMesh>();
        // The settings count as part of the match between file and scene, so the bake and LoadGame
        // both use the defaults.
        nav.SetSettings(NavMeshSettings{});
        EXPECT_TRUE(nav.Bake(file, error)) << error;
    }

    // A room with a table, and across a gap two landings; a link reaches landing A.
    static void Furnish(NavTestScene& s) {
        // The room ends at x = 5 and the landings start at x = 7, so the link is the only way
        // over. The landings are also 2 m apart in z (-1 to 1), so reaching A does not give access
        // to B.
        s.Floor("Floor", -5, 5, -5, 5);
        s.Box("Table", {1, 0.4f, 1}, {1.6f, 0.8f, 1.f}, NavMeshSourceKind::Obstacle);
        s.Floor("LandingA", 7, 12, -5, -1);
        s.Floor("LandingB", 7, 12, 1, 5);
        s.Link({4.5f, 0, -3}, {8, 0, -3});
    }

    // Settings go in before the build, since they decide whether the file is accepted. A rejected
    // file still yields a usable mesh, so callers need Rebuilt() to tell the two outcomes apart.
    NavMesh& LoadGame() {
        NavMesh& nav = game.scene.System<NavMesh>();
        nav.SetSettings(NavMeshSettings{});
        return NavMesh::Build(game.scene, file);
    }

    static std::vector<char> Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Truncation matters: a shorter variant must not keep the tail of the bytes written before it.
    void WriteBytes(const std::vector<char>& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Judged by the log text alone, so it depends on the wording of that message.
    bool Rebuilt() const { return game.log.Contains("building the tiles"); }

    test::ScratchDir dir;
    std::filesystem::path file;
    NavTestScene source, game;
};

TEST_F(BakedRoom, MatchingTilesAreLoadedAndWalkLikeBuiltOnes) {
    // Built from the source geometry without reading the file, as the reference for the loaded
    // mesh.
    NavMesh& built = source.Build();
    NavMesh& loaded = LoadGame();
    EXPECT_FALSE(Rebuilt());
    EXPECT_EQ(loaded.tileCount(), built.tileCount());
    EXPECT_EQ(loaded.polygonCount(), built.polygonCount());
    std::vector<glm::vec3> a, b;
    ASSERT_TRUE(built.CalculatePath({-4, 0, 4}, {10, 0, -3}, a));
    ASSERT_TRUE(loaded.CalculatePath({-4, 0, 4}, {10, 0, -3}, b));
    ASSERT_EQ(a.size(), b.size());  // around the table and over the link
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_LT(glm::distance(a[i], b[i]), 1e-4f) << "corner " << i;
}

TEST_F(BakedRoom, ChangedSceneOrSettingsBuildsTheTilesWithOneLogLine) {
    game.scene.FindByPath("Table")->transform().SetPosition({-2, 0.4f, -2});
    NavMesh& loaded = LoadGame();
    EXPECT_TRUE(Rebuilt());
    EXPECT_EQ(game.log.Entries().size(), 1u);
    // What was built is the moved table's mesh: a path straight through the old spot.
    std::vector<glm::vec3> corners;
    // The table first covered x 0.2 to 1.8 and z 0.5 to 1.5, so the line x = 1 from z = -1 to 3
    // ran through it. Stale tiles would add corners for the detour; a mesh of the moved table
    // gives just start and end.
    ASSERT_TRUE(loaded.CalculatePath({1, 0, -1}, {1, 0, 3}, corners));
    EXPECT_EQ(corners.size(), 2u);

    NavTestScene other;
    Furnish(other);
    NavMeshSettings bigger;
    // The geometry is unchanged here, so the radius alone has to make the file unfit.
    bigger.agentRadius = 0.6f;
    other.scene.System<NavMesh>().SetSettings(bigger);
    NavMesh::Build(other.scene, file);
    EXPECT_TRUE(other.log.Contains("baked from other geometry or settings"));
}

TEST_F(BakedRoom, MissingOrDamagedFilesAreNeverTrusted) {
    const std::vector<char> good = Bytes(file);
    // The cases index the first and middle bytes and drop the last 40, so the file must be long
    // enough for that.
    ASSERT_GT(good.size(), 200u);
    const struct {
        const char* name;
        std::function<std::vector<char>()> bytes;
        const char* why;
    } cases[] = {
        {"empty", [] { return std::vector<char>{}; }, "is not a baked navigation mesh"},
        {"other format",
         [&] {
             auto b = good;
             b[0] = 'X';
             return b;
         },
         "is not a baked navigation mesh"},
        {"cut short", [&] { return std::vector<char>(good.begin(), good.end() - 40); },
         "is damaged"},
        {"a flipped byte",
         [&] {
             auto b = good;
             // XOR with a nonzero value is sure to change the byte. The length and the beginning
             // stay intact, so the damage shows only in the contents.
             b[b.size() / 2] ^= 0x5a;
             return b;
         },
         "is damaged"},
        {"a longer tail",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         },
         "is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.bytes());
        // A new scene and log for each case, so a message from an earlier case cannot satisfy this
        // one.
        NavTestScene fresh;
        Furnish(fresh);
        fresh.scene.System<NavMesh>().SetSettings(NavMeshSettings{});
        NavMesh& nav = NavMesh::Build(fresh.scene, file);
        EXPECT_TRUE(fresh.log.Contains(c.why));
        EXPECT_GT(nav.polygonCount(), 0);  // built instead
    }
    // Gives the missing-file case, and also frees the name for the pipe below, as mkfifo fails on
    // an existing path.
    std::filesystem::remove(file);
    NavTestScene fresh;
    Furnish(fresh);
    fresh.scene.System<NavMesh>().SetSettings(NavMeshSettings{});
    NavMesh::Build(fresh.scene, file);
    EXPECT_TRUE(fresh.log.Contains("there is no baked file"));

    // A named pipe in its place would block the read for ever.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    NavTestScene piped;
    Furnish(piped);
    piped.scene.System<NavMesh>().SetSettings(NavMeshSettings{});
    EXPECT_GT(NavMesh::Build(piped.scene, file).polygonCount(), 0);
    EXPECT_TRUE(
        piped.log.Contains(Resources::CannotRead(file, file.string() + " is not a regular file")));
    std::filesystem::remove(file);
}

TEST_F(BakedRoom, LoadedTilesStillFollowAMovedLinkEnd) {
    NavMesh& nav = LoadGame();
    // If the tiles had been built here, the rest would say nothing about loaded ones.
    ASSERT_FALSE(Rebuilt());
    const glm::vec3 onB{10, 0, 3};
    std::vector<glm::vec3> corners;
    // An unreachable goal on another floor still returns true; the path then ends at a point short
    // of it, so the last corner has to be checked.
    ASSERT_TRUE(nav.CalculatePath({-4, 0, 0}, onB, corners));
    EXPECT_GT(glm::distance(corners.back(), onB), 1.f) << "landing B is out of reach";

    game.scene.FindObjectOfType<OffMeshLink>()->endTransform->SetPosition({8, 0, 3});
    // The mesh takes up the moved link end during a frame, so one must run before the next query.
    game.Frames(1);
    ASSERT_TRUE(nav.CalculatePath({-4, 0, 0}, onB, corners));
    EXPECT_LT(glm::distance(corners.back(), onB), 0.05f);
}

}  // namespace
}  // namespace hh::navtest
