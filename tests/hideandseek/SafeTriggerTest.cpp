/*
 * Sends trigger enter and exit messages straight to a SafeTrigger and checks the prop's safe flag
 * together with the name of its material. SetUp leaves the player hidden as the listed prop at x
 * 10, well outside the 4 by 2 by 4 volume, so a contact comes only from what a test does. Each
 * test sets the stage first, because the zone obeys contacts in the Hide stage and ignores them in
 * GhostAppear. The last test sends no message and lets the running frames bring the contact about.
 */
#include "hideandseek/SafeTrigger.h"

#include <gtest/gtest.h>

#include "HideAndSeekFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace hh::test {
namespace {

class SafeTriggerTest : public HideAndSeekFixture {
protected:
    void SetUp() override {
        HideAndSeekFixture::SetUp();
        // Both props use the Bed material; the tests read Green_Bed on a safe prop and Yellow_Bed
        // on a held one that is not safe.
        for (const char* name : {"Bed", "Yellow_Bed", "Green_Bed"})
            WriteMaterial(name);
        GameObject& zoneObject = Obj("Zone");
        BoxCollider& volume = zoneObject.AddComponent<BoxCollider>();
        volume.SetSize({4, 2, 4});
        volume.SetIsTrigger(true);
        zone = &zoneObject.AddComponent<SafeTrigger>();

        player = &Character("Player", {10, 0, 0}, false);
        player->m_IsPlayer = true;
        // The exit tests hand over the character's own collider, separate from the one on its
        // prop.
        player->gameObject().AddComponent<BoxCollider>();
        listed = &Prop("Bed", "Bed", {10, 0, 0});
        unlisted = &Prop("Crate", "Bed", {12, 0, 0});
        // The list holds objects, so the crate stays unlisted although it shares the bed's
        // material.
        zone->safeList = {Ref<GameObject>(&listed->gameObject())};
        Run(1);
        player->SetHideObj(listed);
    }

    static Collider& ColliderOf(Component& c) { return *c.GetComponent<Collider>(); }
    static std::string Look(HideObject& prop) {
        return prop.GetComponent<MeshRenderer>()->sharedMaterial()->name();
    }
    bool SafeOutlinePromptShown() const {
        return guidePanel->activeSelf() &&
               guide->m_TipLab->text() == "Green outline indicates a good hiding spot";
    }

    SafeTrigger* zone = nullptr;
    GameCharacter* player = nullptr;
    HideObject* listed = nullptr;
    HideObject* unlisted = nullptr;
};

TEST_F(SafeTriggerTest, AListedPropEnteringDuringTheHidePhaseIsSafe) {
    SetStage(HideStage::Hide);
    zone->SendTriggerEnter(ColliderOf(*listed));
    EXPECT_TRUE(listed->IsSafe());
    EXPECT_EQ(Look(*listed), "Green_Bed");
    EXPECT_TRUE(SafeOutlinePromptShown());  // the player's own prop
}

TEST_F(SafeTriggerTest, APropTheZoneDoesNotListStaysUnsafe) {
    SetStage(HideStage::Hide);
    // The crate gets a holder of its own, so the list is what keeps it unsafe, not the lack of a
    // character.
    GameCharacter& npc = Character("Npc", {12, 0, 0}, false);
    Run(1);
    npc.SetHideObj(unlisted);
    zone->SendTriggerEnter(ColliderOf(*unlisted));
    EXPECT_FALSE(unlisted->IsSafe());
    EXPECT_EQ(Look(*unlisted), "Yellow_Bed");
}

TEST_F(SafeTriggerTest, TheCharacterLeavingTheZoneMakesItsPropUnsafe) {
    SetStage(HideStage::Hide);
    zone->SendTriggerEnter(ColliderOf(*listed));
    zone->SendTriggerExit(ColliderOf(*listed));  // the prop hiding as its holder walks: no effect
    EXPECT_TRUE(listed->IsSafe());
    zone->SendTriggerExit(ColliderOf(*player));
    EXPECT_FALSE(listed->IsSafe());
    EXPECT_EQ(Look(*listed), "Yellow_Bed");
}

TEST_F(SafeTriggerTest, ContactsOutsideTheHidePhaseChangeNothing) {
    SetStage(HideStage::Hide);
    zone->SendTriggerEnter(ColliderOf(*listed));
    SetStage(HideStage::GhostAppear);
    zone->SendTriggerExit(ColliderOf(*player));
    EXPECT_TRUE(listed->IsSafe());
    EXPECT_EQ(Look(*listed), "Green_Bed");

    // Taking the prop afresh clears the safe flag left from the Hide stage; without this the flag
    // would still be true and the ignored enter could not be told from an obeyed one.
    listed->Resume();
    player->SetHideObj(listed);
    zone->SendTriggerEnter(ColliderOf(*listed));
    EXPECT_FALSE(listed->IsSafe());
    EXPECT_EQ(Look(*listed), "Yellow_Bed");
}

TEST_F(SafeTriggerTest, AHiderIsSafeWhenItsPropShowsUpInsideTheVolume) {
    SetStage(HideStage::Hide);
    player->ChangeBack();  // walking: the prop is hidden
    player->transform().SetPosition({0, 0, 0});
    Run(3);  // standing still inside the zone, the prop appears there
    EXPECT_TRUE(listed->gameObject().activeSelf());
    EXPECT_TRUE(listed->IsSafe());
}

}  // namespace
}  // namespace hh::test
