// The hunter's aim ray: a release on a prop starts the slider, on empty floor nothing, and a
// touch always cancels; the aim slows over a prop.
#include "CoreFixture.h"
#include "platform/camera/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace hh::test {
namespace {

struct SeekAimTest : CoreFixture {
    GameObject* prop = nullptr;

    void SetUpAim() {
        Build();
        GameObject& cam = Obj("MainCamera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        prop = &Obj("Teddy");
        prop->SetLayer(LayerMask::NameToLayer("HideObject"));
        prop->transform().SetPosition({0.f, 0.f, 6.f});
        prop->AddComponent<BoxCollider>();
        GameObject& wall = Obj("Wall");  // not a prop: on the default layer
        wall.transform().SetPosition({3.f, 0.f, 6.f});
        wall.AddComponent<BoxCollider>();
        gm->InnerGameStart();
        gm->SetHideStage(HideStage::Seek);
        calls.clear();
    }
    void AimAt(float x) { seekPanel->aim = {x, 480.f, 0.f}; }  // screen centre is (270, 480)
};

TEST_F(SeekAimTest, ReleaseOnAPropStartsTheSlider) {
    SetUpAim();
    AimAt(270.f);
    gm->OnJotstickChange(true);
    EXPECT_EQ(calls, (Calls{"ChangeSeekSlider true"}));
    EXPECT_EQ(gm->SeekTarget.TryGet(), prop);
}

TEST_F(SeekAimTest, ReleaseOffAnyPropDoesNothingAndTouchCancels) {
    SetUpAim();
    AimAt(10.f);  // empty space
    gm->OnJotstickChange(true);
    // A collider that is not on the prop layer does not count either.
    seekPanel->aim = Camera::main()->WorldToScreenPoint(Find("Wall").transform().position());
    gm->OnJotstickChange(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(gm->SeekTarget.IsSet());
    gm->OnJotstickChange(false);
    EXPECT_EQ(calls, (Calls{"ChangeSeekSlider false"}));
}

// A prop taken out of play (inactive) leaves the physics world, so the ray cannot hit it; the
// hunter's round checks that end to end.
TEST_F(SeekAimTest, OtherStagesIgnoreTheStick) {
    SetUpAim();
    AimAt(270.f);
    gm->SetHideStage(HideStage::MoveToSeek);
    calls.clear();
    gm->OnJotstickChange(true);
    gm->OnJotstickChange(false);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SeekAimTest, AimSlowsOverAProp) {
    SetUpAim();
    AimAt(270.f);
    Run(3);
    EXPECT_FLOAT_EQ(hideAndSeek->m_SeekAngleSpeed, 0.3f);
    AimAt(10.f);
    Run(3);
    EXPECT_FLOAT_EQ(hideAndSeek->m_SeekAngleSpeed, 1.0f);
}

}  // namespace
}  // namespace hh::test
