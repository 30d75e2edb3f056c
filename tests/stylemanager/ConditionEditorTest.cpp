// The condition page of the restyle editor, opened in the running program
// over the connection window as a user opens it. What it stores is read back
// from the condition file; what the engine makes of it is seen on the
// connection window once the configuration has closed.
#include "RestyleEditorFixture.h"
#include "programsupport/StoredSettings.h"

#include "app/main/Globals.h"
#include "platform/files/KeyedFile.h"
#include "platform/message/Message.h"
#include "platform/system/Errors.h"
#include "platform/ui/Beep.h"
#include "platform/ui/WindowView.h"
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ZelStylemanagerClass.h"

#include <QTableView>
#include <limits>

using namespace platform;

namespace {

using editortest::kProcedure;
// The close button's row in the control tree, matched by chooseSet against the tree's fourth
// column; tests use it when a set belongs to that one control rather than to the button type.
constexpr const char* kCloseRow = "&Close (CLOSEBUTTON)";
// The AND/OR box's text, compared whole, bar included, whenever a new or changed condition must be
// joined to the one before it.
constexpr const char* kQuestion =
    "How do want to combine this new condition with the previous?|With an AND condition or an OR condition?";
// Stored as the "Red" setting's value and later compared, as text, with the close button's
// FontColor property in closeAndSeeRed.
constexpr const char* kRed = "255";

// A condition row of the file: its number and operator (the rest where it matters).
struct Row {
    Long id = 0;
    std::string op;
    // The defaulted == lets EXPECT_EQ compare whole vectors of rows; the printers below show them
    // when a comparison fails.
    bool operator==(const Row&) const = default;
};

// A whole condition row as fileRows reads it, text fields passed through clip; the brace lists in
// the tests follow this field order, e.g. {1, "?CLOSEBUTTON", PROP::Text, "=", "kept", 0}.
struct FileRow {
    Long id = 0;
    std::string control;
    Long property = 0;
    std::string op, value;
    // Read from the manual-value field: 1 once ?CONDITIONQUEUE:MANUALVALUE is clicked, and the
    // trailing 1 of a stored condition whose value the engine uses unquoted.
    Long manual = 0;
    bool operator==(const FileRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.id << " " << row.op; }
// Control and value are bracketed so an empty or space-padded text stays visible in a failure
// message.
std::ostream& operator<<(std::ostream& out, const FileRow& row) {
    return out << row.id << " [" << row.control << "] " << row.property << " " << row.op << " [" << row.value << "] "
               << row.manual;
}

// Each test starts the program, stores a button setup for kProcedure, then drives the editor
// through the drive helpers and checks what was stored by walking StyleManager's condition file.
class ConditionEditorTest : public editortest::EditorOpening {
protected:
    void SetUp() override {
        EditorOpening::SetUp();
        startProgram();
        StyleManager.USEFADING = 0;  // no window waits for its fade
        // Off by default; only the "~Global settings" test switches it on before storing a setting
        // that has no procedure.
        StyleManager.CHANGEGLOBALPROPERTIES = 0;
        // Buttons offer their text, and "Red" paints their font red in this procedure.
        storeSetting(StyleManager, {.procedure = kProcedure, .group = restyle::controlTypeGroup(CREATE::button),
                                    .controlType = CREATE::button, .property = PROP::Text, .value = "x",
                                    .enabled = 0});
        // The number storeSetting returns for the "Red" set is the set id that fileRows, rowsOf
        // and removeConditions look up in the condition file.
        redSet_ = storeSetting(StyleManager, {.procedure = kProcedure,
                                              .group = restyle::controlTypeGroup(CREATE::button),
                                              .controlType = CREATE::button, .property = PROP::FontColor,
                                              .value = kRed, .set = "Red"});
    }

    // The editor and the configuration closed: whether the engine painted
    // the close button red. The connection window goes too.
    bool closeAndSeeRed(Window& editor) {
        // OK saves and closes the editor, then the configuration window is closed as well.
        drive::click(editor, "?OKBUTTON");
        drive::click(*configuration_, "?CLOSEBUTTON");
        // Lets pending events run so the restyle has reached the close button before its colour is
        // read.
        drive::settle();
        // Any colour other than kRed, or none at all, counts as not red.
        const bool red = drive::property(*connection_, "?CloseButton", PROP::FontColor) == kRed;
        // The colour is read first, because the connection window is gone after this.
        drive::closeBySystemMenu(*connection_);
        return red;
    }

    // qobject_cast gives nullptr when the labelled control is not a QTableView, so a wrong label
    // throws with the label's name instead of dereferencing null.
    static QTableView& listOf(Window& w, std::string_view label) {
        auto* list = qobject_cast<QTableView*>(w.view()->widget(w.equate(label)));
        if (!list) throw std::runtime_error(std::string(label) + " is no list");
        return *list;
    }
    // Column 0 text of each row not hidden, in model order, so its size is the number of rows the
    // user sees.
    static std::vector<std::string> shown(Window& w, std::string_view label) {
        QTableView& list = listOf(w, label);
        std::vector<std::string> rows;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            if (!list.isRowHidden(row)) rows.push_back(list.model()->index(row, 0).data().toString().toStdString());
        return rows;
    }
    // column counts from 1 and the returned row is 1-based, as drive::chooseRow takes it: text
    // found in model column 3 at model row 2 for column 4 gives 3. Hidden rows are searched too;
    // no match throws.
    static int rowOf(Window& w, std::string_view label, int column, std::string_view text) {
        QTableView& list = listOf(w, label);
        for (int row = 0; row < list.model()->rowCount(); ++row)
            if (list.model()->index(row, column - 1).data().toString().toStdString() == text) return row + 1;
        throw std::runtime_error(std::string(label) + " shows no " + std::string(text));
    }
    // Tests compare PROP::Selected with 1-based positions and Visible or Disable with 0 or 1.
    static Long at(Window& w, std::string_view label, Long prop) { return w.numberProperty(w.equate(label), prop); }

    // The tree row and the set chosen, the "Conditie" tab up.
    static void chooseSet(Window& w, const char* treeRow, const std::string& set) {
        // Both choices go through rowOf, so a missing tree row or set name fails the test by
        // throwing.
        drive::chooseRow(w, "?CONTROLLIST", rowOf(w, "?CONTROLLIST", 4, treeRow));
        drive::chooseRow(w, "?CONDITIONSETLIST", rowOf(w, "?CONDITIONSETLIST", 1, set));
        drive::chooseTab(w, "?CONDITIONTAB");
    }
    // "&New" (or "&Change"), the property, operator and value, then "&Save".
    static void enter(Window& w, const std::string& property, const std::string& op, const std::string& value) {
        // ?CONDITIONCONTROL is left as the editor filled it; only property, operator and value are
        // typed.
        drive::typeOver(w, "?CONDITIONPROPERTY", property);
        drive::chooseFromDropList(w, "?CONDITIONOPERATOR", op);
        drive::typeOver(w, "?CONDITIONVALUE", value);
        drive::click(w, "?SAVECONDITIONBUTTON");
    }
    // An empty answer means no question is expected, as for a set's first condition. ASSERT_TRUE
    // in this void helper returns only from the helper, so the caller's later steps still run.
    static void addCondition(Window& w, const std::string& value, const std::string& answer = {}) {
        drive::click(w, "?INSERTCONDITIONBUTTON");
        enter(w, "TEXT", "=", value);
        if (!answer.empty()) {
            ASSERT_TRUE(drive::answerMessage(answer)) << "the AND/OR question";
        }
    }
    // "&Test condition": the message's text, the box answered.
    static std::string test(Window& w) {
        // The message text is taken before the OK answer closes the box.
        drive::click(w, "?TESTCONDITIONBUTTON");
        const std::string said = drive::messageText();
        drive::answerMessage("OK");
        return said;
    }

    // The set's rows along the primary key, from its first on.
    static void walk(Long setId) {
        ZelStylemanagerClass& m = StyleManager;
        // The lowest Long as the id part of the key puts the position before the set's first row,
        // so next() yields that set's rows in id order.
        m.CONDITIONFILECONDITIONALSETIDFIELD.setNumber(setId);
        m.CONDITIONFILECONDITIONALIDFIELD.setNumber(std::numeric_limits<Long>::min());
        m.CONDITIONFILE->set(*m.CONDITIONFILEPRIMARYKEY, *m.CONDITIONFILEPRIMARYKEY);
    }
    // next() walks on past the set into later ones, so the set id is checked after each read and
    // the loop stops at the first row of another set or at file end.
    static std::vector<FileRow> fileRows(Long setId) {
        ZelStylemanagerClass& m = StyleManager;
        std::vector<FileRow> rows;
        walk(setId);
        while (m.CONDITIONFILE->next() && m.CONDITIONFILECONDITIONALSETIDFIELD.number() == setId)
            rows.push_back({static_cast<Long>(m.CONDITIONFILECONDITIONALIDFIELD.number()),
                            clip(m.CONDITIONFILECONTROLFIELD.text()),
                            static_cast<Long>(m.CONDITIONFILEPROPERTYEQUATEFIELD.number()),
                            clip(m.CONDITIONFILEOPERATORFIELD.text()), clip(m.CONDITIONFILEVALUEFIELD.text()),
                            static_cast<Long>(m.CONDITIONFILEMANUALVALUEFIELD.number())});
        return rows;
    }
    // Only id and operator, which is enough for the numbering cases.
    static std::vector<Row> rowsOf(Long setId) {
        std::vector<Row> rows;
        for (const FileRow& row : fileRows(setId)) rows.push_back({row.id, row.op});
        return rows;
    }
    // After each remove it positions again with walk instead of calling next, so every pass reads
    // the set's lowest remaining row; it ends when next finds none of the set left.
    static void removeConditions(Long setId) {
        ZelStylemanagerClass& m = StyleManager;
        for (walk(setId);
             m.CONDITIONFILE->next() && m.CONDITIONFILECONDITIONALSETIDFIELD.number() == setId;
             walk(setId))
            m.CONDITIONFILE->remove();
    }

    Long redSet_ = 0;
};

// The rows each sequence leaves, and the set applied exactly when its test holds.
TEST_F(ConditionEditorTest, NewRowsAreNumberedAfterTheHighestSoDeletesLeaveNoCollisions) {
    // True adds a condition the close button's text meets ("&Close"), False one it misses
    // ("Nope"); the suffix is the answer to the AND/OR box. The Delete steps delete the list's
    // first or third row.
    enum Step { True, False, TrueAnd, FalseAnd, TrueOr, FalseOr, FalseCancel, DeleteRow1, DeleteRow3 };
    // In the fourth case 1 =, 2 AND, 3 =, 4 OR, 5 = are made; deleting list row 3 takes 3 and the
    // AND at 2, and the new OR pair gets 6 and 7, past the highest. The fifth: deleting row 1
    // takes 1 and 2, and the new AND pair gets 4 and 5. holds: whether the set's conditions are
    // true for the close button.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<Row> rows;
        bool holds;
    } cases[] = {
        {"a first condition", {True}, {{1, "="}}, true},
        {"a second with AND", {True, FalseAnd}, {{1, "="}, {2, "AND"}, {3, "="}}, false},
        {"Cancel at the question", {True, FalseCancel}, {{1, "="}}, true},
        {"the middle of five deleted, then one added with OR",
         {True, FalseAnd, TrueOr, DeleteRow3, FalseOr},
         {{1, "="}, {4, "OR"}, {5, "="}, {6, "OR"}, {7, "="}},
         true},
        {"the first of three deleted, then one added",
         {True, FalseAnd, DeleteRow1, TrueAnd},
         {{3, "="}, {4, "AND"}, {5, "="}},
         false},
    };
    for (const auto& c : cases) {
        // The set's rows stay in the file from one case to the next, so each case clears them
        // first.
        removeConditions(redSet_);
        // closeAndSeeRed at the end of the previous pass closed the editor, so each case opens it
        // again.
        Window& w = openEditor();
        chooseSet(w, "BUTTON", "Red");
        for (const Step step : c.steps) {
            switch (step) {
                case True: addCondition(w, "&Close"); break;
                case False: addCondition(w, "Nope"); break;
                case TrueAnd: addCondition(w, "&Close", "&AND"); break;
                case FalseAnd: addCondition(w, "Nope", "&AND"); break;
                case TrueOr: addCondition(w, "&Close", "&OR"); break;
                case FalseOr: addCondition(w, "Nope", "&OR"); break;
                case FalseCancel: addCondition(w, "Nope", "&Cancel"); break;
                case DeleteRow1:
                case DeleteRow3:
                    // Row numbers are 1-based, as chooseRow takes them.
                    drive::chooseRow(w, "?CONDITIONLIST", step == DeleteRow1 ? 1 : 3);
                    drive::click(w, "?DELETECONDITIONBUTTON");
                    break;
            }
        }
        EXPECT_EQ(rowsOf(redSet_), c.rows) << c.name;
        // Checking the list's count against the file catches a list not read back after a save or
        // delete.
        EXPECT_EQ(shown(w, "?CONDITIONLIST").size(), c.rows.size()) << c.name << ": the list is read back";
        const std::string said = test(w);
        // The bars on both sides match the outcome part of the message only.
        EXPECT_NE(said.find(c.holds ? "|Condition is TRUE|" : "|Condition is FALSE|"), std::string::npos)
            << c.name << ": " << said;
        EXPECT_EQ(closeAndSeeRed(w), c.holds) << c.name;
    }
}

// Cancel reloads the list from the file, so the unsaved condition and the question row both vanish
// and the file keeps row 1 alone.
TEST_F(ConditionEditorTest, WhileTheQuestionIsUpTheNewConditionShowsFirstAndTheQuestionsRowLastAndChosen) {
    Window& w = openEditor();
    chooseSet(w, "BUTTON", "Red");
    addCondition(w, "&Close");
    EXPECT_EQ(shown(w, "?CONDITIONLIST"), (std::vector<std::string>{"?CLOSEBUTTON{Prop:TEXT} = &Close"}));
    drive::click(w, "?INSERTCONDITIONBUTTON");
    enter(w, "TEXT", "CONTAINS", "los");
    EXPECT_EQ(drive::messageText(), kQuestion);
    Window* question = drive::window("Combine with AND/OR Condition");
    ASSERT_TRUE(question) << "the caption";
    bool exclamation = false;
    // One image control whose text is ICON_EXCLAMATION anywhere in the question window is enough.
    for (const Long control : question->controlNumbers())
        exclamation |= question->property(control, PROP::Type) == std::to_string(CREATE::image) &&
                       question->property(control, PROP::Text) == ICON_EXCLAMATION;
    EXPECT_TRUE(exclamation);
    EXPECT_EQ(shown(w, "?CONDITIONLIST"),
              (std::vector<std::string>{"?CLOSEBUTTON{Prop:TEXT} CONTAINS los", "?CLOSEBUTTON{Prop:TEXT} = &Close",
                                        "Join with an AND or OR condition?"}));
    // 3 is the question row, last in the list.
    EXPECT_EQ(at(w, "?CONDITIONLIST", PROP::Selected), 3);
    ASSERT_TRUE(drive::answerMessage("&Cancel"));
    EXPECT_EQ(shown(w, "?CONDITIONLIST"), (std::vector<std::string>{"?CLOSEBUTTON{Prop:TEXT} = &Close"}))
        << "the reload drops both";
    EXPECT_EQ(rowsOf(redSet_), (std::vector<Row>{{1, "="}}));
}

// Changing a connective row brings back the AND/OR box instead of the edit page; changing a
// condition row edits it in place.
TEST_F(ConditionEditorTest, ChangingAConnectiveAsksAgainAndAConditionKeepsItsNumberAndControl) {
    Window& w = openEditor();
    chooseSet(w, "BUTTON", "Red");
    addCondition(w, "&Close");
    addCondition(w, "Nope", "&AND");
    const std::vector<FileRow> before = fileRows(redSet_);
    ASSERT_EQ(before.size(), 3u);

    drive::chooseRow(w, "?CONDITIONLIST", 2);
    drive::click(w, "?CHANGECONDITIONBUTTON");
    EXPECT_EQ(drive::messageText(), kQuestion);
    ASSERT_TRUE(drive::answerMessage("&OR"));
    std::vector<FileRow> expected = before;
    expected[1].op = "OR";
    // expected differs from before in row 2's operator only, so id, control, property and value
    // all stay.
    EXPECT_EQ(fileRows(redSet_), expected) << "only its operator";
    // Answering the box leaves the sheet on tab 1; tab 2 is the edit page, as the refusal test
    // expects.
    EXPECT_EQ(at(w, "?CONDITIONSHEET", PROP::Selected), 1) << "the list stays";

    drive::chooseRow(w, "?CONDITIONLIST", 3);
    drive::click(w, "?CHANGECONDITIONBUTTON");
    // The edit page opens with the stored control and value of row 3.
    EXPECT_EQ(drive::screenText(w, "?CONDITIONCONTROL"), before[2].control);
    EXPECT_EQ(drive::screenText(w, "?CONDITIONVALUE"), "Nope");
    drive::typeOver(w, "?CONDITIONVALUE", "Dicht");
    drive::click(w, "?CONDITIONQUEUE:MANUALVALUE");
    drive::click(w, "?SAVECONDITIONBUTTON");
    expected[2].value = "Dicht";
    // A new value and the manual box change value and manual; id, control, property and operator
    // stay as before.
    expected[2].manual = 1;
    EXPECT_EQ(fileRows(redSet_), expected);
    // Index 2 is the third list row, the one just changed.
    EXPECT_EQ(shown(w, "?CONDITIONLIST")[2], before[2].control + "{Prop:TEXT} = Dicht");
}

// Another window may have taken the row meanwhile: told by a MESSAGE, no STOP.
TEST_F(ConditionEditorTest, AConnectiveGoneFromTheFileIsToldByAMessageAndNothingIsWritten) {
    Window& w = openEditor();
    chooseSet(w, "BUTTON", "Red");
    addCondition(w, "&Close");
    addCondition(w, "Nope", "&AND");
    ZelStylemanagerClass& m = StyleManager;
    m.CONDITIONFILECONDITIONALSETIDFIELD.setNumber(redSet_);
    m.CONDITIONFILECONDITIONALIDFIELD.setNumber(2);
    // Row 2, the AND, is removed from the file while the editor still lists it; the get and the
    // remove must both succeed for this setup to hold.
    ASSERT_TRUE(m.CONDITIONFILE->get(*m.CONDITIONFILEPRIMARYKEY) && m.CONDITIONFILE->remove());

    drive::chooseRow(w, "?CONDITIONLIST", 2);
    drive::click(w, "?CHANGECONDITIONBUTTON");
    ASSERT_TRUE(drive::answerMessage("&OR"));
    EXPECT_EQ(drive::messageText(), "Condition can not be retrieved! - " + errorTextFor(kRecordNotFound));
    // No "Program stopped" window: the failed read is only reported.
    EXPECT_FALSE(drive::window("Program stopped"));
    ASSERT_TRUE(drive::answerMessage("OK"));
    // Rows 1 and 3 remain and no OR row appears, so nothing was written.
    EXPECT_EQ(rowsOf(redSet_), (std::vector<Row>{{1, "="}, {3, "="}}));
}

// Under "~Global settings" a type's conditions are any of its controls';
// a control's own stay that control's.
TEST_F(ConditionEditorTest, ATypeUnderGlobalSettingsStoresCurrentControlAndAControlRowItsOwnLabel) {
    StyleManager.CHANGEGLOBALPROPERTIES = 1;
    // global has no procedure and a type group, so it is listed under the BUTTON type; own belongs
    // to ?CLOSEBUTTON's control group in kProcedure.
    const Long global = storeSetting(StyleManager, {.group = restyle::controlTypeGroup(CREATE::button),
                                                    .controlType = CREATE::button, .property = PROP::FontColor,
                                                    .value = kRed, .set = "Everywhere"});
    const Long own = storeSetting(StyleManager, {.procedure = kProcedure, .group = restyle::controlGroup("?CLOSEBUTTON"),
                                                 .controlType = CREATE::button, .property = PROP::FontColor,
                                                 .value = kRed, .set = "Own"});
    Window& w = openEditor();
    chooseSet(w, "BUTTON", "Everywhere");
    drive::click(w, "?INSERTCONDITIONBUTTON");
    // For a type the control box is hidden, the "Current control" text shows in its place, and
    // focus starts on the property box.
    EXPECT_EQ(at(w, "?CONDITIONCONTROL", PROP::Visible), 0);
    EXPECT_EQ(at(w, "?CURRENTCONTROLSTRING", PROP::Visible), 1);
    EXPECT_EQ(drive::property(w, "?CURRENTCONTROLSTRING", PROP::Text), "Current control");
    EXPECT_EQ(w.focus(), w.equate("?CONDITIONPROPERTY"));
    enter(w, "TEXT", "=", "&Close");
    // The stored control is the text "Current Control", not a control label.
    EXPECT_EQ(fileRows(global), (std::vector<FileRow>{{1, "Current Control", PROP::Text, "=", "&Close", 0}}));
    EXPECT_EQ(test(w), "Condition:'&CLOSE'='&CLOSE'|Condition is TRUE|Error:No error occurred")
        << "the first registered button is read";

    chooseSet(w, kCloseRow, "Own");
    drive::click(w, "?INSERTCONDITIONBUTTON");
    EXPECT_EQ(at(w, "?CONDITIONCONTROL", PROP::Visible), 1);
    // A control row's box shows that control but cannot be changed.
    EXPECT_EQ(at(w, "?CONDITIONCONTROL", PROP::Disable), 1) << "a control row's conditions are its own";
    EXPECT_EQ(at(w, "?CURRENTCONTROLSTRING", PROP::Visible), 0);
    EXPECT_EQ(drive::screenText(w, "?CONDITIONCONTROL"), "?CLOSEBUTTON");
    enter(w, "TEXT", "CONTAINS", "clo");
    EXPECT_EQ(fileRows(own), (std::vector<FileRow>{{1, "?CLOSEBUTTON", PROP::Text, "CONTAINS", "clo", 0}}));
    // CONTAINS reaches the engine as an INSTRING call, the typed value first and the control's
    // text second.
    EXPECT_EQ(test(w), "Condition:INSTRING('CLO','&CLOSE',1,1)|Condition is TRUE|Error:No error occurred");
    EXPECT_TRUE(closeAndSeeRed(w));
}

TEST_F(ConditionEditorTest, TheTestShowsTheEnginesExpressionItsOutcomeAndItsError) {
    // The expected texts show strings upper-cased, an inner quote doubled, a manual value
    // (trailing 1) left unquoted, and numeric text compared without quotes, as in 120>20.
    const struct {
        const char* name;
        std::string closeText;
        std::vector<StoredCondition> conditions;
        std::string said;
    } cases[] = {
        {"an empty set", "&Close", {}, "Condition:|Condition is FALSE|Error:No error occurred"},
        {"= true", "Abc", {{PROP::Text, "=", "ABC"}}, "Condition:'ABC'='ABC'|Condition is TRUE|Error:No error occurred"},
        {"= false", "Abd", {{PROP::Text, "=", "ABC"}},
         "Condition:'ABD'='ABC'|Condition is FALSE|Error:No error occurred"},
        {"a value that is no string", "Abc", {{PROP::Text, "=", "'A' & 'BC'", 1}},
         "Condition:'ABC'='A' & 'BC'|Condition is TRUE|Error:No error occurred"},
        {"a value with a quote", "Don't save", {{PROP::Text, "=", "Don't save"}},
         "Condition:'DON''T SAVE'='DON''T SAVE'|Condition is TRUE|Error:No error occurred"},
        {"numbers compare as numbers", "120", {{PROP::Text, ">", "20"}},
         "Condition:120>20|Condition is TRUE|Error:No error occurred"},
        {"an unknown function", "Abc", {{PROP::Text, "=", "NOPE(1)", 1}},
         "Condition:'ABC'=NOPE(1)|Condition is FALSE|Error:" + errorTextFor(kUnknownFunctionLabel)},
    };
    // Every case's set is stored, under the case's name, before the editor opens, so chooseSet can
    // pick each in turn.
    for (const auto& c : cases)
        storeSetting(StyleManager, {.procedure = kProcedure, .group = restyle::controlGroup("?CLOSEBUTTON"),
                                    .controlType = CREATE::button, .property = PROP::FontColor, .value = kRed,
                                    .set = c.name, .conditions = c.conditions});
    Window& w = openEditor();
    for (const auto& c : cases) {
        // The close button's text is set on the connection window before each test, so the engine
        // reads this case's value.
        connection_->setProperty(connection_->equate("?CloseButton"), PROP::Text, c.closeText);
        chooseSet(w, kCloseRow, c.name);
        EXPECT_EQ(test(w), c.said) << c.name;
    }
}

// Each empty required box refuses the save with a message, one beep, focus on that box, the edit
// page still up and the typed value kept; filling it moves the refusal on to the next box.
TEST_F(ConditionEditorTest, AMissingEntryIsRefusedWithABeepOnItsBoxAndTheEntriesStay) {
    Window& w = openEditor();
    chooseSet(w, "BUTTON", "Red");
    drive::click(w, "?INSERTCONDITIONBUTTON");
    EXPECT_EQ(drive::screenText(w, "?CONDITIONCONTROL"), "?CLOSEBUTTON") << "the type's first registered control";
    drive::typeOver(w, "?CONDITIONCONTROL", "");
    drive::pressKey(w, KEY::Delete);
    drive::typeOver(w, "?CONDITIONVALUE", "kept");
    const struct {
        const char* box;
        const char* said;
        const char* fill;
    } refusals[] = {
        {"?CONDITIONCONTROL", "No control selected!", "?CLOSEBUTTON"},
        {"?CONDITIONPROPERTY", "No property selected!", "TEXT"},
        {"?CONDITIONOPERATOR", "No operator selected!", "="},
    };
    for (const auto& r : refusals) {
        // Beeps are counted from just before the click, so only this refusal's beep is measured.
        const std::size_t beeps = beepsSounded();
        drive::click(w, "?SAVECONDITIONBUTTON");
        EXPECT_EQ(drive::messageText(), r.said);
        ASSERT_TRUE(drive::answerMessage("&Go on"));
        EXPECT_EQ(beepsSounded(), beeps + 1) << r.said;
        EXPECT_EQ(w.focus(), w.equate(r.box)) << r.said;
        EXPECT_EQ(at(w, "?CONDITIONSHEET", PROP::Selected), 2) << r.said << ": the page stays";
        EXPECT_EQ(drive::screenText(w, "?CONDITIONVALUE"), "kept") << r.said;
        EXPECT_TRUE(fileRows(redSet_).empty()) << r.said;
        // Filled here so the next pass meets the next empty box, in the order control, property,
        // operator.
        drive::type(w, r.box, r.fill);
    }
    drive::click(w, "?SAVECONDITIONBUTTON");
    // The fourth save writes the row, keeping the value "kept" typed before the first refusal.
    EXPECT_EQ(fileRows(redSet_), (std::vector<FileRow>{{1, "?CLOSEBUTTON", PROP::Text, "=", "kept", 0}}));
}

// With no condition rows, Change and Delete show no message, the sheet stays on tab 1 and the file
// stays empty.
TEST_F(ConditionEditorTest, ChangeAndDeleteOnAnEmptyListDoNothing) {
    Window& w = openEditor();
    chooseSet(w, "BUTTON", "Red");
    for (const char* button : {"?CHANGECONDITIONBUTTON", "?DELETECONDITIONBUTTON"}) {
        drive::click(w, button);
        EXPECT_EQ(drive::messageText(), "") << button << ": no box";
        EXPECT_EQ(at(w, "?CONDITIONSHEET", PROP::Selected), 1) << button;
    }
    EXPECT_TRUE(fileRows(redSet_).empty());
}

}  // namespace
