// Callbacks bound to their owner: IfAlive runs while the owner exists, IfActive while it is
// also active and enabled; otherwise they do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/OwnerCallback.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

constexpr double kDt = 1.0 / 60.0;

// Writes what it is given to a list that outlives it.
class Owner : public Component {
public:
    explicit Owner(std::vector<std::string>* got) : got_(got) {}
    void Take(const std::string& what) { got_->push_back(what); }

private:
    std::vector<std::string>* got_;
};

// What happens to the owner between binding the callbacks and calling them.
enum class Change {
    None,
    ObjectInactive,
    ParentInactive,
    ComponentDisabled,
    DestroyPending,  // destroyed this frame: the object goes at the end of the frame
    Destroyed,
    Unset
};

struct OwnerCase {
    const char* name;
    Change change;
    bool aliveRuns;   // IfAlive calls through
    bool activeRuns;  // IfActive calls through
};

// Runs one test for each row of the table below.
class OwnerCallbackTest : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(OwnerCallbackTest, RunsOnlyForAnOwnerInTheStateItAsksFor) {
    const OwnerCase& c = GetParam();
    std::vector<std::string> got;
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& object = scene.CreateObject("Owner", &parent.transform());
    Owner& owner = object.AddComponent<Owner>(&got);
    // The Unset row binds an empty reference, although a live owner exists in the scene.
    Ref<Owner> ref = c.change == Change::Unset ? Ref<Owner>() : Ref<Owner>(owner);
    // Both callbacks are bound while the owner is still live and active, so a result that follows
    // the later change proves that the state is checked at the call and not at the binding.
    std::function<void(std::string)> alive = IfAlive(ref, &Owner::Take);
    std::function<void(std::string)> active = IfActive(ref, &Owner::Take);

    switch (c.change) {
        case Change::ObjectInactive:
            object.SetActive(false);
            break;
        case Change::ParentInactive:
            parent.SetActive(false);
            break;
        case Change::ComponentDisabled:
            owner.SetEnabled(false);
            break;
        // Both rows ask for the same destruction. They differ in the frame run below, at whose end
        // the object really goes.
        case Change::DestroyPending:
        case Change::Destroyed:
            scene.Destroy(object);
            break;
        case Change::None:
        case Change::Unset:
            break;
    }
    if (c.change == Change::Destroyed)
        scene.Frame(kDt);
    // Each callback passes its own word, so the list shows which of the two got through.
    alive("alive");
    active("active");

    std::vector<std::string> expected;
    if (c.aliveRuns)
        expected.push_back("alive");
    if (c.activeRuns)
        expected.push_back("active");
    EXPECT_EQ(got, expected);
}

// In the DestroyPending row the object still exists, so IfAlive runs, but it no longer counts as
// active, so IfActive does not. The names become part of the test names, where GoogleTest wants
// them unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Owners, OwnerCallbackTest,
    ::testing::Values(OwnerCase{"Live", Change::None, true, true},
                      OwnerCase{"ObjectInactive", Change::ObjectInactive, true, false},
                      OwnerCase{"ParentInactive", Change::ParentInactive, true, false},
                      OwnerCase{"ComponentDisabled", Change::ComponentDisabled, true, false},
                      OwnerCase{"DestroyPending", Change::DestroyPending, true, false},
                      OwnerCase{"Destroyed", Change::Destroyed, false, false},
                      OwnerCase{"NeverSet", Change::Unset, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// IfAlive also takes a callable that is not a member function: it puts the owner in front of the
// arguments, so a call with (2, true) reaches the lambda as (owner, 2, true) and records "ad 2
// earned".
TEST(OwnerCallback, ALambdaGetsTheOwnerFirstThenTheCallersArguments) {
    std::vector<std::string> got;
    Scene scene;
    Owner& owner = scene.CreateObject("Owner").AddComponent<Owner>(&got);
    std::function<void(int, bool)> answer =
        IfAlive(&owner, [prefix = std::string("ad ")](Owner& o, int count, bool earned) {
            o.Take(prefix + std::to_string(count) + (earned ? " earned" : " closed"));
        });
    answer(2, true);
    answer(3, false);
    EXPECT_EQ(got, (std::vector<std::string>{"ad 2 earned", "ad 3 closed"}));
}

}  // namespace
}  // namespace hh
