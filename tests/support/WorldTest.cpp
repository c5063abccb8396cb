/*
 * Gives each test its own world, temporary folder and log record. SetUp makes the world through
 * Restart, tests fill it with Build or LoadScene, and the Run methods advance it frame by frame.
 * The folder and clock outlive a world, so data carries over a restart.
 */
#include "support/WorldTest.h"

#include "app/Game.h"
#include "app/Locations.h"
#include "engine/content/Library.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/scene/Scenes.h"

#include <fstream>

using namespace engine;

WorldTest::WorldTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "taldorin-test-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;

    SetLogThreshold(Severity::Warning);
    ObserveLog([this](Severity severity, std::string_view line) {
        logLines.emplace_back(line);
        if (severity == Severity::Error)
            errors.emplace_back(line);
    });
}

WorldTest::~WorldTest() {
    // The world goes first, while the observer and folder still exist, so errors logged during its
    // shutdown count too.
    world.reset();
    ObserveLog(nullptr);
    std::filesystem::remove_all(folder);
    EXPECT_THAT(errors, testing::IsEmpty());
}

void WorldTest::SetUp() {
    Restart();
}

void WorldTest::Restart() {
    // The old world must close before another opens the same data folder.
    world.reset();
    Environment environment{.contentFolders = Taldorin::ContentFolders(), .dataFolder = folder / "data"};
    environment.contentFolders.insert(environment.contentFolders.begin(), folder / "content");
    Configure(environment);
    world = std::make_unique<World>(environment, wallClock);
    Taldorin::InstallGame(*world);
    world->GetScenes().AddEmpty("Test");
}

SceneObject& WorldTest::Build(const std::string& yaml) {
    const Node written = Node::Parse(yaml, "test");
    ObjectBuilder builder(*world, world->GetScenes().Active());
    std::vector<SceneObject*> roots;
    for (const Node& object : world->GetLibrary().GetExpander().ExpandAll(written.MakeList(written.OneOrMany())))
        roots.push_back(&builder.Add(object));
    // Fields are read after every object exists, so one may name another further down the list;
    // waking comes last, when all links are set.
    builder.ReadFields();
    builder.Wake();
    return *roots.at(0);
}

void WorldTest::AddContent(const std::string& name, const std::string& text) {
    const auto file = folder / "content" / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // library looks at it.
    std::ofstream(file) << text;
    world->GetLibrary().AddFolder(folder / "content");
}

void WorldTest::LoadScene(const std::string& name) {
    world->GetScenes().Load(name, LoadMode::Additive);
    ASSERT_TRUE(RunUntil([this] { return !world->GetScenes().IsBusy(); }));
}

void WorldTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        world->RunFrame();
}

void WorldTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // A condition that already holds costs no frame. It is asked once more at the end, so it
    // should have no side effects.
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0 && !condition(); --frames)
        world->RunFrame();
    return condition();
}
