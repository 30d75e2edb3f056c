// The restyle editor, opened in the running program from the configuration
// over the connection window as a user opens it; what it stores is read
// through the style manager's own files while the configuration is up.
#include "RestyleEditorFixture.h"

#include "platform/fiber/Scheduler.h"

#include <QApplication>

using namespace editortest;

TEST_F(ConfigureRestyleTest, TheTreeHoldsTheOfferedTypesWithTheirControlsInReverseOrderAndTheirMarkers) {
    Window& w = openEditor();
    EXPECT_EQ(shown(w, "?CONTROLLIST"),
              (std::vector<std::string>{"=>|||BUTTON", "|||&Close (CLOSEBUTTON)", "|=>||ENTRY"}))
        << "types offering nothing are pruned; the first type row is open";
    // rowOf looks ENTRY up by its text rather than by a fixed row number, so the test holds
    // wherever the tree places that type.
    drive::expandRow(w, "?CONTROLLIST", rowOf(w, "?CONTROLLIST", 4, "ENTRY"));
    const std::vector<std::string> rows = shown(w, "?CONTROLLIST");
    // Expanding ENTRY adds its two fields to the three rows shown before: 3 + 2 = 5.
    ASSERT_EQ(rows.size(), 5u);
    // Password is expected above Username, which is the reverse of the order the test name
    // attributes to the window's controls.
    EXPECT_EQ(rows[3], "|||Password (PASSWORD)") << "the later field first";
    EXPECT_EQ(rows[4], "|||Username (USERNAME)");

    // Collapsing row 1, BUTTON, hides its single child &Close, so the five rows drop to four.
    drive::collapseRow(w, "?CONTROLLIST", 1);
    EXPECT_EQ(shown(w, "?CONTROLLIST").size(), 4u);
    // BUTTON is chosen first so that choosing ENTRY next can show that the earlier choice is
    // collapsed again.
    drive::chooseRow(w, "?CONTROLLIST", rowOf(w, "?CONTROLLIST", 4, "BUTTON"));
    drive::chooseRow(w, "?CONTROLLIST", rowOf(w, "?CONTROLLIST", 4, "ENTRY"));
    EXPECT_EQ(shown(w, "?CONTROLLIST"),
              (std::vector<std::string>{"=>|||BUTTON", "|=>||ENTRY", "|||Password (PASSWORD)",
                                        "|||Username (USERNAME)"}))
        << "choosing another type row collapses the one chosen before";
    // Row 1, column 1 is the BUTTON row; its tip reports that a global property is present for the
    // type.
    EXPECT_EQ(drive::tipOverCell(w, "?CONTROLLIST", 1, 1), "Global property present");
}

TEST_F(ConfigureRestyleTest, ANewSetIsNamedInPlaceAndStoredForTheChosenRowsScope) {
    // Each case pairs a tree row and a value of the style manager's CHANGEGLOBALPROPERTIES flag
    // with the procedure and group that the new set must be stored under.
    const struct {
        const char* row;
        Byte changeGlobal;
        std::string procedure, group;
    } cases[] = {
        {"BUTTON", 1, "~Global settings", restyle::controlTypeGroup(CREATE::button)},
        {"BUTTON", 0, kProcedure, restyle::controlTypeGroup(CREATE::button)},
        {"&Close (CLOSEBUTTON)", 1, kProcedure, restyle::controlGroup("?CLOSEBUTTON")},
    };
    for (const auto& c : cases) {
        // The flag is set before the editor opens, so each case's editor starts with that case's
        // flag already in place.
        StyleManager.CHANGEGLOBALPROPERTIES = c.changeGlobal;
        Window& w = openEditor();
        drive::chooseRow(w, "?CONTROLLIST", rowOf(w, "?CONTROLLIST", 4, c.row));
        // The flag is part of the name ("Blue 1", "Blue 0"), so cases that share a group do not
        // find each other's set.
        const std::string name = "Blue " + std::to_string(c.changeGlobal);
        // Naming is ended with Esc first, which must store nothing; the second call ends naming
        // normally and must store the set.
        nameNewSet(w, name, KEY::Esc);
        EXPECT_FALSE(setNamed(c.group, name)) << c.row << ": Esc stores nothing";
        nameNewSet(w, name);
        const std::optional<SetRow> set = setNamed(c.group, name);
        ASSERT_TRUE(set) << c.row;
        // The id is copied from the found row because the test cannot predict it; every other
        // field must match exactly.
        EXPECT_EQ(*set, (SetRow{user(), profile(), c.procedure, c.group, name, set->id})) << c.row;
        EXPECT_EQ(chosenSet(w), name) << c.row << ": the set named stays chosen";
        // The editor, the fixture's configuration window and its connection window are all closed,
        // so the next case's openEditor starts from a freshly opened chain of windows.
        drive::click(w, "?OKBUTTON");
        drive::click(*configuration_, "?CLOSEBUTTON");
        drive::closeBySystemMenu(*connection_);
    }
}

TEST_F(ConfigureRestyleTest, ChangeRenamesASetButNeitherChangeNorDeleteTouchesUnconditional) {
    Window& w = openEditor();
    const std::string group = restyle::controlTypeGroup(CREATE::button);
    // A set named Blue is created first so there is a set other than -Unconditional- to rename and
    // delete.
    nameNewSet(w, "Blue");
    drive::click(w, "?CHANGECONDITIONSETBUTTON");
    drive::typeOver(w, "?CONDITIONSETNAMEEDITOR", "Green");
    drive::pressKey(w, KEY::Enter);
    EXPECT_FALSE(setNamed(group, "Blue"));
    ASSERT_TRUE(setNamed(group, "Green"));
    EXPECT_EQ(chosenSet(w), "Green");

    // The id is kept so the test can later show that the same row survives, not a recreated one.
    const Long unconditional = setNamed(group, "-Unconditional-")->id;
    // Row 1 of the set list is -Unconditional-; Change and Delete are both clicked on it, and
    // neither may rename or remove it.
    drive::chooseRow(w, "?CONDITIONSETLIST", 1);
    drive::click(w, "?CHANGECONDITIONSETBUTTON");
    drive::click(w, "?DELETECONDITIONSETBUTTON");
    ASSERT_TRUE(setNamed(group, "-Unconditional-"));
    EXPECT_EQ(setNamed(group, "-Unconditional-")->id, unconditional);
    // The Text setting stored for -Unconditional- must also survive the Delete click.
    EXPECT_TRUE(stored(unconditional, PROP::Text)) << "its settings stay";

    const Long green = setNamed(group, "Green")->id;
    // Row 2 is Green. Switching its property on stores a Text setting, so the deletion can be
    // shown to take that setting with it.
    drive::chooseRow(w, "?CONDITIONSETLIST", 2);
    drive::click(w, "?PROPERTYENABLED");
    ASSERT_TRUE(stored(green, PROP::Text));
    drive::click(w, "?DELETECONDITIONSETBUTTON");
    EXPECT_FALSE(setNamed(group, "Green"));
    EXPECT_FALSE(storesAnything(green)) << "its values go with it";
}

TEST_F(ConfigureRestyleTest, TheSwitchAndTheTextAreStoredForTheChosenSetAndNothingUnderANewOneOrZero) {
    Window& w = openEditor();
    const std::string group = restyle::controlTypeGroup(CREATE::button);
    const Long unconditional = setNamed(group, "-Unconditional-")->id;
    // On opening, the button type's -Unconditional- set shows a single TEXT row with the loaded
    // value "Dicht".
    ASSERT_EQ(shown(w, "?ACTIVEPROPERTYLIST"), (std::vector<std::string>{"=>|TEXT"}));
    EXPECT_EQ(drive::screenText(w, "?TEXTPROPERTYENTRY"), "Dicht");

    // The first click switches the property off and stores ENABLED 0 at once; the second click
    // switches it back on.
    drive::click(w, "?PROPERTYENABLED");
    EXPECT_EQ(stored(unconditional, PROP::Text)->ENABLED, 0);
    drive::click(w, "?PROPERTYENABLED");
    drive::typeOver(w, "?TEXTPROPERTYENTRY", "Sluiten");
    // Leaving the entry is what stores the typed text, together with the switch that is now on
    // again.
    drive::leave(w, "?TEXTPROPERTYENTRY");
    EXPECT_EQ(stored(unconditional, PROP::Text)->ENABLED, 1);
    EXPECT_EQ(clip(stored(unconditional, PROP::Text)->VALUE.view()), "Sluiten");

    drive::typeOver(w, "?TEXTPROPERTYENTRY", "Weg");
    drive::leave(w, "?TEXTPROPERTYENTRY");
    // Undo goes back to the value as the editor loaded it ("Dicht"), not to "Sluiten", the value
    // stored just before "Weg".
    drive::click(w, "?UNDOPROPERTYCHANGEBUTTON");
    EXPECT_EQ(clip(stored(unconditional, PROP::Text)->VALUE.view()), "Dicht") << "back as it was loaded";

    // A new set carries no settings over from -Unconditional-. Its TEXT row loses the "=>" marker
    // that the loaded set showed.
    nameNewSet(w, "Blue");
    const Long blue = setNamed(group, "Blue")->id;
    EXPECT_FALSE(storesAnything(blue)) << "the other set's setting is not carried over";
    // Set id 0 is also checked, so a setting written before the new set's id is known cannot pass
    // unnoticed.
    EXPECT_FALSE(storesAnything(0));
    EXPECT_EQ(chosenSet(w), "Blue");
    EXPECT_EQ(shown(w, "?ACTIVEPROPERTYLIST"), (std::vector<std::string>{"|TEXT"}));

    drive::chooseTab(w, "?CLARIONPROPERTYTAB");
    // On the Clarion tab the enable click and the value switch together store CLARIONVALUE 1 for
    // the new set's Text row.
    drive::click(w, "?CLARIONVALUEPROPERTYENABLED");
    drive::click(w, "?PROPERTYCLARIONVALUE");
    EXPECT_EQ(stored(blue, PROP::Text)->CLARIONVALUE, 1);
}

TEST_F(ConfigureRestyleTest, ASettingAnotherWindowLooksUpMeanwhileIsNeverStoredForTheEditedProperty) {
    Window& w = openEditor();
    const Long unconditional = setNamed(restyle::controlTypeGroup(CREATE::button), "-Unconditional-")->id;
    // Two clicks leave the property switched on, as it was loaded, before the text is typed.
    drive::click(w, "?PROPERTYENABLED");
    drive::click(w, "?PROPERTYENABLED");
    drive::typeOver(w, "?TEXTPROPERTYENTRY", "Sluiten");
    // What any restyle object's look-up leaves in the style manager's group,
    // a window of another thread resized meanwhile, say.
    StyleManager.CONTROLPROPERTYGROUP.ENABLED = 1;
    // These values are written between typing and leaving, so the stored record must come from the
    // editor's own fields: ENABLED 1, "Sluiten" and CLARIONVALUE 0.
    StyleManager.CONTROLPROPERTYGROUP.VALUE = "another window's";
    StyleManager.CONTROLPROPERTYGROUP.CLARIONVALUE = 1;
    drive::leave(w, "?TEXTPROPERTYENTRY");
    const std::optional<PROPERTYSETTINGRecord> setting = stored(unconditional, PROP::Text);
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->ENABLED, 1);
    EXPECT_EQ(clip(setting->VALUE.view()), "Sluiten");
    EXPECT_EQ(setting->CLARIONVALUE, 0);
}

// Opened on one control picked on screen: no tree and no type switches, the
// set list where the tree was and the property list where the sets were.
TEST_F(ConfigureRestyleTest, OnAControlPickedOnScreenTheListsTakeTheTreesPlace) {
    // F2 opens the connection window and the configure key opens the configuration from it, the
    // same way a user reaches the editor.
    Window& connection = openWindow(KEY::F2, kConnectionTitle);
    drive::pressKey(connection, kConfigureKey);
    Window* configuration = drive::waitForWindow("Zelora maatwerk");
    ASSERT_TRUE(configuration);
    // This button starts picking a control on screen; the mouse move and click that follow pick
    // ?Username.
    drive::click(*configuration, "?CONFIGURERESTYLEDIRECLTYONWINDOWBUTTON");
    // The predicate is never true, so each pause just pumps events for 250 ms and lets the picking
    // mode and the pointer catch up.
    const auto pause = [] { Scheduler::instance().pumpUntil([] { return false; }, std::chrono::milliseconds(250)); };
    pause();
    drive::moveMouse(connection, "?Username", 3, 3);
    pause();
    drive::clickPointer();
    // The click on the picked control must bring up a popup within two seconds; the first item it
    // offers opens the editor.
    ASSERT_TRUE(Scheduler::instance().pumpUntil([] { return QApplication::activePopupWidget() != nullptr; },
                                                std::chrono::seconds(2)));
    const std::vector<std::string> offered = drive::popupItems();
    ASSERT_FALSE(offered.empty());
    drive::choosePopup({offered.front()});
    Window* editor = drive::waitForWindow("ZelRestyle");
    ASSERT_TRUE(editor);
    Window& w = *editor;
    // at reads a numeric property of a control found by its label on the editor window.
    const auto at = [&w](const char* label, Long prop) { return w.numberProperty(w.equate(label), prop); };
    for (const char* hidden : {"?SHOWALLCONTROLTYPES", "?SHOWMODIFIEDCONTROLTYPESONLY", "?CONTROLLIST"})
        EXPECT_EQ(at(hidden, PROP::Visible), 0) << hidden;
    EXPECT_EQ(at("?CONDITIONSETLIST", PROP::Xpos), at("?CONTROLLIST", PROP::Xpos));
    EXPECT_EQ(at("?CONDITIONSETLIST", PROP::Ypos), at("?CONTROLLIST", PROP::Ypos));
    EXPECT_EQ(at("?CONDITIONSETLIST", PROP::Width), at("?CONTROLLIST", PROP::Width));
    // The set list takes the tree's place and size, but its height is 20 less than the tree's.
    EXPECT_EQ(at("?CONDITIONSETLIST", PROP::Height), at("?CONTROLLIST", PROP::Height) - 20);
    EXPECT_EQ(at("?ACTIVEPROPERTYLIST", PROP::Height), 191);
    // The three set buttons are expected in a row at y 290, at x 5, 55 and 107.
    const std::pair<const char*, Long> buttons[] = {
        {"?INSERTCONDITIONSETBUTTON", 5}, {"?CHANGECONDITIONSETBUTTON", 55}, {"?DELETECONDITIONSETBUTTON", 107}};
    for (const auto& [button, x] : buttons) {
        EXPECT_EQ(at(button, PROP::Xpos), x) << button;
        EXPECT_EQ(at(button, PROP::Ypos), 290) << button;
    }
    EXPECT_EQ(shown(w, "?CONDITIONSETLIST").front(), "-Unconditional-");
    drive::click(w, "?OKBUTTON");
    pause();
    // After the editor closes, Esc on the connection window ends the test; the pauses let each
    // step be processed.
    drive::pressKey(connection, KEY::Esc);
    pause();
}

namespace {

// This fixture starts the program itself, so its test begins without the set-up that
// ConfigureRestyleTest provides.
class ConfigureRestyleAsANewUserTest : public ProgramFixture {};

}  // namespace

TEST_F(ConfigureRestyleAsANewUserTest, AButtonOfferedInThePropertyConfigurationGetsItsOwnTextFromTheEditor) {
    startProgram();
    // USEFADING is switched off before any window opens.
    StyleManager.USEFADING = 0;
    Window& connection = openWindow(KEY::F2, kConnectionTitle);
    drive::pressKey(connection, kConfigureKey);
    Window* configuration = drive::waitForWindow("Zelora maatwerk");
    ASSERT_TRUE(configuration);
    drive::click(*configuration, "?CONFIGUREPROPERTIESBUTTON");
    Window* properties = drive::waitForWindow("ZelRestyle");
    ASSERT_TRUE(properties);
    // In the property configuration, choosing the button type and double-clicking Text's catalogue
    // row offers Text for buttons; only then does the editor list it.
    drive::chooseRow(*properties, "?CONTROLTYPELIST", rowOfType(CREATE::button));
    drive::doubleClickRow(*properties, "?PROPERTYLIST", catalogueRowOf(PROP::Text));
    drive::click(*properties, "?CLOSEBUTTON");

    drive::click(*configuration, "?CONFIGURERESTYLEBUTTON");
    Window* editor = drive::waitForWindow("ZelRestyle");
    ASSERT_TRUE(editor);
    // Row 2 of the tree is expected to be the Close button under BUTTON, as the first test's tree
    // shows.
    drive::chooseRow(*editor, "?CONTROLLIST", 2);
    // Switching the property on fills the entry with the control's present text, "&Close", before
    // anything is typed.
    drive::click(*editor, "?PROPERTYENABLED");
    EXPECT_EQ(drive::screenText(*editor, "?TEXTPROPERTYENTRY"), "&Close") << "the control's present text";
    drive::typeOver(*editor, "?TEXTPROPERTYENTRY", "&Sluiten");
    drive::leave(*editor, "?TEXTPROPERTYENTRY");
    drive::click(*editor, "?OKBUTTON");
    drive::click(*configuration, "?CLOSEBUTTON");
    // Once the editor and the configuration are closed and events settle, the connection window's
    // Close button must show the stored text.
    drive::settle();
    EXPECT_EQ(drive::property(connection, "?CloseButton", PROP::Text), "&Sluiten");
}
