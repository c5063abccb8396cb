/*
 * Adds the UI's services to the world, gives the canvas painter to the stage as an overlay source,
 * and registers the UI's types.
 */
#include "engine/ui/UiModule.h"

#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/FlatCollider.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/KeyFinger.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/WorldLabel.h"

namespace engine {

void InstallUi(World& world) {
    world.Add<Terms>(world);
    world.Add<Interface>(world);
    // The stage is fetched here, not added, so it must already be in the world when this runs.
    world.Get<Stage>().AddOverlaySource(world.Add<CanvasPainter>(world));

    // Types go through the world's own registry, so a second world needs its own call.
    TypeRegistry& types = world.Types();
    types.Add<Canvas, Box, Group, Mask, Image, Label, WorldLabel, Font>();
    types.Add<Row, Column, Grid, LayoutItem>();
    types.Add<Button, Toggle, ToggleGroup, Slider, ScrollView, KeyFinger, FlatCollider, FlatBody>();
}

}
