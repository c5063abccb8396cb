/*
 * Plays dialogues in a text box and follows them from fade-in through the revealing of each line
 * to the closing fade and the completion event. The fixture builds a minimal box whose fade runs
 * on real time, and the tests step time and click between the stages. Game time and real time are
 * kept apart on purpose, because a dialogue can stop the game clock while it goes on itself.
 */
#include "engine/input/Input.h"
#include "engine/ui/text/Label.h"
#include "flow/dialogue/DialogueText.h"
#include "flow/dialogue/DisplayDialogueText.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::UI;

namespace {

class DialogueTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The character and the briefing are added before any scene is built, so that what is
        // built later can find them.
        AddContent("templates/Singleton/Database.yaml",
                   "Database: {DialogueCharacters: [{DialogueCharacterID: Soldier, Name: Brand}]}");
        AddContent("assets/Briefing.yaml",
                   "type: DialogueData\nDialogue: {Dialogues: [{Character: Soldier, Text: Hello}, "
                   "{Character: Soldier, Text: 'Move out.'}]}");
        Build(R"(
name: Canvas
Canvas: {}
DialogueText: {Name: Panel/Name, Text: Panel/Line, TextboxPanel: Panel, textCompleteIcon: Panel/Done, fadeTween: Panel}
children:
  - name: Panel
    Group: {}
    TweenPlayer: {Property: Group.Alpha, From: 0, To: 1, Duration: 0.5, RealTime: true}
    children: [{name: Name, Label: {}}, {name: Line, Label: {}}, {name: Done}]
)");
        box = DialogueText::Instance();
        box->OnDialogueComplete.Add(Action(nullptr, [this] { ++completions; }));
    }

    // The raw text with its colour tags, which shows where the revealed part ends.
    std::string Line() { return box->Text->Text(); }
    bool Done() { return box->textCompleteIcon->IsActiveSelf(); }

    static DialogueSequence Lines(std::vector<std::string> texts) {
        DialogueSequence sequence;
        for (std::string& text : texts)
            sequence.Dialogues.push_back({"Brand", std::move(text), nullptr});
        return sequence;
    }

    Ref<DialogueText> box;
    int completions = 0;
};

}

TEST_F(DialogueTest, ALineIsRevealedOnRealTimeWithTheRestLaidOutUnseen) {
    GetWorld().GetClock().SetScale(0);
    // The clock stands still, so all progress from here on has to come from real time.
    box->ShowDialogue(Lines({std::string(50, 'x'), "abcde"}));
    box->OnClick();
    RunSeconds(0.5);
    EXPECT_EQ(Line(), "<color=#0000>" + std::string(50, 'x') + "</color>") << "a click while fading in does nothing";

    RunSeconds(2.0);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Line(), std::string(50, 'x') + "<color=#0000></color>");

    box->OnClick();
    RunSeconds(0.09);
    // The hidden rest stays in the text with zero alpha, so words keep their places as letters
    // appear.
    EXPECT_EQ(Line(), "ab<color=#0000>cde</color>");
    box->OnClick();
    RunSeconds(0.05);
    // Two letters took 0.09 seconds, so another 0.05 could not have revealed the other three
    // without the click.
    EXPECT_TRUE(Done()) << "a click completes the line being revealed";

    box->OnClick();
    // The click starts the closing fade of 0.5 seconds, and completion is raised after it, not at
    // the click.
    EXPECT_EQ(completions, 0);
    RunSeconds(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(box->IsShowing());
}

TEST_F(DialogueTest, AStartingDialogueStopsTimeAndGivesBackTheScaleItFound) {
    GetWorld().GetClock().SetScale(0.5f);
    Build("{DisplayDialogueText: {Dialogue: Briefing, StartDelay: 1, OnDialogueCompleteEvent: {on: Seen, call: "
          "SetActive, with: true}}, children: [{name: Seen, active: false}]}");
    // At half speed the delay of 1 takes 2 real seconds: 1.9 gives 0.95 of game time, and the next
    // 0.3 brings it to 1.1.
    RunSeconds(1.9);
    EXPECT_FALSE(box->IsShowing()) << "the delay counts game time";
    RunSeconds(0.3);
    ASSERT_TRUE(box->IsShowing());
    EXPECT_EQ(GetWorld().GetClock().Scale(), 0);
    RunSeconds(1);
    EXPECT_EQ(box->Name->Text(), "Brand");

    // Two clicks see off the two lines. The third meets a closed box and must not raise completion
    // again.
    for (int click = 0; click < 3; ++click) {
        box->OnClick();
        RunSeconds(1);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GetWorld().GetClock().Scale(), 0.5f);
}

TEST_F(DialogueTest, ASecondBoxGivesWay) {
    Build("{name: Spare, DialogueText: {}}");
    RunFrames();
    EXPECT_EQ(DialogueText::Instance(), box);
    EXPECT_FALSE(GetWorld().FindByName("Spare"));
}

TEST_F(DialogueTest, TheShippedBoxAnswersTapsAndKeys) {
    // The fixture's box has to go first, as a second box would give way to it.
    box->GetOwner().Destroy();
    RunFrames();
    Build("{name: Talk, from: UI/DialogueBox}");
    const Ref<DialogueText> shipped = DialogueText::Instance();
    ASSERT_TRUE(shipped);
    int ended = 0;
    // The fixture's counter hangs on the destroyed box, so this one needs its own.
    shipped->OnDialogueComplete.Add(Action(nullptr, [&ended] { ++ended; }));
    shipped->ShowDialogue(Lines({"Dialogue/Soldier"}));
    RunSeconds(1);
    EXPECT_EQ(shipped->Name->Text(), "Brand") << "a name that is no term is shown as written";
    auto& input = GetWorld().Get<Input>();
    input.KeyDown(Key::Space);
    // The key is held over a frame so that the press is seen before it is released.
    RunFrames();
    input.KeyUp(Key::Space);
    RunSeconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(shipped->IsShowing());
}
