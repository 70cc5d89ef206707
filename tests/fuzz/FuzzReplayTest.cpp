// Every input the fuzzers keep, fed once to its target: the asset seeds, the corpus and the
// saved crash inputs. A fault that the fuzzer once found stays found.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "FuzzAssets.h"
#include "FuzzTarget.h"

namespace hh::fuzz {
namespace {
namespace fs = std::filesystem;

// Each name does four jobs: it must equal the name of a registered Target, it is matched against
// the first column of seeds.txt, it names the folder under corpus and crashes, and it becomes the
// test's name suffix. GoogleTest takes letters, digits and underscores there, so a name with a
// dash would not do.
const char* const kTargets[] = {"scene",      "prefab", "material", "mesh",  "animation",
                                "properties", "config", "wav",      "prefs", "schema",
                                "plist",      "replay"};

void AddFolder(const fs::path& folder, std::string_view ending, std::vector<fs::path>& out) {
    std::error_code ec;
    // With the error code a missing folder gives false instead of throwing, so a target without a
    // crashes folder just adds nothing.
    if (!fs::is_directory(folder, ec))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(ending) && !name.starts_with("."))
            out.push_back(entry.path());
    }
}

// The inputs of one target, in a fixed order.
std::vector<fs::path> Inputs(const std::string& target) {
    std::vector<fs::path> inputs;
    std::ifstream seeds(fs::path(HH_FUZZ_DIR) / "seeds.txt");
    std::string line;
    while (std::getline(seeds, line)) {
        std::istringstream row(line);
        std::string name, folder, ending;
        // A row with fewer than three words is skipped. A target may have several rows; their
        // files add up.
        if (row >> name >> folder >> ending && name == target)
            AddFolder(AssetsRoot() / folder, ending, inputs);
    }
    AddFolder(fs::path(HH_FUZZ_DIR) / "corpus" / target, "", inputs);
    AddFolder(fs::path(HH_FUZZ_DIR) / "crashes" / target, "", inputs);
    // Directory iteration has no specified order, so the paths are sorted to make runs comparable.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::vector<std::uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplayTest : public testing::TestWithParam<const char*> {};

TEST_P(FuzzReplayTest, EverySavedInputRunsCleanly) {
    const std::string target = GetParam();
    // Two calls supply begin and end, so Targets() has to return the same container each time.
    auto found = std::find_if(Targets().begin(), Targets().end(),
                              [&](const Target& t) { return t.name == target; });
    ASSERT_NE(found, Targets().end()) << "no fuzz target " << target;
    std::vector<fs::path> inputs = Inputs(target);
    // Without this a wrong asset path or an emptied corpus would pass with nothing run.
    ASSERT_FALSE(inputs.empty()) << "no seed or corpus input for " << target;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        std::vector<std::uint8_t> bytes = Bytes(input);
        EXPECT_EQ(found->body(bytes.data(), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hh::fuzz
