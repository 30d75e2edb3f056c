/*
 * Names a condition set in place in ?CONDITIONSETLIST. "&New" or startChange goes through start,
 * which picks the row (adding a blank one for New), records the edit and posts an alert key to the
 * list. takeAlertKey then lays the name editor over that row, bound to the queue buffer's
 * CONDITIONALSET. Any of the editor's alert keys copies its text into that buffer and posts
 * Accepted to the editor, which takeAccepted hands to end; end stores the name unless Esc was
 * pressed. editAction_ and the queue buffer carry the edit between these steps.
 */
#include "stylemanager/ConditionSetNaming.h"

#include "platform/files/KeyedFile.h"
#include "platform/program/Program.h"
#include "platform/system/Errors.h"
#include "platform/ui/QueueModel.h"
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;
using restyle::kGlobalSettings;
using restyle::kUnconditional;

namespace {

// Each of these keys raises an alert key on the name editor, so each one ends the edit; only Esc
// drops the typed name.
constexpr Long kNameEditorKeys[] = {KEY::Tab, KEY::Shift + KEY::Tab, KEY::Enter, KEY::Esc, KEY::Down, KEY::Up};

}  // namespace

ConditionSetNaming::ConditionSetNaming(ZelStylemanagerClass& manager, Window& window,
                                       std::function<NewSetPlace()> place, std::function<void()> loadSets)
    : manager_(manager), window_(window), place_(std::move(place)), loadSets_(std::move(loadSets)) {}

void ConditionSetNaming::createEditor() {
    nameEditor_ = window_.create({.type = CREATE::entry, .label = "?CONDITIONSETNAMEEDITOR"});
    for (const Long key : kNameEditorKeys) window_.alert(nameEditor_, key);
}

void ConditionSetNaming::startChange() { start(Edit::Change); }

// The editor branch also needs nameEditor_ != 0, so field 0 is never taken for an editor that
// createEditor has not made yet.
bool ConditionSetNaming::takeAccepted(Long field) {
    if (field == equate("?INSERTCONDITIONSETBUTTON")) {
        start(Edit::New);
    } else if (field == nameEditor_ && nameEditor_ != 0) {
        end();
    } else {
        return false;
    }
    return true;
}

// For New, the cleared buffer is added as a blank row right after the highlighted one: highlighted
// row 3 gives a new row 4, and no highlight gives row 1. Change returns when no row is highlighted
// or it cannot be read.
void ConditionSetNaming::start(Edit action) {
    Queue<CONDITIONSETQUEUERecord>& sets = manager_.CONDITIONSETQUEUE;
    const Long list = equate("?CONDITIONSETLIST");
    const std::size_t current = highlighted();
    if (action == Edit::New) {
        sets.clear();
        sets.add(current + 1);
        window_.setProperty(list, PROP::Selected, static_cast<Long>(current + 1));
    } else {
        // "-Unconditional-" keeps its name, as it keeps itself on a delete.
        if (current == 0 || !sets.get(current) || clip(sets.rec.CONDITIONALSET.view()) == kUnconditional) return;
        window_.setProperty(list, PROP::Selected, static_cast<Long>(current));
    }
    editAction_ = action;
    window_.post({.event = EVENT::AlertKey, .field = list});
}

// The list and the name editor are reported as handled even with no edit under way, so their alert
// keys go nowhere else.
bool ConditionSetNaming::takeAlertKey(Long field) {
    const Long list = equate("?CONDITIONSETLIST");
    if (field != list && (field != nameEditor_ || nameEditor_ == 0)) return false;
    if (editAction_ == Edit::None) return true;
    Queue<CONDITIONSETQUEUERecord>& sets = manager_.CONDITIONSETQUEUE;
    if (field == list) {
        const std::size_t current = highlighted();
        if (current == 0 || !sets.get(current)) return true;
        // The editor takes the picture of the list's first column, so the name is edited at the
        // width it is shown in. Its whole text is then selected, from 1 to the clipped name's
        // length.
        const std::vector<ListColumn> columns = parseListFormat(window_.property(field, PROP::Format));
        window_.setProperty(nameEditor_, PROP::Text, columns.front().picture);
        window_.use(nameEditor_, bind(sets.rec.CONDITIONALSET));
        window_.setProperty(field, PROP::Edit, nameEditor_);
        window_.select(nameEditor_);
        window_.setProperty(nameEditor_, PROP::SelStart, 1);
        window_.setProperty(nameEditor_, PROP::SelEnd, static_cast<Long>(clip(sets.rec.CONDITIONALSET.view()).size()));
    } else {
        // The Accepted posted next carries no key: what it does depends on this one.
        escaped_ = window_.keyCode() == KEY::Esc;
        // end reads the name from this buffer, not from the editor.
        sets.rec.CONDITIONALSET = window_.property(nameEditor_, PROP::ScreenText);
        window_.post({.event = EVENT::Accepted, .field = nameEditor_});
    }
    return true;
}

// Does nothing without an edit under way. The edit is cleared before the list is selected again,
// so later alert keys on the list are ignored.
void ConditionSetNaming::end() {
    if (editAction_ == Edit::None) return;
    if (!escaped_ && clip(manager_.CONDITIONSETQUEUE.rec.CONDITIONALSET.view()) != kUnconditional)
        StoreConditionSetName();
    editAction_ = Edit::None;
    escaped_ = false;
    // The hidden editor would otherwise write its text into the next row read.
    window_.use(nameEditor_, {});
    const Long list = equate("?CONDITIONSETLIST");
    // Edit 0 takes the editor off the list, and the row selected last is chosen again.
    window_.setProperty(list, PROP::Edit, 0);
    window_.select(list, window_.numberProperty(list, PROP::Selected));
}

// A new set gets the next set id and a cleared record, holding the upper-cased user name (empty
// when there is none), the current profile, and the procedure name or the global one as place_
// says. A change reads the row by its id and writes only the name. A failed file call stops with
// the error before the list is reloaded.
void ConditionSetNaming::StoreConditionSetName() {
    KeyedFile& file = *manager_.CONDITIONSETFILE;
    const std::string name = clip(manager_.CONDITIONSETQUEUE.rec.CONDITIONALSET.view());
    const auto translated = [this](std::string_view text) { return manager_.TRANSLATOR.TranslateString(text); };
    Long setId = manager_.CONDITIONSETQUEUE.rec.CONDITIONALSETID;
    if (editAction_ == Edit::New) {
        setId = manager_.nextConditionSetId();
        const RecordRef record = file.record();
        clearRecord(*record.fields, record.buffer);
        const NewSetPlace place = place_();
        manager_.CONDITIONSETFILECONDITIONALSETIDFIELD.setNumber(setId);
        manager_.CONDITIONSETFILECONDITIONALSETFIELD.setText(name);
        manager_.CONDITIONSETFILEUSERNAMEFIELD.setText(manager_.USERNAME ? upper(clip(manager_.USERNAME->view())) : "");
        manager_.CONDITIONSETFILEPROFILEFIELD.setText(clip(manager_.CURRENTPROFILE.view()));
        manager_.CONDITIONSETFILEPROCEDURENAMEFIELD.setText(place.global ? std::string(kGlobalSettings)
                                                                         : clip(manager_.PROCEDURENAME.view()));
        manager_.CONDITIONSETFILEGROUPNAMEFIELD.setText(place.group);
        if (!file.add()) return STOP(translated("Could not add the new condition set!|Error:") + ERROR() + "|" + FILEERROR());
    } else {
        manager_.CONDITIONSETFILECONDITIONALSETIDFIELD.setNumber(setId);
        if (!file.get(*manager_.CONDITIONSETFILEPRIMARYKEY))
            return STOP(translated("Could not retrieve the condition set!|Error:") + ERROR() + "|" + FILEERROR());
        manager_.CONDITIONSETFILECONDITIONALSETFIELD.setText(name);
        if (!file.put())
            return STOP(translated("Could not change the new condition set!|Error:") + ERROR() + "|" + FILEERROR());
    }
    // loadSets_ refills CONDITIONSETQUEUE, so the set is found again by its id; if several rows
    // share it, the last one is chosen.
    loadSets_();
    // The set just named stays chosen wherever its name sorts it.
    Queue<CONDITIONSETQUEUERecord>& sets = manager_.CONDITIONSETQUEUE;
    for (std::size_t row = 1; row <= sets.records(); ++row)
        if (sets.at(row).CONDITIONALSETID == setId)
            window_.setProperty(equate("?CONDITIONSETLIST"), PROP::Selected, static_cast<Long>(row));
    // The posted NewSelection lets the owner load the chosen set as if the user had picked it.
    window_.post({.event = EVENT::NewSelection, .field = equate("?CONDITIONSETLIST")});
}

// A Selected value outside 1 to the row count gives 0: Selected 5 with 3 rows gives 0, and so does
// 0 itself.
std::size_t ConditionSetNaming::highlighted() const {
    const Long row = window_.numberProperty(equate("?CONDITIONSETLIST"), PROP::Selected);
    const std::size_t rows = manager_.CONDITIONSETQUEUE.records();
    return row >= 1 && static_cast<std::size_t>(row) <= rows ? static_cast<std::size_t>(row) : 0;
}
