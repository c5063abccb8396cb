/*
 * Runs the general helpers through known inputs and results: texts of money and time, nearest
 * points, layers, child searches, list edits, boxes, debug lines, copied components, ranges,
 * content by path and mesh atlases. Helpers on plain values are called directly, often over a
 * table of cases that puts the edges beside the ordinary ones. Where a helper needs objects or
 * content, the test builds them in its own world first.
 */
#include "core/events/TestEnemy.h"
#include "core/tools/MinMaxInt.h"
#include "core/tools/ObservableProperty.h"
#include "core/utility/ListHelper.h"
#include "core/utility/ResourceProperty.h"
#include "core/utility/TransformDeepChildExtension.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/physics/Colliders.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "support/WorldTest.h"

#include <climits>

using namespace engine;
using namespace Taldorin::Utility;
using Taldorin::Tools::MinMaxInt;
using Taldorin::Tools::ObservableProperty;
using testing::ElementsAre;

namespace {

using UtilityTest = WorldTest;

TEST_F(UtilityTest, TextsOfMoneyAndTimeAreTheSameInEveryLocale) {
    // INT_MIN has no positive counterpart in an int, so negating it before formatting would
    // overflow. -999999 has two full groups of digits and must not get a comma right after the
    // sign.
    const std::vector<std::pair<int, std::string>> money = {{0, "0"},
                                                            {-5, "-5"},
                                                            {1000, "1,000"},
                                                            {1234567, "1,234,567"},
                                                            {-999999, "-999,999"},
                                                            {INT_MIN, "-2,147,483,648"}};
    for (const auto& [amount, text] : money)
        EXPECT_EQ(UtilityFunctions::ConvertToMoney(amount), text);

    // The parts are minutes, seconds and sixtieths of a second: 61.5 gives 1, 1 and 0.5 * 60 = 30.
    // 59.999 has 59.94 sixtieths, which are cut to 59 and do not round up into the next second.
    // Negative time shows as zero, and minutes go on past 99.
    const std::vector<std::pair<float, std::string>> clock = {
        {-3, "00:00:00"}, {59.999f, "00:59:59"}, {61.5f, "01:01:30"}, {6000, "100:00:00"}};
    for (const auto& [seconds, text] : clock)
        EXPECT_EQ(UtilityFunctions::FormatToTime(seconds), text) << seconds;

    // 3725.5 is 3600 + 120 + 5.5, hence 01:02:05. Without an hours part, minutes run on, so 6000
    // gives 100:00; without a minutes part, whole minutes are dropped, so 75.25 gives 15.
    // Fractions are cut to the digits asked for: .25 becomes 2 with one digit and 25 with two.
    // None and the cast 11 give "error" instead of a time.
    const std::vector<std::tuple<float, TimeFormat, std::string>> formats = {
        {3725.5f, TimeFormat::HHMMSS, "01:02:05"},
        {5400, TimeFormat::HHMM, "01:30"},
        {6000, TimeFormat::MMSS, "100:00"},
        {75.25f, TimeFormat::SSMs, "15:2"},
        {75.25f, TimeFormat::SSMsMs, "15:25"},
        {75.125f, TimeFormat::SSMsMsMs, "15:125"},
        {75.5f, TimeFormat::MMSSMs, "01:15:5"},
        {3725.5f, TimeFormat::HHMMSSMsMs, "01:02:05:50"},
        {1, TimeFormat::None, "error"},
        {1, static_cast<TimeFormat>(11), "error"}};
    for (const auto& [seconds, format, text] : formats)
        EXPECT_EQ(UtilityFunctions::FormatToTime(seconds, format), text) << seconds;

    // The first letter gets no space before it, although it is a capital.
    EXPECT_EQ(UtilityFunctions::AddSpacesBeforeCapitals("HardCurrency"), "Hard Currency");
    EXPECT_EQ(UtilityFunctions::AddSpacesBeforeCapitals("ABC"), "A B C");
    EXPECT_EQ(UtilityFunctions::AddSpacesBeforeCapitals(""), "");
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 becomes 127, or 7F. Alpha is left out of
    // the text.
    EXPECT_EQ(UtilityFunctions::ToHexadecimal({1, 0.5f, 0, 0.2f}), "#FF7F00");
    // Values above 1 are held at the top of the byte range.
    EXPECT_EQ(UtilityFunctions::ToByte(2), 255);
}

TEST_F(UtilityTest, TheNearestPointIsTheTrueNearestAlsoAtTheOrigin) {
    // In the first case the origin is the right answer, at distance 1, so a zero vector must not
    // be taken to mean that nothing was found yet. In the third both points are 2 away and the
    // earlier one wins. With no points the result is the zero vector.
    const std::vector<std::tuple<std::vector<Vec3>, Vec3, Vec3>> cases = {
        {{{5, 0, 0}, {0, 0, 0}, {9, 0, 0}}, {1, 0, 0}, {0, 0, 0}},
        {{{5, 0, 0}, {0, 0, 0}, {9, 0, 0}}, {8, 0, 0}, {9, 0, 0}},
        {{{2, 0, 0}, {-2, 0, 0}}, {0, 0, 0}, {2, 0, 0}},
        {{}, {3, 3, 3}, {0, 0, 0}}};
    for (const auto& [points, reference, nearest] : cases)
        EXPECT_EQ(UtilityFunctions::GetClosest(std::span<const Vec3>(points), reference), nearest);

    SceneObject& near = Build("{name: Near, position: [0, 0, 2]}");
    SceneObject& far = Build("{name: Far, position: [0, 0, 9]}");
    // The empty reference in the middle has to be passed over. The farther object comes first, so
    // taking the first entry would fail.
    const std::vector<Ref<Transform>> transforms = {far.GetTransform(), nullptr, near.GetTransform()};
    Ref<Transform> closest;
    float distance = -1;
    UtilityFunctions::GetClosest(transforms, Vec3(0), closest, distance);
    EXPECT_EQ(closest.Get(), &near.GetTransform());
    // The distance given back is squared: 2 units away gives 4.
    EXPECT_EQ(distance, 4);
    EXPECT_FALSE(UtilityFunctions::GetClosest(std::span<const Ref<Transform>>(), Vec3(0)));
}

TEST_F(UtilityTest, LayersChangeOverTheActiveHierarchyButSparedOnes) {
    SceneObject& root = Build(R"({name: Tank, children: [
        {name: Hull, layer: Wheels}, {name: Spare, active: false}, {name: Turret, children: [{name: Gun}]}]})");
    const int player = GetWorld().GetLayers().Index("Player");
    const int wheels = GetWorld().GetLayers().Index("Wheels");

    // The last argument is the layer to spare. Hull is on it and keeps it, Spare is inactive and
    // stays on layer 0, and Gun is reached through Turret.
    UtilityFunctions::SetLayerRecursively(root, player, wheels);

    EXPECT_EQ(root.FindChild("Turret/Gun")->Layer(), player);
    EXPECT_EQ(root.FindChild("Hull")->Layer(), wheels);
    EXPECT_EQ(root.FindChild("Spare")->Layer(), 0);
}

TEST_F(UtilityTest, ADeepSearchTriesEachLevelBeforeGoingDeeper) {
    // The direct Target is listed last, so a search that went down into A first would return
    // deepA.
    SceneObject& root = Build(R"({name: Root, children: [
        {name: A, children: [{name: Target, tag: deepA}]},
        {name: B, children: [{name: Target, tag: deepB}]},
        {name: Target, tag: direct}]})");

    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.GetTransform(), "Target")->GetOwner().Tag(), "direct");
    // With the direct one renamed, two are left on the same level, and the earlier branch, A,
    // wins.
    root.FindChild("Target")->SetName("Other");
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.GetTransform(), "Target")->GetOwner().Tag(), "deepA");
    // The name may be a path, which is tried at the deeper levels too, but it cannot climb: "../B"
    // finds nothing although A has a sibling B.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root.GetTransform(), "B/Target")->GetOwner().Tag(), "deepB");
    EXPECT_FALSE(TransformDeepChildExtension::FindDeepChild(root.GetTransform(), "Nothing"));
    EXPECT_FALSE(TransformDeepChildExtension::FindDeepChild(root.FindChild("A")->GetTransform(), "../B"));
}

TEST_F(UtilityTest, ArrayAndListEditsKeepTheOrderAndRefuseBadIndices) {
    const std::vector<int> numbers = {1, 2, 3, 2};
    EXPECT_TRUE(UtilityFunctions::Contains<int>(numbers, 3));
    EXPECT_EQ(UtilityFunctions::GetIndex<int>(numbers, 2), 1);
    EXPECT_EQ(UtilityFunctions::GetIndex<int>(numbers, 7), -1);
    // The edits return new lists, so each line here starts again from 1, 2, 3, 2. Remove takes out
    // just the first 2.
    EXPECT_THAT(UtilityFunctions::Remove<int>(numbers, 2), ElementsAre(1, 3, 2));
    EXPECT_THAT(UtilityFunctions::RemoveAt<int>(numbers, 0), ElementsAre(2, 3, 2));
    EXPECT_THAT(UtilityFunctions::Add<int>(numbers, 9), ElementsAre(1, 2, 3, 2, 9));
    // Four numbers end at index 3, so 4 is the first index refused.
    EXPECT_THROW(UtilityFunctions::RemoveAt<int>(numbers, 4), std::out_of_range);

    std::vector<char> list = {'a', 'b', 'c'};
    // Index 7 is past the end and is held to the last element, so c moves to the front.
    ListHelper::MoveElement(list, 7, 0);
    EXPECT_THAT(list, ElementsAre('c', 'a', 'b'));
    // Up means towards the higher index: c at 0 changes places with a. MoveDown at 0 has nowhere
    // to go and leaves the list alone.
    ListHelper::MoveUp(list, 0);
    EXPECT_THAT(list, ElementsAre('a', 'c', 'b'));
    ListHelper::MoveDown(list, 0);
    EXPECT_THAT(list, ElementsAre('a', 'c', 'b'));
    std::vector<char> empty;
    // An empty list has no last element to fall back on, so this throws.
    EXPECT_THROW(ListHelper::MoveElement(empty, 0, 1), std::out_of_range);

    // The result is two to the power of one less than the argument: 3 gives 4 and 1 gives 1. For
    // 40 that would be 2^39, too large for an int, so it stops at INT_MAX.
    EXPECT_EQ(UtilityFunctions::TwoToThePowerOf(3), 4);
    EXPECT_EQ(UtilityFunctions::TwoToThePowerOf(1), 1);
    EXPECT_EQ(UtilityFunctions::TwoToThePowerOf(40), INT_MAX);
}

TEST_F(UtilityTest, PointsInBoxesAndPlanesAreStrictlyInside) {
    // Sizes are full lengths, so the box reaches 1, 1 and 2 from its centre. The quarter turn lays
    // its long z side along the world's x: 11.5 is 1.5 from the centre and inside, while 1.5 along
    // the world's z is past 1 and outside. The point at 12 lies exactly on a face and counts as
    // outside.
    const Mat4 matrix = ComposeMatrix({10, 0, 0}, AngleAxis(90, Axis::Up), Vec3(1));
    EXPECT_TRUE(UtilityFunctions::PointInBox(matrix, {2, 2, 4}, {11.5f, 0, 0}));
    EXPECT_FALSE(UtilityFunctions::PointInBox(matrix, {2, 2, 4}, {10, 0, 1.5f}));
    EXPECT_FALSE(UtilityFunctions::PointInBox(matrix, {2, 2, 4}, {12, 0, 0}));
    // The plane has no height, so y = 50 makes no difference.
    EXPECT_TRUE(UtilityFunctions::PointInPlane(matrix, {2, 4}, {11.5f, 50, 0}));

    Transform& box = Build("{position: [0, 0, 10]}").GetTransform();
    EXPECT_THAT(UtilityFunctions::ClampPointInBox(box, {2, 2, 2}, {5, 0, 10}), IsNear(Vec3(1, 0, 10), 1e-5f));
    // x is held to 1 and z to 9, the near edge, while the height of 7 is kept.
    EXPECT_THAT(UtilityFunctions::ClampPointInPlane(box, {2, 2}, {5, 7, 0}), IsNear(Vec3(1, 7, 9), 1e-5f));
    // These are half lengths. Front is the -z side and left is -x: the corner (-1, 2, -3) turned
    // by 180 degrees is (1, 2, 3), and the centre lifts it to y = 7.
    const UtilityFunctions::Box turned({0, 5, 0}, {1, 2, 3}, AngleAxis(180, Axis::Up));
    EXPECT_THAT(turned.frontTopLeft(), IsNear(Vec3(1, 7, 3), 1e-5f));
    EXPECT_THAT(turned.backBottomRight(), IsNear(Vec3(-1, 3, -3), 1e-5f));
    // The direction's length does not count, just its heading: 3 units along z take 1 to 4.
    EXPECT_THAT(UtilityFunctions::CastCenterOnCollision(Vec3(1), {0, 0, 5}, 3), IsNear(Vec3(1, 1, 4), 1e-6f));
}

TEST_F(UtilityTest, DebugBoxesDrawTheirEdgesAndCastsJoinTheirCorners) {
    DebugLines& lines = GetWorld().Get<DebugLines>();
    lines.Enabled = true;
    // Counts lines by length in rounded tenths, so a shape is checked without relying on the order
    // or direction of its lines.
    const auto lengths = [&] {
        std::map<int, int> counts;
        for (const DebugLines::Line& line : lines.Lines())
            ++counts[RoundToInt(Length(line.to - line.from) * 10)];
        return counts;
    };

    UtilityFunctions::DrawBox({0, 5, 0}, {1, 2, 3}, AngleAxis(30, Axis::Up), Colors::Red);
    // Half lengths of 1, 2 and 3 give edges of 2, 4 and 6, four of each; turning the box does not
    // change them.
    EXPECT_EQ(lengths(), (std::map<int, int>{{20, 4}, {40, 4}, {60, 4}}));
    // Lines last for a frame, so running one clears them before the next shape is drawn.
    RunFrames();
    UtilityFunctions::DrawBoxCastOnHit({0, 0, 0}, {1, 1, 1}, {}, {0, 0, 2}, 7, Colors::Red);
    // The box is drawn where the cast hit: its corner at z = -1 moves 7 along the normalised
    // direction, to 6.
    EXPECT_THAT(lines.Lines().front().from, IsNear(Vec3(-1, 1, 6), 1e-5f));
    RunFrames();
    UtilityFunctions::DrawBoxCastBox({0, 0, 0}, {1, 1, 1}, {}, {0, 0, 1}, 9, Colors::Red);
    // Two boxes have 24 edges of length 2, and 8 lines of length 9 join their matching corners.
    EXPECT_EQ(lengths(), (std::map<int, int>{{20, 24}, {90, 8}}));
}

TEST_F(UtilityTest, AppliedForceIsTheStepsPushInUnitsOf750Newtons) {
    SceneObject& floor = Build("{BoxCollider: {}}");
    SceneObject& crate = Build("{BoxCollider: {}}");
    // The step's push (0, 30, -40) has the length 50. Dividing by the step's seconds turns it into
    // a force.
    const Contact contact{*crate.Find<Collider>(), *floor.Find<Collider>(), {}, Axis::Up, {0, 30, -40}};
    EXPECT_FLOAT_EQ(UtilityFunctions::AppliedForce(contact), 50 / PhysicsStepSeconds / 750);
}

TEST_F(UtilityTest, CopyingAComponentGivesTheCopyItsFieldsAndSwitch) {
    // Both settings differ from what a fresh component would show in the checks below.
    TestEnemy& source = Build<TestEnemy>("{name: Source, TestEnemy: {killMe: true, Enabled: false}}");
    SceneObject& target = Build("{name: Target}");

    TestEnemy& copy = UtilityFunctions::CopyComponent(source, target);

    EXPECT_EQ(&copy.GetOwner(), &target);
    EXPECT_TRUE(copy.killMe);
    EXPECT_FALSE(copy.IsEnabled());
    // A second copy onto the same object fills the component already there instead of adding
    // another.
    EXPECT_EQ(&UtilityFunctions::CopyComponent(source, target), &copy);
}

TEST_F(UtilityTest, RangesInterpolateAndObservedValuesTell) {
    const MinMaxInt range{10, 20};
    EXPECT_EQ(range.Lerp(0.5f), 15);
    // Counts from the upper end: 20 - 0.25 * 10 = 17.5.
    EXPECT_EQ(range.LerpInvert(0.25f), 17.5f);
    EXPECT_EQ(range.Lerp(2), 20);
    // Angles go the short way round: 350 and 10 are 20 degrees apart through 360, so halfway is
    // 360, not 180.
    EXPECT_EQ((MinMaxInt{10, 350}.LerpAngle(0.5f)), 360);

    int told = 0;
    ObservableProperty<int> value(3);
    value.OnChanged.Add(static_cast<Object*>(nullptr), [&] { ++told; });
    EXPECT_EQ(value.Property(), 3);
    EXPECT_EQ(told, 0);
    // Setting the value it already has still tells the listeners.
    value.SetProperty(3);
    EXPECT_EQ(told, 1);

    ObservableProperty<std::vector<int>> list;
    list.OnChanged.Add(static_cast<Object*>(nullptr), [&] { ++told; });
    // Asking for a list's Property() gives access to edit it, which counts as a change; reading
    // the int above told nothing.
    list.Property().push_back(1);
    EXPECT_EQ(told, 2);
}

TEST_F(UtilityTest, ContentByPathIsLoadedOnFirstUseAndAnEmptyPathLoadsNothing) {
    AddContent("templates/Props/Crate.yaml", "tag: crate\n");
    AddContent("assets/Props.yaml", "- {name: Grey, type: Material}\n- {name: Red, type: Material}\n");

    ResourceGameObject none;
    EXPECT_FALSE(none.Value());
    // Asked again because the first call is the one that would load; the answer must stay empty.
    EXPECT_FALSE(none.Value());

    ResourceGameObject crate("Props/Crate");
    ASSERT_TRUE(crate.Value());
    EXPECT_EQ(crate.Value()->Tag(), "crate");
    // Folder and name lead to the very same object as the full path, not to a second copy.
    EXPECT_EQ(UtilityFunctions::GetAsset<SceneObject>("Props", "Crate").Get(), crate.Value().Get());
    EXPECT_EQ(UtilityFunctions::GetAsset<Material>("Props", "Red")->Path(), "Props/Red");
    EXPECT_FALSE(UtilityFunctions::GetAsset<Material>("Props", "Blue"));
    EXPECT_FALSE(UtilityFunctions::GetAsset<Material>("Props/Missing"));
}

/// A picture of one colour.
std::unique_ptr<Texture> Plain(int width, int height, std::uint8_t red) {
    auto picture = std::make_unique<Texture>(width, height);
    std::span<std::uint8_t> bytes = picture->EditBytes();
    // A pixel has four bytes, with red first and alpha last.
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4)
        bytes[pixel] = red, bytes[pixel + 3] = 255;
    return picture;
}

TEST_F(UtilityTest, CombinedMeshesDrawFromOneAtlasAtTheirPlacements) {
    const std::vector<Vertex> corner = {
        {{0, 0, 0}, Axis::Up, {0, 0}}, {{1, 0, 0}, Axis::Up, {1, 0}}, {{0, 0, 1}, Axis::Up, {1, 1}}};
    Mesh first(corner, {0, 1, 2});
    Mesh second(corner, {0, 2, 1});
    const auto red = Plain(4, 2, 200);
    const auto dark = Plain(2, 2, 50);
    const std::vector<Ref<Mesh>> meshes = {first, second};
    const std::vector<Ref<Texture>> pictures = {*red, *dark};
    const std::vector<Mat4> placements = {Mat4(1), ComposeMatrix({10, 0, 0}, AngleAxis(90, Axis::Up), Vec3(1))};

    const UtilityFunctions::CombinedMesh combined =
        UtilityFunctions::CombineMesh(meshes, pictures, pictures, placements, 8);

    EXPECT_EQ(combined.mesh->Name(), "Combined Mesh");
    // The second mesh's indices 0, 2, 1 are moved up by the first one's three vertices.
    EXPECT_THAT(combined.mesh->Indices(), ElementsAre(0, 1, 2, 3, 5, 4));
    // Vertex 4 is the second mesh's (1, 0, 0): the quarter turn takes it to (0, 0, -1), and its
    // placement adds 10 to x.
    EXPECT_THAT(combined.mesh->Vertices()[4].position, IsNear(Vec3(10, 0, -1), 1e-5f));
    EXPECT_THAT(combined.mesh->Vertices()[4].normal, IsNear(Axis::Up, 1e-5f));
    // The second picture lies beside the first, and its mesh now reads from there.
    EXPECT_THAT(second.Vertices()[2].uv, IsNear(Vec2(0.75f, 0.25f), 1e-6f));
    EXPECT_EQ(combined.mainAtlas->Pixel(3, 1).r, 200);
    EXPECT_EQ(combined.mainAtlas->Pixel(5, 1).r, 50);
    // Column 6 is past both pictures and stays blank.
    EXPECT_EQ(combined.maskAtlas->Pixel(6, 1).r, 0);

    // Pictures that do not fit are halved until they do.
    const auto large = UtilityFunctions::CombineMesh(std::vector<Ref<Mesh>>{first}, std::vector<Ref<Texture>>{*red},
                                                     std::vector<Ref<Texture>>{*red}, std::vector<Mat4>{Mat4(1)}, 2);
    // The 4 by 2 picture becomes 2 by 1 in the 2 by 2 atlas: row 0 is filled and row 1 is blank.
    EXPECT_EQ(large.mainAtlas->Pixel(1, 0).r, 200);
    EXPECT_EQ(large.mainAtlas->Pixel(1, 1).r, 0);
}

}
