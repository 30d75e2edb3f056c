// The condition page of a condition set (CONDITIONSHEET): its conditions
// listed, added after an AND or OR, changed, deleted and tested on the
// styled window. Every change is written to the condition file at once and
// the list read back from it. The restyle editor and the wizard's
// conditions step each hand it their window and say, through a target,
// which set the page edits, for which control or type, and whether the
// conditions are a type's under "~Global settings".
//
// New rows are numbered after the highest number of the set (a connective,
// then its condition), since deleting leaves gaps. A set's own control
// (a control row) is the control of its every condition: the control box
// shows it disabled and the test reads it, as the engine does. The test
// builds the expression as the engine does (restyle::conditionExpression).
#pragma once

#include "platform/ui/Window.h"
#include "stylemanager/ConditionSheet.h"

#include <functional>
#include <optional>
#include <string>

class ZelRestyleClass;
class ZelStylemanagerClass;

struct ConditionTarget {
    platform::Long setId = 0;
    platform::Long controlType = 0;
    platform::Long control = 0;   // the control whose own set it is; 0 for a control type
    bool currentControl = false;  // a type's conditions under "~Global settings": "Current Control"
};

class ConditionEditor {
public:
    ConditionEditor(ZelStylemanagerClass& manager, ZelRestyleClass& styled, platform::Window& window,
                    ConditionEntries& entries, platform::Queue<EDITORPROPERTIESRecord>& properties,
                    std::function<ConditionTarget()> target, std::function<void()> afterSave);

    // The page's own events; true when the event was one of them.
    bool takeAccepted(platform::Long field);
    bool takeNewSelection(platform::Long field);
    // LoadConditionQueue of the target's set, the list shown, its current row chosen.
    void reload();

    void EditCondition();
    // False when an entry is missing: the page stays with its entries.
    bool StoreCondition();
    void DeleteCondition();
    void TestConditionSet();

private:
    enum class Edit : platform::Byte { None = 0, New = 1, Change = 2 };

    void changeConnective();
    void showEntryPage();
    void showControlBox();
    bool takeEntries(CONDITIONQUEUERecord& condition);
    bool refuse(std::string_view box, std::string_view text);
    bool addConnective(platform::Long id, const std::string& op);
    void showQuestionRows(const CONDITIONQUEUERecord& condition);
    platform::Long askAndOr();
    bool getFileRow(platform::Long id);
    void fillFileRow(const CONDITIONQUEUERecord& condition);
    bool deleteListRow(std::size_t row);
    platform::Long highestId() const;
    std::optional<platform::Long> controlOf(const CONDITIONQUEUERecord& condition) const;
    std::optional<platform::Long> firstControlOfType() const;
    std::string labelOf(std::optional<platform::Long> control) const;
    std::size_t chosenRow() const;
    void showPage(platform::Long page);
    std::string translated(std::string_view text);
    platform::Long equate(std::string_view label) const { return window_.equate(label); }

    ZelStylemanagerClass& manager_;
    ZelRestyleClass& styled_;
    platform::Window& window_;
    ConditionEntries& entries_;
    platform::Queue<EDITORPROPERTIESRecord>& properties_;
    platform::Queue<CONDITIONQUEUERecord>& conditions_;
    std::function<ConditionTarget()> targetOf_;
    std::function<void()> afterSave_;
    ConditionTarget target_;  // what the last edit began for
    Edit editAction_ = Edit::None;
};
