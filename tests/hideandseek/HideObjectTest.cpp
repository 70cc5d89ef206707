/*
 * Checks how a hiding prop changes its look and state: outline materials, occupant, safe mode,
 * start-up and reset. The tests share one pattern: write material files, build a prop, run one
 * frame so that its start hook takes its own material copies and records its placement, then call
 * the prop and compare the names its renderer now draws with. Anything the prop should remember as
 * its original state therefore has to be set before that first frame. Safe mode also depends on
 * the stage held by the fixture's flow manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "HideAndSeekFixture.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"

namespace hh::test {
namespace {

class HideObjectTest : public HideAndSeekFixture {
protected:
    void SetUp() override {
        // The base goes first because it creates the Material folder that the files below are
        // written into.
        HideAndSeekFixture::SetUp();
        for (const char* stem : {"Bed", "Oak"}) {
            WriteMaterial(stem);
            for (const char* colour : {"Yellow_", "Green_", "Red_"})
                WriteMaterial(std::string(colour) + stem);
        }
        // There is no outline file for the full name "Oak Table": its outlines are the Oak ones,
        // since the stem ends at the space. Cloth has none at all.
        WriteMaterial("Oak Table");
        WriteMaterial("Cloth");
    }

    // Names of the materials the prop's renderer draws with now.
    static std::string Look(HideObject& prop) {
        // Entries are joined in renderer order, as in "Bed (Instance), Cloth (Instance)", and an
        // empty slot shows as "null" so that a failed load can be told from an empty list.
        std::string names;
        for (const auto& m : prop.GetComponent<MeshRenderer>()->sharedMaterials())
            names += (names.empty() ? "" : ", ") + (m ? m->name() : std::string("null"));
        return names;
    }
};

TEST_F(HideObjectTest, OutlineMaterialsAreLoadedByTheStemOfTheFirstMaterial) {
    HideObject& bed = Prop("Bed", "Bed", {0, 0, 0});
    HideObject& table = Prop("Table", "Oak Table", {2, 0, 0});
    Run(1);
    EXPECT_EQ(Look(bed), "Bed (Instance)");  // the prop works on its own copies

    struct Case {
        OutlineColor colour;
        const char* bed;
        const char* table;
    };
    // The rows run in order on the same two props, so each starts from the look the previous one
    // left. The out-of-range 9 follows None and must therefore still show the own copies.
    const Case cases[] = {
        {OutlineColor::Yellow, "Yellow_Bed", "Yellow_Oak"},
        {OutlineColor::Green, "Green_Bed", "Green_Oak"},
        {OutlineColor::Red, "Red_Bed", "Red_Oak"},
        {OutlineColor::None, "Bed (Instance)", "Oak Table (Instance)"},
        {static_cast<OutlineColor>(9), "Bed (Instance)", "Oak Table (Instance)"},  // no change
    };
    for (const Case& c : cases) {
        bed.ChangeSeekOutLine(c.colour);
        table.ChangeSeekOutLine(c.colour);
        EXPECT_EQ(Look(bed), c.bed) << static_cast<int>(c.colour);
        EXPECT_EQ(Look(table), c.table) << static_cast<int>(c.colour);
    }
}

TEST_F(HideObjectTest, AnOutlineReplacesEveryMaterialAndNoneBringsBackTheOwnCopies) {
    HideObject& bed = Prop("Bed", "Bed", {0, 0, 0});
    // Replaces the single material from the builder before the first frame, so the start hook
    // copies both.
    bed.GetComponent<MeshRenderer>()->SetSharedMaterials(
        {Resources::Load<Material>("Material/Bed"), Resources::Load<Material>("Material/Cloth")});
    Run(1);
    auto own = bed.m_BaseMaterials;
    ASSERT_EQ(own.size(), 2u);

    bed.ChangeSeekOutLine(OutlineColor::Green);
    EXPECT_EQ(Look(bed), "Green_Bed");
    bed.ChangeSeekOutLine(OutlineColor::None);
    // Compares the entries themselves, so fresh copies with equal names would not pass; the names
    // are checked separately below.
    EXPECT_EQ(bed.GetComponent<MeshRenderer>()->sharedMaterials(), own);
    EXPECT_EQ(Look(bed), "Bed (Instance), Cloth (Instance)");
}

TEST_F(HideObjectTest, AMissingOutlineMaterialLeavesAnEmptyEntryAndOneLogLine) {
    WriteMaterial("Lamp");
    HideObject& lamp = Prop("Lamp", "Lamp", {0, 0, 0});
    Run(1);
    // Drops earlier messages, so the count below covers only the two outline calls.
    log.Clear();
    lamp.ChangeSeekOutLine(OutlineColor::Red);
    // The repeat is deliberate: two failed requests for the same material must still add up to one
    // log line.
    lamp.ChangeSeekOutLine(OutlineColor::Red);
    EXPECT_EQ(Look(lamp), "null");
    EXPECT_TRUE(log.Contains("Material/Red_Lamp"));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 1);
    // The error was expected, so it is removed before the log check in TearDown.
    log.Clear();
}

TEST_F(HideObjectTest, AnOccupantTurnsThePropYellow) {
    HideObject& bed = Prop("Bed", "Bed", {0, 0, 0});
    // Built without an agent, as this scene has no navigation mesh.
    GameCharacter& npc = Character("Npc", {5, 0, 0}, false);
    Run(1);
    bed.SetCharacter(&npc);
    EXPECT_EQ(bed.GetCharacter(), &npc);
    EXPECT_EQ(Look(bed), "Yellow_Bed");
}

TEST_F(HideObjectTest, SafeModeChangesOnlyDuringTheHidePhase) {
    HideObject& bed = Prop("Bed", "Bed", {0, 0, 0});
    Run(1);
    // Gives the prop a known look, so a refused change shows as still yellow and an accepted one
    // as green.
    bed.ChangeSeekOutLine(OutlineColor::Yellow);

    for (HideStage stage : {HideStage::RandomChoose, HideStage::GhostAppear}) {
        SetStage(stage);
        bed.ChangeSafeMode(true);
        EXPECT_FALSE(bed.IsSafe());
        EXPECT_EQ(Look(bed), "Yellow_Bed");
    }
    SetStage(HideStage::Hide);
    bed.ChangeSafeMode(true);
    EXPECT_TRUE(bed.IsSafe());
    EXPECT_EQ(Look(bed), "Green_Bed");
    SetStage(HideStage::GhostAppear);
    bed.ChangeSafeMode(false);  // the ghost's entry does not take safety away
    EXPECT_TRUE(bed.IsSafe());
    SetStage(HideStage::Hide);
    bed.ChangeSafeMode(false);
    EXPECT_FALSE(bed.IsSafe());
    EXPECT_EQ(Look(bed), "Yellow_Bed");
}

TEST_F(HideObjectTest, StartRemembersHomeAndMakesTheBodyKinematic) {
    HideObject& chair = Prop("Chair", "Bed", {3, 0, -2}, true);
    Rigidbody& body = *chair.GetComponent<Rigidbody>();
    // The builder leaves the body dynamic, which shows that the start hook makes the switch.
    EXPECT_FALSE(body.isKinematic());
    Run(1);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(chair.m_Body.TryGet(), &body);
    EXPECT_EQ(chair.GetOriginalPos(), glm::vec3(3, 0, -2));
}

TEST_F(HideObjectTest, ResumeRestoresPlacementLookAndStateButNotVisibility) {
    GameObject& room = Obj("Room");
    room.transform().SetPosition({10, 0, 0});
    HideObject& chair = Prop("Chair", "Bed", {0, 0, 0}, true);
    // Parent and local placement are set before the first frame, because the start hook records
    // them. With the room at x = 10, local (1, 0, 2) is world (11, 0, 2), so mixing up the two
    // spaces would fail the position check.
    chair.transform().SetParent(&room.transform(), false);
    chair.transform().SetLocalPosition({1, 0, 2});
    chair.transform().SetLocalRotation(MathUtil::Euler(0, 30, 0));
    GameCharacter& npc = Character("Npc", {-4, 0, 0}, false);
    Run(1);

    // Needed for the safe mode call below, which is ignored in other stages.
    SetStage(HideStage::Hide);
    npc.SetHideObj(&chair);
    chair.ChangeSafeMode(true);
    chair.m_Body->SetIsKinematic(false);
    // A quarter turn away from the recorded 30 degrees, so a rotation left unrestored is far
    // outside the tolerance.
    chair.transform().SetLocalRotation(MathUtil::Euler(0, 120, 0));
    chair.gameObject().SetActive(false);  // eaten

    chair.Resume();
    EXPECT_EQ(chair.transform().parent(), &room.transform());
    EXPECT_NEAR(glm::distance(chair.transform().localPosition(), glm::vec3(1, 0, 2)), 0.f, 1e-5f);
    EXPECT_NEAR(MathUtil::Angle(chair.transform().forward(),
                                MathUtil::Euler(0, 30, 0) * glm::vec3(0, 0, 1)),
                0.f, 1e-2f);
    EXPECT_EQ(Look(chair), "Bed (Instance)");
    EXPECT_EQ(chair.GetCharacter(), nullptr);
    EXPECT_FALSE(chair.IsSafe());
    EXPECT_TRUE(chair.m_Body->isKinematic());
    // Resume leaves the object hidden, so showing it again is up to the caller.
    EXPECT_FALSE(chair.gameObject().activeSelf());
}

}  // namespace
}  // namespace hh::test
