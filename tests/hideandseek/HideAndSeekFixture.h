#pragma once
// A small hide-and-seek scene built in code: the three managers the characters, props and
// ghost talk to (game flow, tutorial, sound), a scratch assets folder with the sounds and
// materials they load, and builders for props and characters. Fixed seed, 1/60 s frames, the
// silent audio backend that records plays.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GuideManager.h"
#include "core/SoundManager.h"
#include "flow/GameManager.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/HideObject.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "support/ScratchDir.h"
#include "support/StrictLog.h"

namespace hh::test {

class HideAndSeekFixture : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    GameObject& Obj(const std::string& name, GameObject* parent = nullptr, bool active = true);
    void Run(int frames);
    // Sets GameManager's stage with its panel side effects.
    void SetStage(HideStage stage) { gm->SetHideStage(stage); }
    void FinishTutorial() { guide->m_IsFinshed = true; }

    // A material file "Material/<name>.json" (its material is named <name>).
    void WriteMaterial(const std::string& name, const std::string& json = "{}");
    // A short silent "Sound/<name>.wav".
    void WriteSound(const std::string& name);

    // A prop with a mesh renderer using the material, a box collider on the prop layer and,
    // when asked, a rigid body. Its start hook runs in the next frame.
    HideObject& Prop(const std::string& name, const std::string& material, glm::vec3 position,
                     bool withBody = false);
    // A character with a skinned body child and, when asked, a navigation agent.
    GameCharacter& Character(const std::string& name, glm::vec3 position, bool withAgent = true);
    // A walkable 20 x 20 floor around the origin, built into the navigation mesh.
    void BuildFloor();

    int OneShots(const std::string& clip) const;
    int MusicPlays(const std::string& clip) const;
    int Stops() const;

    StrictLog log;
    ScratchDir assets;
    NullAudioBackend* audio = nullptr;
    std::unique_ptr<Scene> scenePtr;
    Scene* scene = nullptr;
    GameManager* gm = nullptr;
    GuideManager* guide = nullptr;
    SoundManager* sound = nullptr;
    GameObject* guidePanel = nullptr;
};

}  // namespace hh::test
