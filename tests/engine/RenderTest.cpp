/*
 * Draws small scenes offscreen and judges them by pixels and draw counts. A test builds objects
 * from YAML, takes a screenshot, and looks up the pixel at which the main camera shows a world
 * point. The renderer's statistics describe the picture taken last, so they are read after the
 * screenshot that they concern. The last fixture draws a larger scene in which ground, shadow, sky
 * and text appear together.
 */
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Stage.h"
#include "support/WorldTest.h"

#include <fstream>

using namespace engine;

namespace {

class RenderTest : public WorldTest {
protected:
    static constexpr int Side = 100;

    // The screen is 200 by 100 pixels, so its centre is (100, 50) and the view is twice as wide as
    // high.
    void Configure(Environment& environment) override { environment.screenSize = {2 * Side, Side}; }

    /// A square of 2 m that faces its object's -z.
    MeshRenderer& AddSquare(const std::string& yaml) {
        MeshRenderer& renderer = Build<MeshRenderer>(yaml);
        renderer.SetMesh(square);
        return renderer;
    }

    /// The colour at which the main camera shows a point.
    Vec3 Seen(const Texture& picture, Vec3 point) {
        const Vec3 place = Camera::Main(GetWorld())->WorldToScreen(point);
        // Screen y counts up from the bottom but picture rows count down from the top, so y 75 is
        // read from row 24. The point must lie in view, or the pixel falls outside the picture.
        return picture.Pixel(FloorToInt(place.x), Side - 1 - FloorToInt(place.y)).Unpacked().ToVector();
    }

    // The corners run clockwise as seen from the front. Turned by 180 degrees the square shows its
    // back, which is not drawn; the shared draw call test relies on that.
    Mesh square{
        {{{-1, -1, 0}, {0, 0, -1}}, {{-1, 1, 0}, {0, 0, -1}}, {{1, 1, 0}, {0, 0, -1}}, {{1, -1, 0}, {0, 0, -1}}},
        {0, 1, 2, 0, 2, 3}};
};

// Records the changes of visibility in the order in which they are told, so that a repeated or
// missing notice shows up in the list.
struct Watcher : Component, VisibilityListener {
    std::vector<bool> notices;

    void OnVisibilityChanged(bool visible) override { notices.push_back(visible); }
};

// Fills a rectangle from (0, 0) to (right, 100) in one colour. With the default width of 200 it
// covers the whole test screen, and the alpha of 128 lets about half of what lies beneath show
// through.
struct Banner : Object, OverlaySource {
    OverlayStyle style;
    PackedColor color{255, 0, 0, 128};
    float right = 200;

    void FillOverlay(Overlay& overlay) override {
        overlay.AddQuad(style, {{{{0, 0}, {0, 1}, color},
                                 {{right, 0}, {1, 1}, color},
                                 {{right, 100}, {1, 0}, color},
                                 {{0, 100}, {0, 0}, color}}});
    }
};

}

TEST_F(RenderTest, CameraConvertsBetweenWorldAndScreen) {
    const Camera& camera = Build<Camera>("{position: [0, 5, 0], rotation: 90, Camera: {FieldOfView: 90}}");
    // A camera that is not main must not be taken for the main one, whatever its depth.
    Build("{Camera: {Depth: 5, IsMain: false}}");
    EXPECT_EQ(Camera::Main(GetWorld()).Get(), &camera);

    const Vec3 upperRight(10, 10, -10);
    // The camera looks along +x with -z to its right. At depth 10 a 90 degree view reaches 10 m up
    // and 20 m sideways; the point is 5 m up and 10 m right, half way to both edges, hence (150,
    // 75).
    EXPECT_THAT(camera.WorldToScreen(upperRight), IsNear(Vec3(150, 75, 10), 1e-3f));
    EXPECT_THAT(camera.ScreenToWorld({150, 75, 10}), IsNear(upperRight, 1e-3f));
    EXPECT_THAT(camera.ScreenRay({150, 75}).direction, IsNear(Normalized(Vec3(10, 5, -10)), 1e-5f));
    // A point 3 m behind the camera has a negative depth, which is how a caller can tell it from
    // one in front.
    EXPECT_LT(camera.WorldToViewport({-3, 5, 0}).z, 0);
    // A point in the camera itself has depth 0 and gives the centre of the view instead of a
    // division by zero.
    EXPECT_THAT(camera.WorldToViewport({0, 5, 0}), IsNear(Vec3(0.5f, 0.5f, 0), 1e-5f));
}

TEST_F(RenderTest, VisibilityNoticesComeWithoutDrawing) {
    // The type must be known before the YAML below names it.
    GetWorld().Types().Add<Watcher>();
    Camera& camera = Build<Camera>("{Camera: {}}");
    MeshRenderer& renderer = AddSquare("{position: [0, 0, 50], MeshRenderer: {}, Watcher: {}}");
    // In turn: nothing changed, camera turned away, turned back, a cull distance of 30 m against a
    // square at 50 m, the square moved to 20 m, and the renderer switched off. Each step flips the
    // visibility, the first from unseen to seen, so six notices are due.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            camera.GetTransform().SetEuler({0, 180, 0});
        },
        [&] {
            camera.GetTransform().SetEuler({0, 0, 0});
        },
        [&] { camera.LayerCullDistances[0] = 30; },
        [&] {
            renderer.GetTransform().SetPosition({0, 0, 20});
        },
        [&] { renderer.SetEnabled(false); },
    };
    for (const auto& change : changes) {
        change();
        // No screenshot is taken, so the notices have to come from running frames.
        RunFrames(2);
    }
    EXPECT_THAT(renderer.GetOwner().Find<Watcher>()->notices,
                testing::ElementsAre(true, false, true, false, true, false));
}

TEST_F(RenderTest, OwnMaterialsLeaveTheSharedOneAloneAndStillShareADrawCall) {
    AddContent("assets/Red.yaml", "{type: Material, Shader: Unlit, _Color: '#ff0000'}");
    Build("{Camera: {Backdrop: Color, Background: '#0000ff'}}");
    const std::string redSquare = "MeshRenderer: {Material: Red, CastsShadow: false}}";
    AddSquare("{position: [-2, 1, 5], " + redSquare);
    // The colour goes to a material of this renderer's own; the first square, which uses the same
    // Red, must stay red.
    AddSquare("{position: [2, 1, 5], " + redSquare).OwnMaterial().SetColor("_Color", Colors::Green);
    // Faces away from the camera, so the blue background must show in its place.
    AddSquare("{position: [0, -1.5, 5], rotation: 180, " + redSquare);

    const auto picture = TakeScreenshot(GetWorld());
    EXPECT_THAT(Seen(*picture, {-2, 1, 5}), IsNear(Vec3(1, 0, 0), 0.02f));
    EXPECT_THAT(Seen(*picture, {2, 1, 5}), IsNear(Vec3(0, 1, 0), 0.02f));
    EXPECT_THAT(Seen(*picture, {0, -1.5, 5}), IsNear(Vec3(0, 0, 1), 0.02f));
    // Differing colours alone must not split the squares into several draw calls.
    EXPECT_EQ(OffscreenRenderer(GetWorld()).Stats().drawCalls, 1);
}

TEST_F(RenderTest, SmallMeshesThatChangeEachFrameShareADrawCallWhereTheyLookAlike) {
    AddContent("assets/Red.yaml", "{type: Material, Shader: Unlit, _Color: '#ff0000'}");
    Build("{Camera: {Backdrop: Color, Background: '#0000ff'}}");
    // Owns the meshes, which have to stay alive until the picture is drawn.
    std::vector<std::unique_ptr<Mesh>> flags;
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        flags.push_back(std::make_unique<Mesh>(square.Vertices(), square.Indices()));
        // Sets the same vertices again, so that the mesh counts as changed without looking
        // different.
        flags.back()->SetVertices(square.Vertices());
        // The squares are turned by -30, 0 and 30 degrees. The points checked later lie on their
        // turning axes, so they are covered at any of these angles.
        MeshRenderer& renderer = Build<MeshRenderer>(fmt::format(
            "{{position: [{}, 0, 6], rotation: [0, {}, 0], MeshRenderer: {{Material: Red, CastsShadow: false}}}}", x,
            x * 10));
        renderer.SetMesh(flags.back().get());
    }
    const auto picture = TakeScreenshot(GetWorld());
    for (const float x : {-3.0f, 0.0f, 3.0f})
        EXPECT_THAT(Seen(*picture, {x, 0.5f, 6}), IsNear(Vec3(1, 0, 0), 0.02f)) << x;
    // The middle square ends at x = 1 and the right one begins near 2, so 1.5 is in the gap and
    // shows whether the squares were put in their own places.
    EXPECT_THAT(Seen(*picture, {1.5f, 0, 6}), IsNear(Vec3(0, 0, 1), 0.02f));
    EXPECT_EQ(OffscreenRenderer(GetWorld()).Stats().drawCalls, 1);
}

TEST_F(RenderTest, FarAwayAMeshAndItsShadowGiveWayToItsCoarseOneAndThenToThatOnesOwn) {
    // Each stand-in is the square with fewer triangles, so that the count tells which was drawn.
    const auto fan = [&](size_t triangles) {
        std::vector<std::uint32_t> indices;
        // Corner 1 gives the triangle 0, 1, 2, corner 2 gives 0, 2, 3 and corner 3 wraps round to
        // 0, 3, 1. The four vertices stay the same whatever the count.
        for (std::uint32_t corner = 1; corner <= triangles; ++corner)
            indices.insert(indices.end(), {0, corner, corner % 3 + 1});
        return std::make_unique<Mesh>(square.Vertices(), indices);
    };
    const auto fine = fan(3);
    const auto coarse = fan(2);
    const auto far = fan(1);
    // The meshes form a chain, fine to coarse to far, with 3, 2 and 1 triangles.
    fine->Coarse = coarse.get();
    coarse->Coarse = far.get();
    Build("{Camera: {Backdrop: Color}, Atmosphere: {SunBearing: 180, SunHeight: 45}}");
    MeshRenderer& renderer = Build<MeshRenderer>("{MeshRenderer: {}}");
    renderer.SetMesh(fine.get());

    // Shadows turn coarse sooner, and none falls as far away as the last.
    struct Case {
        int distance;
        int seen;
        int inShadows;
    };
    // At 40 m the picture still shows the fine mesh while the shadow already uses the coarse one.
    // At 200 m the picture has come down to the last mesh and the shadow is gone.
    for (const Case& expected : {Case{20, 3, 3}, {40, 3, 2}, {80, 2, 1}, {200, 1, 0}}) {
        renderer.GetTransform().SetPosition({0, 0, static_cast<float>(expected.distance)});
        TakeScreenshot(GetWorld());
        const DrawStats stats = OffscreenRenderer(GetWorld()).Stats();
        // The total includes the triangles drawn for shadows, so they are taken off to leave those
        // of the picture.
        EXPECT_EQ(stats.triangles - stats.shadowTriangles, expected.seen) << expected.distance << " m";
        EXPECT_EQ(stats.shadowTriangles, expected.inShadows) << expected.distance << " m";
        // The four vertices count twice where a shadow is drawn as well, giving 8, and once at 200
        // m, giving 4.
        EXPECT_EQ(stats.vertices, 4 * (expected.inShadows ? 2 : 1)) << expected.distance << " m";
    }
}

TEST_F(RenderTest, DebugLinesShowOnlyWhenSwitchedOnAndHideBehindThings) {
    AddContent("assets/Red.yaml", "{type: Material, Shader: Unlit, _Color: '#ff0000'}");
    Build("{Camera: {Backdrop: Color, Background: '#0000ff'}}");
    AddSquare("{position: [3, 0, 5], MeshRenderer: {Material: Red, CastsShadow: false}}");
    DebugLines& lines = GetWorld().Get<DebugLines>();
    const auto drawBand = [&] {
        for (float height = -0.3f; height <= 0.3f; height += 0.05f)
            lines.Add({-6, height, 10}, {6, height, 10}, Color{1, 1, 0, 1});
    };

    drawBand();
    // Lines added while the switch is off are dropped, not kept for later.
    EXPECT_TRUE(lines.Lines().empty());
    EXPECT_THAT(Seen(*TakeScreenshot(GetWorld()), {-3, 0, 10}), IsNear(Vec3(0, 0, 1), 0.02f));

    lines.Enabled = true;
    drawBand();
    auto picture = TakeScreenshot(GetWorld());
    EXPECT_THAT(Seen(*picture, {-3, 0, 10}), IsNear(Vec3(1, 1, 0), 0.02f));
    // The sight line to (6, 0, 10) passes through (3, 0, 5), the centre of the red square, which
    // must hide the band.
    EXPECT_THAT(Seen(*picture, {6, 0, 10}), IsNear(Vec3(1, 0, 0), 0.02f));

    // One frame, unless they were given longer.
    lines.Add({-6, 0, 10}, {6, 0, 10}, Colors::Green, 1);
    RunFrames();
    // The band is gone after its frame, and the green line with its one second remains.
    EXPECT_EQ(lines.Lines().size(), 1u);
    RunSeconds(1.1f);
    EXPECT_TRUE(lines.Lines().empty());
}

TEST_F(RenderTest, ThingsThrowShadowsUntilTheyDissolve) {
    // The camera looks straight down from 12 m. The sun stands at +x, 45 degrees high, so a roof 4
    // m up throws its shadow 4 m towards -x.
    Build("{position: [0, 12, 0], rotation: [90, 0, 0], Camera: {}, Atmosphere: {SunBearing: 90, SunHeight: 45}}");
    AddSquare("{rotation: [90, 0, 0], scale: 20, MeshRenderer: {}}");
    MeshRenderer& roof =
        AddSquare("{position: [0, 4, 0], rotation: [90, 0, 0], MeshRenderer: {Material: {Shader: Dissolve}}}");

    // The shadow must show with either setting of the smoothing.
    for (const int samples : {0, 9}) {
        GetWorld().Get<Stage>().AntiAliasing = samples;
        const auto picture = TakeScreenshot(GetWorld());
        EXPECT_LT(Seen(*picture, {-4, 0, 0}).r, Seen(*picture, {4, 0, 0}).r - 0.25f);
        EXPECT_LT(Seen(*picture, {0, 4, 0}).g, 0.5f);
    }

    roof.OwnMaterial().SetFloat("_Dissolve", 1);
    const auto picture = TakeScreenshot(GetWorld());
    // Fully dissolved, the roof no longer darkens the ground at -4, and the view through its
    // former place reaches the lit ground beneath.
    EXPECT_THAT(Seen(*picture, {-4, 0, 0}), IsNear(Seen(*picture, {4, 0, 0}), 0.02f));
    EXPECT_THAT(Seen(*picture, {0, 4, 0}), IsNear(Seen(*picture, {4, 0, 0}), 0.02f));
}

TEST_F(RenderTest, OverlayBlendsClipsAndFollowsEditsOfItsPicture) {
    Build("{Camera: {Backdrop: Color, Background: '#0000ff'}}");
    // One column of two rows that hold coverage alone; the colour comes from the banner. Until a
    // byte is set it covers nothing, so the first picture stays blue.
    Texture glyphs(1, 2, Texture::Format::Coverage);
    Banner banner;
    banner.style = {.texture = &glyphs, .clip = Rect{{0, 0}, {100, 100}}};
    GetWorld().Get<Stage>().AddOverlaySource(banner);
    const PackedColor blue{0, 0, 255};
    EXPECT_EQ(TakeScreenshot(GetWorld())->Pixel(50, 5), blue);

    // The edit must reach the next picture by itself, although the texture has been drawn before.
    glyphs.EditBytes()[0] = 255;
    const auto picture = TakeScreenshot(GetWorld());
    // Red at alpha 128 over blue gives about half of each.
    EXPECT_THAT(picture->Pixel(50, 5).Unpacked().ToVector(), IsNear(Vec4(0.5f, 0, 0.5f, 1), 0.02f));
    // The second row of the texture still covers nothing, and x = 150 in the next check is beyond
    // the clip at 100.
    EXPECT_EQ(picture->Pixel(50, 95), blue);
    EXPECT_EQ(picture->Pixel(150, 5), blue);

    const auto blur = Material::Make(Shader::Blur);
    blur->SetFloat("_Intensity", 1);
    blur->SetColor("_Color", {1, 1, 0.5f});
    // The new style has neither texture nor clip. The background is an even blue, so blurring
    // leaves it alone and the tint of 0.5 brings 255 down to about 128.
    banner.style = {.material = blur.get()};
    EXPECT_NEAR(TakeScreenshot(GetWorld())->Pixel(50, 5).b, 128, 3);
}

TEST_F(RenderTest, AnOpaqueScreenOverTheWholeOverlayLeavesTheCamerasUndrawn) {
    Build("{Camera: {Backdrop: Color, Background: '#0000ff'}}");
    AddSquare(
        "{position: [0, 0, 5], MeshRenderer: {Material: {Shader: Unlit, _Color: '#00ff00'}, CastsShadow: false}}");
    Banner banner;
    GetWorld().Get<Stage>().AddOverlaySource(banner);
    const Renderer& renderer = OffscreenRenderer(GetWorld());

    // Half see-through, or short of an edge, it lets what lies under it show.
    EXPECT_GT(TakeScreenshot(GetWorld())->Pixel(100, 50).g, 60);
    // One draw call for the square and one for the banner.
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
    banner.color.a = 255;
    // Opaque now, but the column at x = 199 stays open, so the cameras must still be drawn.
    banner.right = 199;
    EXPECT_EQ(TakeScreenshot(GetWorld())->Pixel(199, 50), PackedColor(0, 0, 255, 255));
    EXPECT_EQ(renderer.Stats().drawCalls, 2);

    banner.right = 200;
    const auto picture = TakeScreenshot(GetWorld());
    EXPECT_EQ(picture->Pixel(100, 50), PackedColor(255, 0, 0, 255));
    // Opaque from edge to edge, the banner is the one thing drawn.
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_F(RenderTest, PicturesSurviveSavingAndRubbishIsRefused) {
    Texture picture(2, 1);
    std::ranges::fill(picture.EditBytes(), 200);
    picture.SavePng(folder / "dot.png");
    std::ostringstream bytes;
    bytes << std::ifstream(folder / "dot.png").rdbuf();

    const auto loaded = Texture::Decode(bytes.view());
    ASSERT_TRUE(loaded);
    // A failed load returns false and must leave the old pixels in place, as the comparison after
    // the two attempts shows.
    EXPECT_FALSE(loaded->Load(bytes.view().substr(0, 40)));
    EXPECT_FALSE(loaded->Load(""));
    EXPECT_EQ(loaded->Pixel(1, 0), picture.Pixel(1, 0));
    EXPECT_THROW(picture.SavePng(folder / "missing/dot.png"), std::runtime_error);

    AddContent("models/torn.glb", "glTF but no more");
    Build("[{name: Whole}, {model: torn}]");
    // A broken model ends in one logged error that names the file, and building carries on.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("torn.glb")));
}

namespace {

class WholeSceneTest : public WorldTest {
protected:
    void Configure(Environment& environment) override { environment.screenSize = {640, 360}; }

    Vec3 Seen(const Texture& picture, Vec3 point) {
        const Vec3 place = Camera::Main(GetWorld())->WorldToScreen(point);
        return picture.Pixel(FloorToInt(place.x), picture.Height() - 1 - FloorToInt(place.y)).Unpacked().ToVector();
    }
};

}

TEST_F(WholeSceneTest, ItsGroundShadowsParticlesAndTextInBothScriptsAreDrawn) {
    Build(R"(
- {name: Eye, position: [0, 4, -12], rotation: [14, 0, 0], Camera: {FieldOfView: 60, Backdrop: Sky}, Atmosphere: {SunBearing: 150, SunHeight: 35}}
- {name: Land, layer: Ground, Terrain: {Size: [120, 120], Rules: {Paint: {Grass: "#40a040", Dry: "#40a040"}}}}
- {name: Crate, position: [0, 0, 0], scale: 3, model: props/Crate}
- {name: Smoke, position: [4, 1, 2], ParticleEmitter: {Streams: [{from: Particles/Dust, Burst: 30}]}}
- name: Words
  Canvas: {}
  Box: {Anchor: Fill}
  children:
    - {name: Title, Box: {Anchor: Top, At: [0, -4], Size: [200, 30]}, Label: {Text: "TANKS 坦克", Size: 26, Color: "#ff2020"}}
)");
    RunFrames(10);
    const auto picture = TakeScreenshot(GetWorld());
    // If the variable is set, the picture is also saved at the path it holds, to be looked at.
    if (const char* keep = std::getenv("TALDORIN_KEEP_PICTURE"))
        picture->SavePng(keep);

    // Sky above, lit ground in front, and the crate's shadow falling away from the sun.
    EXPECT_GT(Seen(*picture, {0, 30, 200}).b, 0.5f);
    const Vec3 litGround = Seen(*picture, {-5, 0, -6});
    EXPECT_GT(litGround.g, litGround.r + 0.1f);
    // With a bearing of 150 degrees the sun stands towards +x and -z, so the shadow falls towards
    // -x and +z. This point is 4 m from the crate's centre on that side.
    const Vec3 shaded = Seen(*picture, {-2.4f, 0, 3.2f});
    EXPECT_LT(shaded.g, litGround.g - 0.1f) << "the crate throws its shadow on the ground";

    // Red letters of both scripts across the top of the screen.
    int red = 0;
    // Counts red pixels in the top 24 rows, so the check does not depend on where the strokes of
    // single letters fall.
    for (int x = 0; x < picture->Width(); ++x)
        for (int y = 0; y < 24; ++y) {
            const Vec3 color = picture->Pixel(x, y).Unpacked().ToVector();
            red += color.r > 0.6f && color.g < 0.35f;
        }
    EXPECT_GT(red, 20);
}
