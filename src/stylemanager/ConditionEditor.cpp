/*
 * Edits the conditions of one condition set through a sheet with a list page and an entry page,
 * keeping the manager's condition queue and its condition file in step. takeAccepted routes button
 * events to editing, storing, deleting or testing. Editing, deleting and testing each first take
 * the current target from the target callback; saving reuses the target taken when editing began.
 * A set is stored as conditions joined by connective rows, whose property number is zero and whose
 * operator is AND or OR. Every file row is keyed by the target's set id and the row's conditional
 * id, and after a save or delete the queue is reloaded and the list page shown.
 */
#include "stylemanager/ConditionEditor.h"

#include "platform/files/KeyedFile.h"
#include "platform/message/Message.h"
#include "platform/program/Program.h"
#include "platform/system/Errors.h"
#include "platform/ui/Beep.h"
#include "restyle/ConditionLanguage.h"
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ZelStylemanagerClass.h"

#include <algorithm>

using namespace platform;

namespace {

// Stored as the control label when the target is the current control; controlOf maps it back to
// the type's first registered control.
constexpr const char* kCurrentControl = "Current Control";
// The pages of ?CONDITIONSHEET, by their places.
constexpr Long kListPage = 1, kEntryPage = 2;
// The answers of the AND/OR question.
constexpr Long kAnd = 1, kOr = 2;

}  // namespace

// conditions_ is the manager's own condition queue, so LoadConditionQueue refills the list shown
// here. The target callback is asked again on each action, so the target may change between
// events.
ConditionEditor::ConditionEditor(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Window& window,
                                 ConditionEntries& entries, Queue<EDITORPROPERTIESRecord>& properties,
                                 std::function<ConditionTarget()> target, std::function<void()> afterSave)
    : manager_(manager),
      styled_(styled),
      window_(window),
      entries_(entries),
      properties_(properties),
      conditions_(manager.CONDITIONQUEUE),
      targetOf_(std::move(target)),
      afterSave_(std::move(afterSave)) {}

// --- events ----------------------------------------------------------------------------------------

bool ConditionEditor::takeAccepted(Long field) {
    // Taken once before the branches; chosenRow gives 0 when nothing valid is selected, and Change
    // and Delete then do nothing.
    const bool listed = chosenRow() != 0;
    // Any handled button returns true, even when it does nothing; false leaves other fields to the
    // caller.
    if (field == equate("?INSERTCONDITIONBUTTON")) {
        editAction_ = Edit::New;
        // Insert empties the record buffer, so the entry page starts with empty property, operator
        // and value.
        conditions_.clear();
        EditCondition();
    } else if (field == equate("?CHANGECONDITIONBUTTON")) {
        if (!listed) return true;
        // Loads the chosen row into the buffer that EditCondition and StoreCondition read.
        conditions_.get(chosenRow());
        editAction_ = Edit::Change;
        EditCondition();
    } else if (field == equate("?DELETECONDITIONBUTTON")) {
        if (!listed) return true;
        DeleteCondition();
        reload();
    } else if (field == equate("?SAVECONDITIONBUTTON")) {
        // A missing entry keeps the entry page up. Cancelling the AND/OR question still returns
        // true, so the reload below drops the rows shown only for the question.
        if (!StoreCondition()) return true;
        if (afterSave_) afterSave_();
        reload();
    } else if (field == equate("?CANCELCONDITIONBUTTON")) {
        showPage(kListPage);
    } else if (field == equate("?TESTCONDITIONBUTTON")) {
        TestConditionSet();
    } else {
        return false;
    }
    return true;
}

bool ConditionEditor::takeNewSelection(Long field) {
    if (field != equate("?CONDITIONLIST")) return false;
    // Keeps the buffer on the selected row so a later Change reads that row.
    if (chosenRow() != 0) conditions_.get(chosenRow());
    return true;
}

void ConditionEditor::reload() {
    const Long setId = targetOf_().setId;
    if (setId != 0) {
        // Without a set the list is emptied instead of loaded.
        manager_.LoadConditionQueue(setId);
    } else {
        conditions_.free();
        conditions_.clear();
    }
    showPage(kListPage);
    // Selects the queue's current row after the reload.
    window_.setProperty(equate("?CONDITIONLIST"), PROP::Selected, static_cast<Long>(conditions_.pointer()));
    window_.display();
}

// --- editing ---------------------------------------------------------------------------------------

void ConditionEditor::EditCondition() {
    // Kept for StoreCondition, which runs on the later Save and writes under this set id.
    target_ = targetOf_();
    if (target_.setId == 0) return;
    // A chosen connective is not edited on the entry page; only its AND/OR is asked again.
    if (editAction_ == Edit::Change && conditions_.rec.PROPERTYEQUATE == 0) return changeConnective();
    showEntryPage();
}

void ConditionEditor::changeConnective() {
    const Long answer = askAndOr();
    // Cancel, or any answer other than AND or OR, leaves the row as it is.
    if (answer != kAnd && answer != kOr) return;
    // Loads the file row into the manager's fields, so only the operator changes before put.
    if (!getFileRow(conditions_.rec.CONDITIONALID)) {
        MESSAGE(translated("Condition can not be retrieved! - ") + ERROR());
        return;
    }
    manager_.CONDITIONFILEOPERATORFIELD.setText(answer == kAnd ? "AND" : "OR");
    if (!manager_.CONDITIONFILE->put()) {
        MESSAGE(translated("Condition can not be updated! - ") + ERROR());
        return;
    }
    reload();
}

void ConditionEditor::showEntryPage() {
    showPage(kEntryPage);
    const CONDITIONQUEUERecord& condition = conditions_.rec;
    // A new condition starts with the row's control, a type's first registered one.
    if (target_.control != 0 || editAction_ == Edit::New)
        entries_.CONTROL = labelOf(target_.control != 0 ? target_.control : firstControlOfType());
    else
        entries_.CONTROL = condition.CONTROL.view();
    // For a new condition these come from the emptied buffer.
    entries_.PROPERTY = condition.PROPERTY.view();
    entries_.OPERATOR = condition.OPERATOR.view();
    entries_.VALUE = condition.VALUE.view();
    window_.display();
    showControlBox();
}

void ConditionEditor::showControlBox() {
    const Long box = equate("?CONDITIONCONTROL");
    // For the current control the control box is hidden and the fixed string shown; a fixed
    // control disables the box. Focus then goes to the property box.
    window_.setProperty(box, PROP::Hide, target_.currentControl ? 1 : 0);
    window_.setProperty(equate("?CURRENTCONTROLSTRING"), PROP::Hide, target_.currentControl ? 0 : 1);
    window_.setProperty(box, PROP::Disable, target_.control != 0 ? 1 : 0);
    window_.select(target_.currentControl || target_.control != 0 ? equate("?CONDITIONPROPERTY") : box);
}

bool ConditionEditor::StoreCondition() {
    // A copy, so an existing row keeps its conditional id and manual value while the entries
    // replace the rest.
    CONDITIONQUEUERecord condition = conditions_.rec;
    if (!takeEntries(condition)) return false;
    if (editAction_ == Edit::New) {
        // The first condition of an empty set gets id 1.
        condition.CONDITIONALID = 1;
        if (conditions_.records() > 0) {
            // The maximum is used, not the count. Example: ids 1, 2, 3 (condition, AND, condition)
            // give connective 4 and new condition 5.
            const Long connective = highestId() + 1;
            // These rows are for display only and are never written.
            showQuestionRows(condition);
            const Long answer = askAndOr();
            // On Cancel nothing is written; returning true lets the caller reload, which removes
            // the display rows.
            if (answer != kAnd && answer != kOr) return true;
            // If the connective cannot be added, the condition is not added either.
            if (!addConnective(connective, answer == kAnd ? "AND" : "OR")) return true;
            condition.CONDITIONALID = connective + 1;
        }
        fillFileRow(condition);
        if (!manager_.CONDITIONFILE->add()) STOP(translated("Condition can not be added! - ") + ERROR());
    } else if (editAction_ == Edit::Change) {
        // Change loads the existing row first, so put rewrites it under the same key.
        if (!getFileRow(condition.CONDITIONALID)) {
            STOP(translated("Condition can not be retrieved! - ") + ERROR());
            return true;
        }
        fillFileRow(condition);
        if (!manager_.CONDITIONFILE->put()) STOP(translated("Condition can not be updated! - ") + ERROR());
    }
    return true;
}

// The page's entries into the condition; false, with the box to fill
// focused, when one is missing.
bool ConditionEditor::takeEntries(CONDITIONQUEUERecord& condition) {
    // Reads what the box shows on screen.
    const auto screenText = [this](std::string_view box) { return window_.property(equate(box), PROP::ScreenText); };
    if (target_.currentControl) {
        condition.CONTROL = kCurrentControl;
    } else {
        const std::string control = clip(screenText("?CONDITIONCONTROL"));
        if (control.empty()) return refuse("?CONDITIONCONTROL", "No control selected!");
        condition.CONTROL = control;
    }
    const std::string property = clip(screenText("?CONDITIONPROPERTY"));
    // A property not in the list takes the number of the row current before;
    // with none, the row would read as a connective.
    Long number = properties_.rec.PROPERTYEQUATE;
    // Matches the clipped property text against the property list; if several rows match, the last
    // one's number wins.
    for (std::size_t row = 1; row <= properties_.records(); ++row)
        if (clip(properties_.at(row).PROPERTY.view()) == property) number = properties_.at(row).PROPERTYEQUATE;
    // Zero is refused because a property number of zero marks a connective.
    if (property.empty() || number == 0) return refuse("?CONDITIONPROPERTY", "No property selected!");
    condition.PROPERTY = property;
    condition.PROPERTYEQUATE = number;
    condition.OPERATOR = clip(screenText("?CONDITIONOPERATOR"));
    if (clip(condition.OPERATOR.view()).empty()) return refuse("?CONDITIONOPERATOR", "No operator selected!");
    // The value is kept unclipped here; fillFileRow clips it when writing.
    condition.VALUE = screenText("?CONDITIONVALUE");
    // Display text. Example: control ?Button1, property Text, operator = and value 'OK' give
    // "?Button1{Prop:Text} = 'OK'".
    condition.CONDITION = clip(condition.CONTROL.view()) + "{Prop:" + property + "} " +
                          clip(condition.OPERATOR.view()) + " " + std::string(condition.VALUE.view());
    return true;
}

// Always returns false, so callers can return its result directly.
bool ConditionEditor::refuse(std::string_view box, std::string_view text) {
    window_.select(equate(box));
    BEEP();
    STOP(translated(text));
    return false;
}

// For display only while the question is up: the new condition first, the
// question's row last and chosen.
void ConditionEditor::showQuestionRows(const CONDITIONQUEUERecord& condition) {
    // The count from before the rows are added; the question row takes it as its id.
    const auto rows = static_cast<Long>(conditions_.records());
    // The new condition is added at position 1 with id 0.
    conditions_.rec = condition;
    conditions_.rec.CONDITIONALID = 0;
    conditions_.add(1);
    conditions_.clear();
    conditions_.rec.CONDITION = translated("Join with an AND or OR condition?");
    conditions_.rec.CONDITIONALID = rows;
    conditions_.add();
    showPage(kListPage);
    // Selects the last row, the question.
    window_.setProperty(equate("?CONDITIONLIST"), PROP::Selected, static_cast<Long>(conditions_.records()));
    window_.display();
}

// Returns the chosen button's position: 1 for AND, 2 for OR, 3 for Cancel.
Long ConditionEditor::askAndOr() {
    return MESSAGE(translated("How do want to combine this new condition with the previous?|With an AND condition or "
                              "an OR condition?"),
                   translated("Combine with AND/OR Condition"), ICON_EXCLAMATION, translated("&AND|&OR|&Cancel"));
}

// Only the id and operator are set; fillFileRow writes the rest from the record as constructed.
bool ConditionEditor::addConnective(Long id, const std::string& op) {
    CONDITIONQUEUERecord connective;
    connective.CONDITIONALID = id;
    connective.OPERATOR = op;
    fillFileRow(connective);
    if (manager_.CONDITIONFILE->add()) return true;
    STOP(op + translated(" condition can not be added! - ") + ERROR());
    return false;
}

// --- deleting --------------------------------------------------------------------------------------

// The chosen row with the connective before it (the first row: after it).
void ConditionEditor::DeleteCondition() {
    // Example: rows condition, AND, condition with row 3 chosen. Row 2 is deleted and removed from
    // the queue, then row becomes min(3, 2) = 2, the second condition. With row 1 chosen, row 2
    // goes first and then row 1. A single row is deleted alone.
    target_ = targetOf_();
    std::size_t row = chosenRow();
    if (row == 0 || target_.setId == 0) return;
    if (conditions_.records() > 1) {
        const std::size_t neighbour = row == 1 ? 2 : row - 1;
        window_.setProperty(equate("?CONDITIONLIST"), PROP::Selected, static_cast<Long>(neighbour));
        // If the connective cannot be deleted, the chosen condition stays.
        if (!deleteListRow(neighbour)) return;
        conditions_.get(neighbour);
        // Removing shifts later rows up by one, which is why row is lowered to the neighbour's
        // place.
        conditions_.remove();
        row = std::min(row, neighbour);
    }
    // The chosen row stays in the queue until the reload that follows in takeAccepted.
    deleteListRow(row);
}

bool ConditionEditor::deleteListRow(std::size_t row) {
    // Copied before the lookup, so the message below can still use its operator.
    const CONDITIONQUEUERecord condition = conditions_.at(row);
    if (!getFileRow(condition.CONDITIONALID)) {
        STOP(translated("Condition can not be retrieved! - ") + ERROR());
        return false;
    }
    if (manager_.CONDITIONFILE->remove()) return true;
    STOP(clip(condition.OPERATOR.view()) + translated(" condition can not be deleted! - ") + ERROR());
    return false;
}

// --- the test --------------------------------------------------------------------------------------

void ConditionEditor::TestConditionSet() {
    target_ = targetOf_();
    int code = kNoError;
    std::string error;
    // Keeps the error code and text of the latest evaluation; the message shows only those.
    const auto holds = [&](std::string_view expression) {
        const bool held = restyle::expressionHolds(expression);
        code = ERRORCODE();
        error = ERROR();
        return held;
    };
    // Reads the property's live value from the styled window; empty when the control or window is
    // missing.
    const auto presentValue = [this](const CONDITIONQUEUERecord& condition) {
        const std::optional<Long> control = controlOf(condition);
        const Window* styledWindow = styled_.PROCEDUREWINDOW;
        return control && styledWindow ? styledWindow->property(*control, condition.PROPERTYEQUATE) : std::string();
    };
    const restyle::ConditionDecision decision = restyle::decideConditions(conditions_, presentValue, holds);
    MESSAGE(translated("Condition:") + decision.expression + translated("|Condition is ") +
            translated(decision.applies ? "TRUE" : "FALSE") + translated("|Error:") +
            (code != kNoError ? error : translated("No error occurred")));
}

// --- the file and the lists ------------------------------------------------------------------------

bool ConditionEditor::getFileRow(Long id) {
    // On success the manager's fields hold the found row, which put and remove then act on.
    manager_.CONDITIONFILECONDITIONALSETIDFIELD.setNumber(target_.setId);
    manager_.CONDITIONFILECONDITIONALIDFIELD.setNumber(id);
    return manager_.CONDITIONFILE->get(*manager_.CONDITIONFILEPRIMARYKEY);
}

// Every field of the row: a connective's control, property and value are empty.
void ConditionEditor::fillFileRow(const CONDITIONQUEUERecord& condition) {
    // Uses the set id from the last stored target.
    manager_.CONDITIONFILECONDITIONALSETIDFIELD.setNumber(target_.setId);
    manager_.CONDITIONFILECONDITIONALIDFIELD.setNumber(condition.CONDITIONALID);
    manager_.CONDITIONFILECONTROLFIELD.setText(clip(condition.CONTROL.view()));
    manager_.CONDITIONFILEPROPERTYEQUATEFIELD.setNumber(condition.PROPERTYEQUATE);
    manager_.CONDITIONFILEOPERATORFIELD.setText(clip(condition.OPERATOR.view()));
    manager_.CONDITIONFILEVALUEFIELD.setText(clip(condition.VALUE.view()));
    manager_.CONDITIONFILEMANUALVALUEFIELD.setNumber(condition.MANUALVALUE);
}

// Returns 0 for an empty list.
Long ConditionEditor::highestId() const {
    Long highest = 0;
    for (std::size_t row = 1; row <= conditions_.records(); ++row)
        highest = std::max(highest, conditions_.at(row).CONDITIONALID);
    return highest;
}

// The control a condition reads in the test: the set's own control, the
// type's first registered one for "Current Control", else the one labelled.
std::optional<Long> ConditionEditor::controlOf(const CONDITIONQUEUERecord& condition) const {
    // A fixed target control wins over the label stored in the row.
    if (target_.control != 0) return target_.control;
    if (clip(condition.CONTROL.view()) == kCurrentControl) return firstControlOfType();
    // Otherwise the label is matched against the registered controls; with no match presentValue
    // yields an empty string.
    const ControlList& controls = styled_.CONTROLPROPERTIESQUEUE;
    for (std::size_t row = 1; row <= controls.records(); ++row)
        if (clip(controls.at(row).CONTROLEQUATESTRING.view()) == clip(condition.CONTROL.view()))
            return controls.at(row).CONTROLEQUATE;
    return std::nullopt;
}

// The first control in queue order whose type is the target's; none if the type has no controls.
std::optional<Long> ConditionEditor::firstControlOfType() const {
    const ControlList& controls = styled_.CONTROLPROPERTIESQUEUE;
    for (std::size_t row = 1; row <= controls.records(); ++row)
        if (controls.at(row).CONTROLTYPEEQUATE == target_.controlType) return controls.at(row).CONTROLEQUATE;
    return std::nullopt;
}

// Empty for no control or a control with no registered label.
std::string ConditionEditor::labelOf(std::optional<Long> control) const {
    const ControlList& controls = styled_.CONTROLPROPERTIESQUEUE;
    for (std::size_t row = 1; control && row <= controls.records(); ++row)
        if (controls.at(row).CONTROLEQUATE == *control) return clip(controls.at(row).CONTROLEQUATESTRING.view());
    return {};
}

// Returns 0 for no selection or a selection beyond the list, such as one left over after rows were
// removed.
std::size_t ConditionEditor::chosenRow() const {
    const Long row = window_.numberProperty(equate("?CONDITIONLIST"), PROP::Selected);
    return row >= 1 && static_cast<std::size_t>(row) <= conditions_.records() ? static_cast<std::size_t>(row) : 0;
}

void ConditionEditor::showPage(Long page) {
    const Long sheet = equate("?CONDITIONSHEET");
    // Sets the sheet only when another page is showing.
    if (window_.numberProperty(sheet, PROP::Selected) != page) window_.setProperty(sheet, PROP::Selected, page);
}

// Every text shown to the user passes through the manager's translator.
std::string ConditionEditor::translated(std::string_view text) { return manager_.TRANSLATOR.TranslateString(text); }
