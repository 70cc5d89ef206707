#include "platform/navigation/NavMeshSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"

namespace hh {
namespace {

constexpr const char* kKey = "navigation";

void ReadPositive(const nlohmann::json& object, const char* key, float& out) {
    if (!object.contains(key))
        return;
    float value = object.at(key).get<float>();
    if (!(value > 0.f))
        throw std::invalid_argument(std::string(key) + " must be positive");
    out = value;
}

NavMeshSettings Parse(const nlohmann::json& object) {
    NavMeshSettings s;
    ReadPositive(object, "agentRadius", s.agentRadius);
    ReadPositive(object, "agentHeight", s.agentHeight);
    ReadPositive(object, "agentMaxClimb", s.agentMaxClimb);
    ReadPositive(object, "agentMaxSlope", s.agentMaxSlope);
    ReadPositive(object, "cellSize", s.cellSize);
    ReadPositive(object, "cellHeight", s.cellHeight);
    if (object.contains("tileSize")) {
        s.tileSize = object.at("tileSize").get<int>();
        if (s.tileSize < 16)
            throw std::invalid_argument("tileSize must be at least 16");
    }
    return s;
}

std::filesystem::path AssetsRoot() {
    const char* env = std::getenv("HH_ASSETS");
    return env != nullptr && *env != '\0' ? std::filesystem::path(env) : "assets";
}

}  // namespace

std::optional<NavMeshSettings> NavMeshSettings::FromProjectFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Debug::LogError("Navigation settings: cannot read " + file.string());
        return std::nullopt;
    }
    try {
        nlohmann::json project = nlohmann::json::parse(in);
        if (!project.is_object() || !project.contains(kKey))
            return NavMeshSettings{};
        const nlohmann::json& object = project.at(kKey);
        if (!object.is_object())
            throw std::invalid_argument("\"navigation\" is not an object");
        return Parse(object);
    } catch (const std::exception& e) {
        Debug::LogError("Navigation settings in " + file.string() + ": " + e.what());
        return std::nullopt;
    }
}

NavMeshSettings NavMeshSettings::Project() {
    std::filesystem::path file = AssetsRoot() / "project.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return NavMeshSettings{};
    return FromProjectFile(file).value_or(NavMeshSettings{});
}

}  // namespace hh
