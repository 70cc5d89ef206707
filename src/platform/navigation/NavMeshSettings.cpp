/*
 * Reads the navigation settings from a project file, with the defaults of NavMeshSettings standing
 * in for whatever is absent. FromProjectFile keeps two cases apart: a project without a
 * "navigation" object gives the defaults, while an unreadable or malformed one is logged and gives
 * nullopt. Project turns that nullopt back into defaults, so its callers get settings in every
 * case.
 */
#include "platform/navigation/NavMeshSettings.h"

#include <cstdlib>

#include "platform/data/JsonReader.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

// An absent key leaves out at the default it came in with. The test is written as a negation so
// that NaN is refused along with zero and negative numbers.
void ReadPositive(const JsonReader& object, const char* key, float& out) {
    std::optional<JsonReader> at = object.Optional(key);
    if (!at)
        return;
    float value = at->Number();
    if (!(value > 0.f))
        at->Fail("must be positive");
    out = value;
}

NavMeshSettings Parse(const JsonReader& object) {
    NavMeshSettings s;
    ReadPositive(object, "agentRadius", s.agentRadius);
    ReadPositive(object, "agentHeight", s.agentHeight);
    ReadPositive(object, "agentMaxClimb", s.agentMaxClimb);
    ReadPositive(object, "agentMaxSlope", s.agentMaxSlope);
    ReadPositive(object, "cellSize", s.cellSize);
    ReadPositive(object, "cellHeight", s.cellHeight);
    if (auto tileSize = object.Optional("tileSize")) {
        s.tileSize = tileSize->Int();
        if (s.tileSize < 16)
            tileSize->Fail("must be at least 16");
    }
    return s;
}

}  // namespace

std::optional<NavMeshSettings> NavMeshSettings::FromProjectFile(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text = Resources::ReadFile(file, error);
    if (!text) {
        Debug::LogError("Navigation settings: " + Resources::CannotRead(file, error));
        return std::nullopt;
    }
    // Text that does not parse and values that are refused end up in the one handler below, so a
    // half-read set of settings is not returned.
    try {
        Json project = JsonReader::Parse(*text, file.string());
        JsonReader doc(project, file.string());
        if (!project.is_object())
            return NavMeshSettings{};
        std::optional<JsonReader> object = doc.Optional("navigation");
        if (!object)
            return NavMeshSettings{};
        object->ExpectObject();
        return Parse(*object);
    } catch (const std::exception& e) {
        Debug::LogError("Navigation settings: " + std::string(e.what()));
        return std::nullopt;
    }
}

NavMeshSettings NavMeshSettings::Project() {
    std::filesystem::path file = Resources::Root() / "project.json";
    // Only a project without the file has the defaults; one refused is said.
    if (!Resources::IsFile(file) && Resources::Read(file).problem == AssetProblem::Missing)
        return NavMeshSettings{};
    return FromProjectFile(file).value_or(NavMeshSettings{});
}

}  // namespace hh
