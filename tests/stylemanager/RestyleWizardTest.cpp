// The restyle wizard on the connection window's close button, opened as a
// window of the program would open it, and driven as a user drives it. What
// it stores is read through the style manager's files; what the engine makes
// of it is seen on the connection window once a configuration has closed.
#include "RestyleEditorFixture.h"

#include "platform/fiber/Scheduler.h"

#include <algorithm>
#include <array>

using namespace editortest;

namespace {

// The step windows' labels in step order; step(n) and stepUp() match a window's spec label against
// entry n-1, so the position here is the step's number, 1 to 4.
constexpr const char* kStepLabels[] = {"P54$CONFIGUREWINDOW", "P56$CONFIGUREWINDOW", "P58$CONFIGUREWINDOW",
                                       "P67$CONFIGUREWINDOW"};
// A font colour kept as text, so the stored value and the close button's property are compared as
// strings.
constexpr const char* kRed = "255";
// The group that type-wide button settings are stored under, which both the Globally and the
// Locally scope use.
const std::string kButtons = restyle::controlTypeGroup(CREATE::button);
// The group for the close button alone, where the Specific scope stores.
const std::string kCloseGroup = restyle::controlGroup("?CLOSEBUTTON");

// catalogueRowOf throws for a property the catalogue lacks, so a test that chooses such a property
// fails at once and does not pick the wrong row.
std::string descriptionOf(Long property) {
    return clip(StyleManager.CLARIONCONTROLPROPERTIESQUEUE.at(catalogueRowOf(property)).PROPERTYDESCRIPTION.view());
}

// Each test opens a fresh connection window, runs the wizard on its own fiber and drives the step
// windows from the test; finished_ becomes true only when RestyleWizard returns.
class RestyleWizardTest : public ProgramFixture {
protected:
    // The settings are stored disabled under a procedure and group that no test reads, so no set
    // checked by setsOf(kButtons) or setNamed holds them.
    void SetUp() override {
        ProgramFixture::SetUp();
        startProgram();
        StyleManager.USEFADING = 0;  // no window waits for its fade
        // Buttons offer their text, their font colour and the fading, none of them set anywhere.
        for (const Long property : {PROP::Text, PROP::FontColor, kFadeProperty})
            storeSetting(StyleManager, {.procedure = "Elsewhere", .group = "Offered only",
                                        .controlType = CREATE::button, .property = property, .enabled = 0});
    }

    // Each Close click goes to whatever step is up, and the loop stops as soon as the wizard ends;
    // the limit of five keeps a wizard that never ends from hanging teardown.
    void TearDown() override {
        // A wizard still up is left as a user leaves it.
        for (int i = 0; i < 5 && !finished_; ++i)
            if (Window* w = drive::window("ZelRestyle")) drive::click(*w, "?CLOSEBUTTON");
        // The base teardown runs only after the wizard's fiber has been given the chance to end.
        ProgramFixture::TearDown();
    }

    // The wizard started on the close button (or on no control) of a newly opened connection window.
    Window& openWizard(bool onTheCloseButton = true) {
        // Each call opens a new connection window, so tests close it through the system menu
        // before their next case.
        connection_ = &openWindow(KEY::F2, kConnectionTitle);
        // If several restyle objects carry the procedure's name, the last one in the list is used.
        ZelRestyleClass* object = nullptr;
        for (ZelRestyleClass* o : StyleManager.RESTYLECLASSLIST)
            if (clip(o->PROCEDURENAME.view()) == kProcedure) object = o;
        if (!object) throw std::runtime_error("the connection window has no restyle object");
        // Control 0 means no control; step 1 then shows an empty description and texts without a
        // control type.
        const Long control = onTheCloseButton ? connection_->equate("?CloseButton") : 0;
        // This is reset before the start, so ended() and stepUp() wait for this run and not an
        // earlier one.
        finished_ = false;
        // RestyleWizard does not return until the wizard ends, so it runs on a started fiber while
        // the test pumps the scheduler and clicks through the steps.
        START([this, object, control] {
            StyleManager.RestyleWizard(*object, control);
            finished_ = true;
        });
        return step(1);
    }

    // The step's window once it is up.
    static Window& step(int n) {
        // pumpUntil's result is not used; the label check after it repeats the wait condition, so
        // a timeout becomes an exception naming the step. n must lie from 1 to 4 to index
        // kStepLabels.
        Window* w = nullptr;
        Scheduler::instance().pumpUntil([&] {
            w = drive::window("ZelRestyle");
            return w && w->spec().label == kStepLabels[n - 1];
        }, std::chrono::seconds(5));
        if (!w || w->spec().label != kStepLabels[n - 1]) throw std::runtime_error("step " + std::to_string(n) + " is not up");
        return *w;
    }
    // The step up now: 1 to 4, 0 once the wizard has ended.
    int stepUp() {
        // This waits for either the end of the wizard or any restyle window; settle then lets
        // pending events run before the label is read.
        Scheduler::instance().pumpUntil([&] { return finished_ || drive::window("ZelRestyle"); },
                                        std::chrono::seconds(5));
        drive::settle();
        // An ended wizard counts as 0 even if a restyle window is still found.
        if (finished_) return 0;
        Window* w = drive::window("ZelRestyle");
        for (int n = 1; w && n <= 4; ++n)
            if (w->spec().label == kStepLabels[n - 1]) return n;
        // A restyle window whose label is no step's label, or one that vanished after the wait.
        throw std::runtime_error("no step is up");
    }
    bool ended() {
        // The result is whether the wizard ended within five seconds, not merely whether the wait
        // stopped.
        Scheduler::instance().pumpUntil([&] { return finished_; }, std::chrono::seconds(5));
        return finished_;
    }

    // The configuration opened with Ctrl+Alt+S on the connection window and
    // closed: every window restyled with what is stored.
    void restyleThroughTheConfiguration() {
        // The tests expect the stored values to reach the connection window only after a
        // configuration opened on it has closed.
        drive::pressKey(*connection_, kConfigureKey);
        Window* configuration = drive::waitForWindow("Zelora maatwerk");
        ASSERT_TRUE(configuration);
        drive::click(*configuration, "?CLOSEBUTTON");
        drive::settle();
    }
    // The close button's property is read as text from the connection window kept by openWizard.
    std::string closeButton(Long prop) { return drive::property(*connection_, "?CloseButton", prop); }

    // The name of the set being named typed in place, with Enter or Esc.
    static void nameTheNewSet(Window& w, const std::string& name, Long key = KEY::Enter) {
        drive::type(w, "?CONDITIONSETNAMEEDITOR", name);
        drive::pressKey(w, key);
    }
    static void chooseProperty(Window& w, Long property) {
        // The row is found by its description in column 2; column 1 holds the "=>" mark for
        // properties switched on.
        drive::chooseRow(w, "?ACTIVEPROPERTYLIST", rowOf(w, "?ACTIVEPROPERTYLIST", 2, descriptionOf(property)));
    }
    static Long at(Window& w, std::string_view label, Long prop) { return w.numberProperty(w.equate(label), prop); }

    static constexpr Long kFadeProperty = -4;  // "Fade windows in and out", editor type 15
    Window* connection_ = nullptr;
    // This starts as true, so TearDown clicks nothing in a test that never started the wizard.
    bool finished_ = true;
};

}  // namespace

// Each case gives the step clicked in, the button, the step that follows (0 once the wizard has
// ended), and the scope, switch and request afterwards. For example, {1, "?GLOBALLYBUTTON", 2, 0,
// 1, 0} means Globally leads to step 2 with mode 0 and the switch on.
TEST_F(RestyleWizardTest, EachStepsButtonsLeadToTheirStepWithTheScopeTheSwitchAndTheRequest) {
    // From step 2 on, reached through "Controltype Locally" and (from step 3 on) "Change Condition".
    const struct {
        int from;
        const char* button;
        int to;
        Byte mode, changeGlobal, request;
    } cases[] = {
        {1, "?GLOBALLYBUTTON", 2, 0, 1, 0},       {1, "?LOCALLYBUTTON", 2, 1, 0, 0},
        {1, "?SPECIFICBUTTON", 2, 2, 0, 0},       {1, "?BACKBUTTON", 0, 0, 0, 0},
        {1, "?CLOSEBUTTON", 0, 0, 0, 0},          {2, "?UNCONDITIONALBUTTON", 4, 1, 0, 1},
        {2, "?NEWCONDITIONBUTTON", 3, 1, 0, 1},   {2, "?CHANGECONDITIONBUTTON", 3, 1, 0, 1},
        {2, "?BACKBUTTON", 1, 1, 0, 0},           {2, "?CLOSEBUTTON", 0, 1, 0, 0},
        {3, "?CONTINUEBUTTON", 4, 1, 0, 1},       {3, "?BACKBUTTON", 2, 1, 0, 1},
        {3, "?CLOSEBUTTON", 0, 1, 0, 1},          {4, "?CONTINUEBUTTON", 1, 1, 0, 1},
        {4, "?BACKBUTTON", 3, 1, 0, 1},           {4, "?CLOSEBUTTON", 0, 1, 0, 1},
    };
    // These clicks lead to step c.from: Locally to step 2, "Change Condition" to step 3 and
    // Continue to step 4. This is why every case from step 2 on expects mode 1 and switch 0.
    const char* const path[] = {"?LOCALLYBUTTON", "?CHANGECONDITIONBUTTON", "?CONTINUEBUTTON"};
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.from) + " " + c.button;
        // The three values are cleared so each case's expectations come from its own clicks alone.
        StyleManager.CONFIGURECONTROLMODE = 0;
        StyleManager.CHANGEGLOBALPROPERTIES = 0;
        StyleManager.RESTYLEWIZARDREQUESTACTION = 0;
        openWizard();
        for (int n = 1; n < c.from; ++n) drive::click(step(n), path[n - 1]);
        drive::click(step(c.from), c.button);
        EXPECT_EQ(stepUp(), c.to) << name;
        EXPECT_EQ(StyleManager.CONFIGURECONTROLMODE, c.mode) << name;
        EXPECT_EQ(StyleManager.CHANGEGLOBALPROPERTIES, c.changeGlobal) << name;
        EXPECT_EQ(StyleManager.RESTYLEWIZARDREQUESTACTION, c.request) << name;
        // When a step is still up, its Close ends the wizard, as the expectation after it demands.
        if (c.to != 0) drive::click(step(c.to), "?CLOSEBUTTON");
        EXPECT_TRUE(ended()) << name << ": \"Close\" ends the wizard";
        // The case's connection window is closed so the next openWizard opens a new one.
        drive::closeBySystemMenu(*connection_);
    }
}

TEST_F(RestyleWizardTest, ACloseBoxOpensTheSameStepAgainAndContinueInStepFourStartsOverOnTheSameControl) {
    Window& first = openWizard();
    const std::string description = drive::screenText(first, "?PROCEDURENAME");
    const char* const path[] = {"?SPECIFICBUTTON", "?CHANGECONDITIONBUTTON", "?CONTINUEBUTTON"};
    // Closing each step by its close box must bring back the same step, which is then left on the
    // path to the next one.
    for (int n = 1; n <= 4; ++n) {
        drive::closeByCloseBox(step(n));
        EXPECT_EQ(stepUp(), n);
        if (n < 4) drive::click(step(n), path[n - 1]);
    }
    // Continue in step 4 starts over at step 1 instead of ending the wizard.
    drive::click(step(4), "?CONTINUEBUTTON");
    Window& again = step(1);
    EXPECT_EQ(drive::screenText(again, "?PROCEDURENAME"),
              std::string(kProcedure) + " - Controltype BUTTON - &Close (CLOSEBUTTON)")
        << "the same control, in the styled window's procedure";
    // The first description is only searched for the control part; the exact text with the
    // procedure name is checked on the second step 1 above.
    EXPECT_NE(description.find(" - Controltype BUTTON - &Close (CLOSEBUTTON)"), std::string::npos) << description;
    drive::click(again, "?CLOSEBUTTON");
    EXPECT_TRUE(ended());
}

TEST_F(RestyleWizardTest, StepOneNamesTheControlsTypeAndItselfOrKeepsItsTextsWithoutOne) {
    const struct {
        bool onTheCloseButton;
        std::string description;
        std::array<std::string, 3> texts;
    } cases[] = {
        {false, "",
         {"Controltype Globally - Change properties of controltype", "Controltype Locally - Change properties of controltype",
          "Specific control - Change properties only for"}},
        {true, " - Controltype BUTTON - &Close (CLOSEBUTTON)",
         {"Controltype Globally - Change properties of controltype BUTTON globally",
          "Controltype Locally - Change properties of controltype BUTTON only for this procedure",
          "Specific control - Change properties only for &Close (CLOSEBUTTON) in this procedure"}},
    };
    const char* const buttons[] = {"?GLOBALLYBUTTON", "?LOCALLYBUTTON", "?SPECIFICBUTTON"};
    for (const auto& c : cases) {
        Window& w = openWizard(c.onTheCloseButton);
        const std::string description = drive::screenText(w, "?PROCEDURENAME");
        // Without a control the description must be empty, not merely lack the control part.
        if (c.description.empty())
            EXPECT_EQ(description, "");
        else
            EXPECT_NE(description.find(c.description), std::string::npos) << description;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(clip(drive::property(w, buttons[i], PROP::Text)), c.texts[i]);
        // Only step 1's Back is checked for this cursor.
        EXPECT_EQ(drive::property(w, "?BACKBUTTON", PROP::Cursor), "~GLOVE.CUR");
        drive::click(w, "?BACKBUTTON");
        EXPECT_TRUE(ended()) << "\"&Back\" in step 1 leaves the wizard";
        drive::closeBySystemMenu(*connection_);
    }
}

// Each scope stores in a "-Unconditional-" set of its own group and procedure; the global scope
// uses the procedure name "~Global settings".
TEST_F(RestyleWizardTest, UnconditionalSkipsStepThreeAndStoresInTheScopesSetWhichTheWindowShowsAfterTheConfiguration) {
    const struct {
        const char* button;
        std::string procedure, group, startsWith, text;
    } cases[] = {
        {"?GLOBALLYBUTTON", "~Global settings", kButtons, "", "Everywhere"},
        {"?LOCALLYBUTTON", kProcedure, kButtons, "", "Here"},
        {"?SPECIFICBUTTON", kProcedure, kCloseGroup, "Here", "Only this"},
    };
    // The cases depend on their order. The Specific case expects "Here" because the Locally case
    // before it stored that text and restyled the close button with it.
    for (const auto& c : cases) {
        openWizard();
        drive::click(step(1), c.button);
        drive::click(step(2), "?UNCONDITIONALBUTTON");
        Window& w = step(4);
        chooseProperty(w, PROP::Text);
        EXPECT_EQ(drive::screenText(w, "?TEXTPROPERTYENTRY"), c.startsWith)
            << c.button << ": the control itself starts from its present text";
        drive::click(w, "?PROPERTYENABLED");
        drive::typeOver(w, "?TEXTPROPERTYENTRY", c.text);
        // The stored value is read only after the entry has been left.
        drive::leave(w, "?TEXTPROPERTYENTRY");
        drive::click(w, "?CLOSEBUTTON");
        ASSERT_TRUE(ended());
        const std::optional<SetRow> set = setNamed(c.group, "-Unconditional-");
        ASSERT_TRUE(set) << c.button;
        EXPECT_EQ(set->procedure, c.procedure) << c.button;
        const std::optional<PROPERTYSETTINGRecord> setting = stored(set->id, PROP::Text);
        ASSERT_TRUE(setting) << c.button;
        EXPECT_EQ(setting->ENABLED, 1) << c.button;
        EXPECT_EQ(clip(setting->VALUE.view()), c.text) << c.button;
        // The setting is stored but not yet applied; the configuration's closing applies it.
        EXPECT_NE(closeButton(PROP::Text), c.text) << c.button << ": nothing restyled yet";
        restyleThroughTheConfiguration();
        EXPECT_EQ(closeButton(PROP::Text), c.text) << c.button;
        drive::closeBySystemMenu(*connection_);
    }
}

TEST_F(RestyleWizardTest, ANewSetWithAConditionOnTheButtonsOwnTextAppliesItsPropertyOnlyWhileTheConditionHolds) {
    openWizard();
    drive::click(step(1), "?SPECIFICBUTTON");
    drive::click(step(2), "?NEWCONDITIONBUTTON");
    Window& w = step(3);
    // A disabled scope choice shows that step 3 loaded its sets for the scope picked in step 1.
    EXPECT_EQ(at(w, "?SELF:CONFIGURECONTROLMODE", PROP::Disable), 1) << "the scope the sets were loaded for";
    nameTheNewSet(w, "Wide");
    const std::optional<SetRow> wide = setNamed(kCloseGroup, "Wide");
    ASSERT_TRUE(wide);
    // The id is taken from the row itself because the code assigns it; every other field must
    // match the current user, profile and procedure.
    EXPECT_EQ(*wide, (SetRow{user(), profile(), kProcedure, kCloseGroup, "Wide", wide->id}));

    // The unconditional set shows only its own tab with the sheet on page 2, and a named set shows
    // the condition tab instead.
    drive::chooseRow(w, "?CONDITIONSETLIST", rowOf(w, "?CONDITIONSETLIST", 1, "-Unconditional-"));
    EXPECT_EQ(at(w, "?CONDITIONTAB", PROP::Visible), 0);
    EXPECT_EQ(at(w, "?UNCONDITIONALTAB", PROP::Visible), 1);
    EXPECT_EQ(at(w, "?CONDITIONALSHEET", PROP::Selected), 2);
    drive::chooseRow(w, "?CONDITIONSETLIST", rowOf(w, "?CONDITIONSETLIST", 1, "Wide"));
    EXPECT_EQ(at(w, "?CONDITIONTAB", PROP::Visible), 1);
    EXPECT_EQ(at(w, "?UNCONDITIONALTAB", PROP::Visible), 0);

    drive::click(w, "?INSERTCONDITIONBUTTON");
    // A new condition starts on the control the wizard was opened on.
    EXPECT_EQ(drive::screenText(w, "?CONDITIONCONTROL"), "?CLOSEBUTTON");
    drive::typeOver(w, "?CONDITIONPROPERTY", "Text");
    drive::chooseFromDropList(w, "?CONDITIONOPERATOR", "CONTAINS");
    drive::typeOver(w, "?CONDITIONVALUE", "Close");
    drive::click(w, "?SAVECONDITIONBUTTON");
    drive::click(w, "?TESTCONDITIONBUTTON");
    // The test's message is compared whole, its parts joined by "|".
    EXPECT_EQ(drive::messageText(), "Condition:INSTRING('CLOSE','&CLOSE',1,1)|Condition is TRUE|Error:No error occurred");
    drive::answerMessage("OK");

    drive::click(w, "?CONTINUEBUTTON");
    Window& properties = step(4);
    chooseProperty(properties, PROP::FontColor);
    drive::click(properties, "?PROPERTYENABLED");
    drive::typeOver(properties, "?COLORPROPERTYENTRY", kRed);
    drive::leave(properties, "?COLORPROPERTYENTRY");
    drive::click(properties, "?CLOSEBUTTON");
    ASSERT_TRUE(ended());
    EXPECT_EQ(clip(stored(wide->id, PROP::FontColor)->VALUE.view()), kRed);

    // The condition is evaluated at each restyle against the button's current text, so the same
    // stored set gives the colour with "&Close" and not with "Dicht".
    const Long button = connection_->equate("?CloseButton");
    connection_->setProperty(button, PROP::Text, "Dicht");
    restyleThroughTheConfiguration();
    EXPECT_NE(closeButton(PROP::FontColor), kRed) << "the condition does not hold";
    connection_->setProperty(button, PROP::Text, "&Close");
    restyleThroughTheConfiguration();
    EXPECT_EQ(closeButton(PROP::FontColor), kRed) << "the condition holds";
}

TEST_F(RestyleWizardTest, ANewSetLeftUnnamedWithEscStoresNothingInStepFour) {
    openWizard();
    drive::click(step(1), "?LOCALLYBUTTON");
    drive::click(step(2), "?NEWCONDITIONBUTTON");
    Window& w = step(3);
    // The count is taken before naming, so Esc must leave the number of the group's sets
    // unchanged.
    const std::size_t before = setsOf(kButtons).size();
    nameTheNewSet(w, "Wide", KEY::Esc);
    EXPECT_EQ(setsOf(kButtons).size(), before);
    drive::click(w, "?CONTINUEBUTTON");
    Window& properties = step(4);
    chooseProperty(properties, PROP::Text);
    drive::click(properties, "?PROPERTYENABLED");
    drive::typeOver(properties, "?TEXTPROPERTYENTRY", "Nowhere");
    drive::leave(properties, "?TEXTPROPERTYENTRY");
    // With no set named, the value typed in step 4 must not be stored under set id 0.
    EXPECT_FALSE(storesAnything(0)) << "no window reads set 0";
    EXPECT_EQ(at(properties, "?PROPERTYSHEET", PROP::Disable), 0) << "the page may still be used";
    drive::click(properties, "?CLOSEBUTTON");
    EXPECT_TRUE(ended());
}

TEST_F(RestyleWizardTest, AScopeChangedInStepTwoKeepsTheSetNamedInStepThreeInItsList) {
    openWizard();
    drive::click(step(1), "?GLOBALLYBUTTON");
    Window& second = step(2);
    // The second radio choice switches to the local scope, and the switch for global properties
    // follows it back to 0.
    drive::click(second, "?SELF:CONFIGURECONTROLMODE:RADIO2");
    EXPECT_EQ(StyleManager.CONFIGURECONTROLMODE, 1);
    EXPECT_EQ(StyleManager.CHANGEGLOBALPROPERTIES, 0) << "the switch follows the scope";
    drive::click(second, "?NEWCONDITIONBUTTON");
    Window& w = step(3);
    nameTheNewSet(w, "Wide");
    const std::optional<SetRow> wide = setNamed(kButtons, "Wide");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->procedure, kProcedure);
    drive::settle();
    // The shown rows are taken after settle, so the list already holds the set just named.
    const std::vector<std::string> rows = shown(w, "?CONDITIONSETLIST");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Wide"), rows.end()) << "the list is the procedure's";
    const Long chosen = at(w, "?CONDITIONSETLIST", PROP::Selected);
    ASSERT_GE(chosen, 1);
    EXPECT_EQ(rows[static_cast<std::size_t>(chosen - 1)], "Wide");
    drive::click(w, "?CLOSEBUTTON");
    EXPECT_TRUE(ended());
}

TEST_F(RestyleWizardTest, StepFourEnablesThePagesBothWaysMarksWhatItSwitchedOnWhenOpenedAgainAndShowsNoPageForFading) {
    const std::string fadeValue = "1 50 0";
    // storeSetting returns the id of the set it stored into. The three settings share the buttons'
    // unconditional set: fading and text switched on, font colour switched off.
    const Long unconditional = storeSetting(StyleManager, {.group = kButtons, .controlType = CREATE::button,
                                                           .property = kFadeProperty, .value = fadeValue});
    storeSetting(StyleManager, {.group = kButtons, .controlType = CREATE::button, .property = PROP::Text,
                                .value = "Dicht"});
    storeSetting(StyleManager, {.group = kButtons, .controlType = CREATE::button, .property = PROP::FontColor,
                                .value = kRed, .enabled = 0});
    const auto toStepFour = [this] {
        drive::click(step(1), "?GLOBALLYBUTTON");
        drive::click(step(2), "?UNCONDITIONALBUTTON");
        return &step(4);
    };
    openWizard();
    Window& w = *toStepFour();
    const std::string fontColor = descriptionOf(PROP::FontColor);
    // Column 1 of the font colour row starts empty because that property is switched off.
    EXPECT_EQ(shown(w, "?ACTIVEPROPERTYLIST")[rowOf(w, "?ACTIVEPROPERTYLIST", 2, fontColor) - 1], "|" + fontColor);
    chooseProperty(w, PROP::FontColor);
    EXPECT_EQ(at(w, "?PROPERTYSHEET", PROP::Disable), 1) << "switched off";
    chooseProperty(w, PROP::Text);
    EXPECT_EQ(at(w, "?PROPERTYSHEET", PROP::Disable), 0) << "switched on, after one switched off";
    EXPECT_EQ(drive::screenText(w, "?TEXTPROPERTYENTRY"), "Dicht");
    chooseProperty(w, PROP::FontColor);
    drive::click(w, "?PROPERTYENABLED");
    // Ticking the box enables the page and stores ENABLED = 1 at once, yet the row's mark stays
    // empty until step 4 opens again.
    EXPECT_EQ(at(w, "?PROPERTYSHEET", PROP::Disable), 0) << "\" Change Property\" ticked";
    EXPECT_EQ(stored(unconditional, PROP::FontColor)->ENABLED, 1);
    EXPECT_EQ(shown(w, "?ACTIVEPROPERTYLIST")[rowOf(w, "?ACTIVEPROPERTYLIST", 2, fontColor) - 1], "|" + fontColor)
        << "marked only when the step opens again";

    // Fading has no page; the undo clicked while it is chosen must leave its stored value and its
    // switch as they were.
    chooseProperty(w, kFadeProperty);
    EXPECT_EQ(at(w, "?PROPERTYSHEET", PROP::Visible), 0) << "fading has no page here";
    drive::click(w, "?UNDOPROPERTYCHANGEBUTTON");
    EXPECT_EQ(clip(stored(unconditional, kFadeProperty)->VALUE.view()), fadeValue);
    EXPECT_EQ(stored(unconditional, kFadeProperty)->ENABLED, 1);
    chooseProperty(w, PROP::Text);
    EXPECT_EQ(at(w, "?PROPERTYSHEET", PROP::Visible), 1);

    drive::click(w, "?CONTINUEBUTTON");
    // Continue leads back to step 1, and the same path reaches step 4 again, where the font colour
    // switched on earlier now carries "=>".
    Window& again = *toStepFour();
    EXPECT_EQ(shown(again, "?ACTIVEPROPERTYLIST")[rowOf(again, "?ACTIVEPROPERTYLIST", 2, fontColor) - 1],
              "=>|" + fontColor);
    drive::click(again, "?CLOSEBUTTON");
    EXPECT_TRUE(ended());
}
