#include "app/GameAssets.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/LoadWorkers.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/log/StartupTrace.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiGeometry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hh {
namespace {

// The folders the game reads by name during play, and the loader of each.
const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>>& Folders() {
    static const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>>
        folders = {
            {"Sound",
             [](const std::string& n) { return Resources::Load<AudioClip>(n) != nullptr; }},
            {"Material",
             [](const std::string& n) { return Resources::Load<Material>(n) != nullptr; }},
            {"Icon", [](const std::string& n) { return Resources::Load<Sprite>(n) != nullptr; }},
            {"Animation",
             [](const std::string& n) {
                 return Resources::Load<AnimatorController>(n) != nullptr;
             }},
        };
    return folders;
}

std::u32string PrintableAscii() {
    std::u32string text;
    for (char32_t c = U' '; c <= U'~'; ++c)
        text += c;
    return text;
}

// What drawing needs, split into what the first frame may draw and the rest: every mesh
// (the first frame's Start may show any object, such as the room of the saved level) and
// the glyphs of the texts shown now, then the glyphs of the other texts and of ASCII.
struct DrawingNeeds {
    std::set<std::string> meshes;
    std::map<std::string, std::u32string> textByFont[2];  // by font name ("" the default)
};

template <typename T>
void AddMeshes(Scene& scene, DrawingNeeds& needs) {
    for (const T* renderer : scene.FindObjectsOfType<T>(true)) {
        if (!renderer->meshName().path.empty())
            needs.meshes.insert(renderer->meshName().path);
    }
}

DrawingNeeds NeedsOf(Scene& scene) {
    DrawingNeeds needs;
    AddMeshes<MeshFilter>(scene, needs);
    AddMeshes<SkinnedMeshRenderer>(scene, needs);
    needs.textByFont[1][""] = PrintableAscii();  // the numbers and names texts show later
    for (const Text* text : scene.FindObjectsOfType<Text>(true))
        needs.textByFont[text->isActiveAndEnabled() ? 0 : 1][text->font()] +=
            TextLayout::DecodeUtf8(text->text());
    return needs;
}

// One job per mesh and per glyph (meshes first: they take longest). Each job only fills a
// cache: Resources', or a font's. The glyphs' fonts are loaded here.
std::vector<std::function<void()>> JobsFor(const std::set<std::string>& meshes,
                                           const std::map<std::string, std::u32string>& texts) {
    std::vector<std::function<void()>> jobs;
    for (const std::string& name : meshes)
        jobs.emplace_back([name] { Resources::Load<Mesh>(name); });
    std::map<const Font*, std::set<char32_t>> glyphs;
    for (const auto& [name, text] : texts) {
        if (const Font* font = UiGeometry::FontFor(name))
            glyphs[font].insert(text.begin(), text.end());
    }
    for (const auto& [font, codepoints] : glyphs) {
        for (char32_t c : codepoints)
            jobs.emplace_back(
                [font = font, c] { GlyphAtlas::Prepare(*font, std::u32string(1, c)); });
    }
    return jobs;
}

void Run(std::vector<std::function<void()>> jobs, LoadWorkers* workers) {
    for (std::function<void()>& job : jobs) {
        if (workers)
            workers->Post(std::move(job));
        else
            job();
    }
}

}  // namespace

int GameAssets::LoadAll() {
    int loaded = 0;
    for (const auto& [folder, load] : Folders()) {
        for (const std::string& name : Resources::List(folder))
            loaded += load(name) ? 1 : 0;
    }
    return loaded;
}

void GameAssets::PostLoadAll(LoadWorkers& workers) {
    for (const auto& [folder, load] : Folders()) {
        for (const std::string& name : Resources::List(folder))
            workers.Post([&load = load, name] { load(name); });
    }
}

int GameAssets::PrepareSounds(AudioBackend& backend) {
    int prepared = 0;
    for (const std::string& name : Resources::List("Sound")) {
        if (std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(name)) {
            backend.Prepare(*clip);
            ++prepared;
        }
    }
    return prepared;
}

void GameAssets::LoadForDrawing(Scene& scene, LoadWorkers* workers) {
    const DrawingNeeds needs = NeedsOf(scene);
    Run(JobsFor(needs.meshes, needs.textByFont[0]), workers);
    if (workers)
        workers->Wait();
    StartupTrace::Mark("what the first frame may draw is loaded");
    // With workers, the rest goes on while the first frame is drawn and shown.
    Run(JobsFor({}, needs.textByFont[1]), workers);
}

}  // namespace hh
