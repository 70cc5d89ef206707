/*
 * Checks how project settings are read, from text and from a project folder. Both ways return
 * something that tests false on failure and put the reason in an error string passed by the
 * caller. The text tests cover layer names and the messages for broken input; the folder test
 * separates a file that isn't there, which is accepted, from something unreadable in its place,
 * which is not.
 */
#include "platform/data/ProjectSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/resources/Resources.h"
#include "support/ScratchDir.h"

namespace hh {
namespace {

TEST(ProjectSettingsTest, ReadsTheLayerNamesAndLeavesOtherKeysToOtherServices) {
    std::string error;
    auto settings = ProjectSettings::FromText(
        R"({"layers": ["Default", "", "Character"], "gravity": [0, -9.81, 0]})", "project.json",
        error);
    ASSERT_TRUE(settings) << error;
    // The empty name still takes up slot 1, so Character is at 2. The list is filled up to 32
    // slots, and asking for "" gives -1 instead of the first unnamed slot.
    EXPECT_EQ(settings->LayerIndex("Character"), 2);
    EXPECT_EQ(settings->layerNames().size(), 32u);
    EXPECT_EQ(settings->LayerIndex(""), -1);
    ASSERT_TRUE(ProjectSettings::FromText("{}", "project.json", error));
}

TEST(ProjectSettingsTest, ABrokenFileIsRefusedWithTheFileThePathAndTheProblem) {
    // Builds ["L0", "L1", ... "L32", one name over the limit of 32. The closing bracket is added
    // where the row is put together.
    std::string names33 = "[";
    for (int i = 0; i < 33; ++i)
        names33 += std::string(i ? ", " : "") + "\"L" + std::to_string(i) + "\"";
    const std::pair<std::string, std::string> cases[] = {
        {"[1]", "project.json: $: expected an object, got a list of 1"},
        {R"({"layers": "Default"})", "project.json: $.layers: expected a list, got the string"},
        {R"({"layers": ["Default", 3]})",
         "project.json: $.layers[1]: expected a string, got the number 3"},
        {R"({"layers": )" + names33 + "]}",
         "project.json: $.layers: expected a list of at most 32 layer names, got 33"},
        {R"({"layers": [)", "project.json: $.layers[0]: parse error"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ProjectSettings::FromText(text, "project.json", error)) << text;
        // Only the start is compared, so rows can leave off the end of a message, such as the
        // parser's own wording.
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << "\n" << error;
    }
}

// Only a project without the file has the built-in layers alone; a pipe or a folder where the
// file should be is an error that says so (it was taken for a missing file).
TEST(ProjectSettingsTest, APipeOrAFolderInTheFilesPlaceIsAnErrorNotAMissingFile) {
    test::ScratchDir dir;
    const std::filesystem::path file = dir / "project.json";
    std::string error;
    // A folder without the file still yields settings; missingFile() then holds the path that was
    // looked for, so a caller can tell this case apart.
    auto missing = ProjectSettings::Load(dir.Path(), error);
    ASSERT_TRUE(missing) << error;
    EXPECT_EQ(missing->missingFile(), file.string());

    const std::pair<bool, const char*> cases[] = {{true, " is not a regular file"},
                                                  {false, " is a folder, not a file"}};
    // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here,
    // so a loader that opened it before checking its kind could hang the test.
    for (const auto& [pipe, reason] : cases) {
        // Clears what the previous round left, as the folder could not be created over the pipe.
        // In the first round there is nothing to remove, which is not an error.
        std::filesystem::remove_all(file);
        if (pipe)
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            std::filesystem::create_directory(file);
        // Makes sure the text compared below comes from this call to Load.
        error.clear();
        EXPECT_FALSE(ProjectSettings::Load(dir.Path(), error)) << reason;
        EXPECT_EQ(error, Resources::CannotRead(file, file.string() + reason));
    }
}

}  // namespace
}  // namespace hh
