/*
 * Shows the restyle editor for a styled window. It holds a tree of control types and the window's
 * controls, the condition sets of the chosen tree row, their conditions (through ConditionEditor)
 * and the properties offered for the chosen set, whose values the edited_ pages change. The tree
 * is filled before the window opens. OpenWindow then posts selections that run
 * SelectControlTreeRow, which reloads the sets, the chosen set's conditions and the property list
 * in that order. The chosen rows live in the buffers of tree_, CONDITIONSETQUEUE and properties_,
 * and the *Chosen helpers read them again from the lists before use. Events go first to the
 * condition page, the value pages and the set naming.
 */
#include "stylemanager/ConfigureRestyle.h"

#include "platform/files/KeyedFile.h"
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/DescribedControl.h"
#include "stylemanager/OfferedProperties.h"
#include "stylemanager/ZelStylemanagerClass.h"

#include <cstdlib>
#include <map>

using namespace platform;
using restyle::controlGroup;
using restyle::controlTypeGroup;
using restyle::kUnconditional;
using restyle::propertyName;

namespace {

constexpr const char* kHelpId = "~ZelRestyleConfigureRestyle";
// Shown in a tree row's marker column when a condition set exists for that scope.
constexpr const char* kMarker = "=>";
constexpr Long kFontColor = 0xFFC7B7, kWindowColor = 0x400000;
// The property list's height when one control is described and that list takes the set list's
// place.
constexpr int kSingleListHeight = 191;
// The sheet's tabs, by their places.
constexpr Long kConditionPage = 1, kPropertyPage = 2;

const char* marker(bool set) { return set ? kMarker : ""; }
// Type rows have LEVEL 1 or -1, the sign keeping whether the row is open; control rows have 2.
bool isTypeRow(const CONTROLTREEQUEUERecord& row) { return std::abs(row.LEVEL) == 1; }

}  // namespace

// The condition editor reads its target from the chosen rows and reloads the current property
// after each save.
RestyleEditor::RestyleEditor(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Long control,
                             Byte allControlTypes)
    : manager_(manager),
      styled_(styled),
      control_(control),
      allControlTypes_(allControlTypes),
      window_(P23_CONFIGUREWINDOW(locals_, manager.CONDITIONSETQUEUE, manager.CONDITIONQUEUE,
                                  styled.CONTROLPROPERTIESQUEUE)),
      conditions_(manager, styled, window_, locals_.CONDITION, properties_, [this] { return conditionTarget(); },
                  [this] { LoadCurrentProperty(); }),
      naming_(manager, window_,
              [this] {
                  // A new set goes under the global settings only when change-global is on and a
                  // type row is chosen; its group is the chosen row's.
                  return NewSetPlace{.global = manager_.CHANGEGLOBALPROPERTIES == 1 && isTypeRow(tree_.rec),
                                     .group = groupOfTreeRow()};
              },
              [this] { loadConditionSets(); }),
      edited_(manager, styled, window_, locals_.PROPERTY, locals_.VALUES, ValuePages::Editor) {}

// The tree is filled before the window opens, so its first row can be chosen at OpenWindow.
void RestyleEditor::run() {
    FillControlTree();
    open();
    while (!done_ && window_.accept()) takeEvent();
    if (manager_.USEFADING == 1) styled_.FadeWindow(window_, 0, 0, 1, 0, 1, 0);
    window_.close();
}

void RestyleEditor::open() {
    window_.open();
    window_.setProperty(0, PROP::Buffer, 1);
    window_.setProperty(0, PROP::Hlp, kHelpId);
    SetupEditorWindow();
    manager_.TRANSLATOR.TranslateWindow(window_);
    if (manager_.USEFADING == 1) styled_.FadeWindow(window_, 1, 0, 1, 0, 1, 0);
}

// --- window set-up ---------------------------------------------------------------------------------

void RestyleEditor::SetupEditorWindow() {
    // The name editor is created here because it needs the window open; the three sheets are then
    // put in wizard mode.
    window_.setProperty(0, PROP::FontColor, kFontColor);
    window_.setProperty(0, PROP::Color, kWindowColor);
    naming_.createEditor();
    locals_.PROPERTY = {};
    for (const char* sheet : {"?PROPERTYSHEET", "?CONTROLTYPEPROPERTIESSHEET", "?CONDITIONSHEET"})
        window_.setProperty(equate(sheet), PROP::Wizard, 1);
    const std::string procedureName = clip(manager_.PROCEDURENAME.view());
    locals_.DESCRIPTION = procedureName;
    // For one described control, the tree and its switches are hidden. The set list takes the
    // tree's place, 20 shorter, and the property list takes the set list's place with a fixed
    // height. The three set buttons line up at y 290. Otherwise the heading stays the procedure
    // name.
    if (const std::optional<DescribedControl> described = describeControl(manager_, styled_, control_)) {
        locals_.DESCRIPTION = controlHeading(manager_, procedureName, *described);
        for (const char* hidden : {"?SHOWALLCONTROLTYPES", "?SHOWMODIFIEDCONTROLTYPESONLY", "?CONTROLLIST"})
            window_.setProperty(equate(hidden), PROP::Hide, 1);
        const Long tree = equate("?CONTROLLIST"), sets = equate("?CONDITIONSETLIST");
        const auto at = [this](Long control, Long prop) { return window_.numberProperty(control, prop); };
        window_.setPosition(equate("?ACTIVEPROPERTYLIST"), at(sets, PROP::Xpos), at(sets, PROP::Ypos), std::nullopt,
                            kSingleListHeight);
        window_.setPosition(equate("?CONDITIONSETSPROMPT"), at(tree, PROP::Xpos), std::nullopt, std::nullopt,
                            std::nullopt);
        window_.setPosition(sets, at(tree, PROP::Xpos), at(tree, PROP::Ypos), at(tree, PROP::Width),
                            at(tree, PROP::Height) - 20);
        const std::pair<const char*, Long> buttons[] = {
            {"?INSERTCONDITIONSETBUTTON", 5}, {"?CHANGECONDITIONSETBUTTON", 55}, {"?DELETECONDITIONSETBUTTON", 107}};
        for (const auto& [button, x] : buttons) window_.setPosition(equate(button), x, 290, std::nullopt, std::nullopt);
    }
    if (manager_.USERNAME) locals_.USER = clip(manager_.USERNAME->view());
    locals_.PROFILE = clip(manager_.CURRENTPROFILE.view());
    // From here on, the manager works with the styled window's procedure name.
    manager_.PROCEDURENAME = styled_.PROCEDURENAME;
}

std::string RestyleEditor::translated(std::string_view text) { return manager_.TRANSLATOR.TranslateString(text); }

// --- the tree --------------------------------------------------------------------------------------

void RestyleEditor::FillControlTree() {
    // Type and control rows are built and pruned first. Each control row's PARENTPOINTER is then
    // set to the nearest type row above it: rows type, control, control, type, control give the
    // controls 1, 1 and 4. An empty tree drops the modified-only filter and refills, then turns
    // show-all on and refills. Each switch changes once, so the recursion ends.
    tree_.free();
    tree_.clear();
    addTypeRows();
    addControlRows();
    pruneTree();
    Long parent = 0;
    for (std::size_t row = 1; row <= tree_.records(); ++row) {
        tree_.get(row);
        if (isTypeRow(tree_.rec)) {
            parent = static_cast<Long>(row);
            continue;
        }
        tree_.rec.PARENTPOINTER = parent;
        tree_.put();
    }
    if (tree_.records() != 0) return;
    if (locals_.SHOWMODIFIEDCONTROLTYPESONLY == 1) {
        locals_.SHOWMODIFIEDCONTROLTYPESONLY = 0;
        FillControlTree();
    } else if (locals_.SHOWALLCONTROLTYPES == 0) {
        locals_.SHOWALLCONTROLTYPES = 1;
        FillControlTree();
    }
}

// Unless show-all or allControlTypes is on, only the type of control_ gets a row. With no styled
// window or a control_ of 0, that type is 0.
void RestyleEditor::addTypeRows() {
    const Window* styledWindow = styled_.PROCEDUREWINDOW;
    const Long controlType = styledWindow && control_ != 0 ? styledWindow->numberProperty(control_, PROP::Type) : 0;
    const ControlTypeList& types = manager_.CONTROLTYPESQUEUE;
    for (std::size_t i = 1; i <= types.records(); ++i) {
        const Long type = types.at(i).CONTROLTYPEEQUATE;
        if (locals_.SHOWALLCONTROLTYPES != 1 && allControlTypes_ != 1 && type != controlType) continue;
        tree_.clear();
        tree_.rec.DISPLAY = clip(types.at(i).CONTROLTYPE.view());
        tree_.rec.CONTROLTYPEEQUATE = type;
        tree_.rec.LEVEL = 1;
        tree_.add();
    }
}

// Each registered control goes right under its type's row, so a type's
// controls stand in the reverse of the window's field order.
void RestyleEditor::addControlRows() {
    const Window* styledWindow = styled_.PROCEDUREWINDOW;
    if (!styledWindow) return;
    ControlList& controls = styled_.CONTROLPROPERTIESQUEUE;
    Long control = 0;
    do {
        const Long type = styledWindow->numberProperty(control, PROP::Type);
        std::size_t typeRow = 0;
        for (std::size_t row = 1; row <= tree_.records() && typeRow == 0; ++row)
            if (isTypeRow(tree_.at(row)) && tree_.at(row).CONTROLTYPEEQUATE == type) typeRow = row;
        controls.rec.CONTROLEQUATE = control;
        const bool wanted = locals_.SHOWALLCONTROLTYPES == 1 || allControlTypes_ == 1 || control == control_;
        if (typeRow != 0 && controls.get({{"CONTROLEQUATE"}}) && wanted) {
            const std::string typeGroup = controlTypeGroup(type);
            tree_.get(typeRow);
            // The type's markers are the same for each of its controls: looked up once.
            if (tree_.rec.NUMBEROFCONTROLS == 0) {
                tree_.rec.LOCALPROPERTY = marker(manager_.ConditionSetExists(0, typeGroup) != 0);
                tree_.rec.GLOBALPROPERTY = marker(manager_.ConditionSetExists(1, typeGroup) != 0);
            }
            // The type row's count and markers are written back first. The control row is then
            // built on the same buffer, so it keeps the type's CONTROLTYPEEQUATE and a nonzero
            // NUMBEROFCONTROLS.
            ++tree_.rec.NUMBEROFCONTROLS;
            tree_.put();
            const std::string label = clip(controls.rec.CONTROLEQUATESTRING.view());
            tree_.rec.DISPLAY = labelledDescription(manager_, controls.rec.CONTROLDESCRIPTION.view(), label);
            tree_.rec.LEVEL = 2;
            tree_.rec.CONTROLEQUATE = control;
            tree_.rec.CONTROLEQUATESTRING = label;
            tree_.rec.GLOBALPROPERTY = "";
            tree_.rec.LOCALPROPERTY = "";
            // A control row shows only whether the control has a set of its own.
            tree_.rec.SPECIFICPROPERTY = marker(manager_.ConditionSetExists(0, controlGroup(label)) != 0);
            tree_.add(typeRow + 1);
        }
        control = styledWindow->nextField(control);
    } while (control != 0);
}

// Walks backward so a removal does not shift rows still to be visited. A row goes in two cases:
// its type offers no properties in the all-types view without show-all, or modified-only is on and
// the row carries no marker. A type row with controls is set to LEVEL -1. In the all-types view
// without show-all, a type row with no controls is removed.
void RestyleEditor::pruneTree() {
    // A type's controls ask the property file what their type row asks.
    std::map<Long, bool> offered;
    const auto isOffered = [&](Long type) {
        const auto known = offered.find(type);
        return known != offered.end() ? known->second : (offered[type] = offersProperties(manager_, type));
    };
    for (std::size_t row = tree_.records(); row >= 1; --row) {
        tree_.get(row);
        CONTROLTREEQUEUERecord& r = tree_.rec;
        const bool unmarked = clip(r.GLOBALPROPERTY.view()).empty() && clip(r.LOCALPROPERTY.view()).empty() &&
                              clip(r.SPECIFICPROPERTY.view()).empty();
        if ((locals_.SHOWALLCONTROLTYPES != 1 && allControlTypes_ == 1 && !isOffered(r.CONTROLTYPEEQUATE)) ||
            (locals_.SHOWMODIFIEDCONTROLTYPESONLY == 1 && unmarked)) {
            tree_.remove();
            continue;
        }
        if (r.NUMBEROFCONTROLS > 0 && r.LEVEL == 1) {
            r.LEVEL = -1;
            tree_.put();
        }
        if (r.NUMBEROFCONTROLS == 0 && locals_.SHOWALLCONTROLTYPES == 0 && allControlTypes_ == 1) tree_.remove();
    }
}

// Each newly chosen tree row starts on its first condition set.
void RestyleEditor::SelectControlTreeRow() {
    loadConditionSets();
    window_.setProperty(equate("?CONDITIONSETLIST"), PROP::Selected, 1);
    SelectConditionSet();
    FillPropertyList();
}

// A type row's sets follow the change-global switch; a control's are always
// this procedure's.
void RestyleEditor::loadConditionSets() {
    manager_.CONDITIONSETQUEUE.free();
    // With no tree row chosen, the set list stays empty.
    if (!treeRowChosen()) return;
    manager_.LoadConditionSets(1, 0, isTypeRow(tree_.rec) ? 1 : 0, groupOfTreeRow());
}

std::string RestyleEditor::groupOfTreeRow() const {
    return isTypeRow(tree_.rec) ? controlTypeGroup(tree_.rec.CONTROLTYPEEQUATE)
                                : controlGroup(clip(tree_.rec.CONTROLEQUATESTRING.view()));
}

// A type row's conditions under "~Global settings" are any control's of the
// type; a control row's are that control's.
ConditionTarget RestyleEditor::conditionTarget() {
    ConditionTarget target;
    // With no tree row, every field keeps its default; with no set chosen, setId stays 0.
    if (!treeRowChosen()) return target;
    const bool typeRow = isTypeRow(tree_.rec);
    target.controlType = tree_.rec.CONTROLTYPEEQUATE;
    target.control = typeRow ? 0 : tree_.rec.CONTROLEQUATE;
    target.currentControl = typeRow && manager_.CHANGEGLOBALPROPERTIES == 1;
    if (conditionSetChosen()) target.setId = manager_.CONDITIONSETQUEUE.rec.CONDITIONALSETID;
    return target;
}

// --- condition sets --------------------------------------------------------------------------------

void RestyleEditor::SelectConditionSet() {
    // With no set chosen, the condition queue is emptied. The unconditional set has no conditions
    // to edit, so its condition tab is disabled and the property tab is shown.
    if (!conditionSetChosen()) {
        manager_.CONDITIONQUEUE.free();
        return;
    }
    const bool unconditional = clip(manager_.CONDITIONSETQUEUE.rec.CONDITIONALSET.view()) == kUnconditional;
    if (unconditional) selectTab("?PROPERTYTAB");
    window_.setProperty(equate("?CONDITIONTAB"), PROP::Disable, unconditional ? 1 : 0);
    conditions_.reload();
}

// Its conditions, then its stored rows, then the set itself.
void RestyleEditor::deleteConditionSet() {
    Queue<CONDITIONSETQUEUERecord>& sets = manager_.CONDITIONSETQUEUE;
    if (!conditionSetChosen() || clip(sets.rec.CONDITIONALSET.view()) == kUnconditional) return;
    const Long setId = sets.rec.CONDITIONALSETID;
    manager_.CONDITIONSETFILECONDITIONALSETIDFIELD.setNumber(setId);
    // Nothing is removed when the set row is not in the file.
    if (manager_.CONDITIONSETFILE->get(*manager_.CONDITIONSETFILEPRIMARYKEY)) {
        // Each loop walks again from the set's start after every removal. It ends at the first row
        // of another set or at the end of the file.
        for (manager_.walkConditions(setId);
             manager_.CONDITIONFILE->next() && manager_.CONDITIONFILECONDITIONALSETIDFIELD.number() == setId;
             manager_.walkConditions(setId))
            manager_.CONDITIONFILE->remove();
        for (manager_.walkSettings(setId);
             manager_.RESTYLEFILE->next() && manager_.RESTYLEFILECONDITIONALSETID.number() == setId;
             manager_.walkSettings(setId))
            manager_.RESTYLEFILE->remove();
        // The set row is read again by its id before it is removed.
        manager_.CONDITIONSETFILECONDITIONALSETIDFIELD.setNumber(setId);
        if (manager_.CONDITIONSETFILE->get(*manager_.CONDITIONSETFILEPRIMARYKEY)) manager_.CONDITIONSETFILE->remove();
    }
    loadConditionSets();
    FillPropertyList();
}

// --- properties ------------------------------------------------------------------------------------

void RestyleEditor::FillPropertyList() {
    // The chosen property's name is kept so the same property stays chosen after refilling. If it
    // was row 3 and is now row 5, row 5 is chosen; if it is gone, row 1 is chosen. With no tree
    // row, the list is emptied and the property sheet disabled.
    const Long list = equate("?ACTIVEPROPERTYLIST");
    window_.setProperty(list, PROP::Tip, "");
    const std::string kept = propertyChosen() ? clip(properties_.rec.PROPERTY.view()) : std::string();
    if (!treeRowChosen()) {
        properties_.free();
        window_.setProperty(list, PROP::Selected, 0);
        window_.setProperty(equate("?CONTROLTYPEPROPERTIESSHEET"), PROP::Disable, 1);
        window_.display();
        return;
    }
    const Long setId = conditionSetChosen() ? manager_.CONDITIONSETQUEUE.rec.CONDITIONALSETID : 0;
    fillOfferedProperties(manager_, tree_.rec.CONTROLTYPEEQUATE, setId, properties_);
    const std::size_t current = highlighted("?CONTROLLIST", tree_);
    if (isTypeRow(tree_.rec)) {
        // Choosing a type row opens it and closes the type row chosen before, through the sign of
        // LEVEL. The chosen row is then read back into the buffer.
        if (lastTypeRow_ != 0 && lastTypeRow_ != current && tree_.get(lastTypeRow_)) {
            tree_.rec.LEVEL = -std::abs(tree_.rec.LEVEL);
            tree_.put();
        }
        tree_.get(current);
        tree_.rec.LEVEL = std::abs(tree_.rec.LEVEL);
        tree_.put();
        lastTypeRow_ = current;
    }
    Long chosen = 1;
    for (std::size_t row = 1; row <= properties_.records(); ++row)
        if (!kept.empty() && clip(properties_.at(row).PROPERTY.view()) == kept) chosen = static_cast<Long>(row);
    window_.setProperty(list, PROP::Selected, chosen);
    LoadCurrentProperty();
    window_.setProperty(equate("?CONTROLTYPEPROPERTIESSHEET"), PROP::Disable, 0);
}

void RestyleEditor::LoadCurrentProperty() {
    // A type row's properties load for control 0, and no chosen set gives set 0. Without both a
    // tree row and a property, the pages load empty and the sheet is disabled.
    const bool chosen = treeRowChosen() && propertyChosen();
    if (chosen) {
        showScopeControls();
        const Long setId = conditionSetChosen() ? manager_.CONDITIONSETQUEUE.rec.CONDITIONALSETID : 0;
        edited_.load(properties_.rec.PROPERTYEQUATE, setId, isTypeRow(tree_.rec) ? 0 : tree_.rec.CONTROLEQUATE);
    } else {
        edited_.load(0, 0, 0);
    }
    window_.setProperty(equate("?CONTROLTYPEPROPERTIESSHEET"), PROP::Disable, chosen ? 0 : 1);
}

void RestyleEditor::StoreCurrentProperty() { edited_.store(); }

void RestyleEditor::showScopeControls() {
    // Type rows offer the scope option; control rows show the local string instead. The procedure
    // name is disabled while global changes are on for a type row.
    const bool typeRow = isTypeRow(tree_.rec);
    window_.setProperty(equate("?CHANGEGLOBALPROPERTIES"), PROP::Hide, typeRow ? 0 : 1);
    window_.setProperty(equate("?CHANGELOCALPROPERTYSTRING"), PROP::Hide, typeRow ? 1 : 0);
    window_.setProperty(equate("?PROCEDURENAME"), PROP::Disable,
                        typeRow && manager_.CHANGEGLOBALPROPERTIES == 1 ? 1 : 0);
}

void RestyleEditor::takeScope() {
    // The pending value is stored first, since the reload that follows replaces it. Selected 1
    // turns global on and 2 turns it off. Any other value, as at the Accepted posted on
    // OpenWindow, keeps the switch, and the option is then set to show it.
    StoreCurrentProperty();
    const Long option = equate("?CHANGEGLOBALPROPERTIES");
    const Long choice = window_.numberProperty(option, PROP::Selected);
    if (choice == 1 || choice == 2) manager_.CHANGEGLOBALPROPERTIES = choice == 1 ? 1 : 0;
    const bool global = manager_.CHANGEGLOBALPROPERTIES == 1;
    window_.setProperty(option, PROP::Selected, global ? 1 : 2);
    window_.setProperty(equate("?PROCEDURENAME"), PROP::Disable, global ? 1 : 0);
    SelectControlTreeRow();
    window_.display();
}

// --- events ----------------------------------------------------------------------------------------

void RestyleEditor::takeEvent() {
    const Long field = window_.field();
    switch (window_.event()) {
        // The first tree row and first set are chosen, and posted events then load them and align
        // the scope option.
        case EVENT::OpenWindow:
            window_.setProperty(equate("?CONDITIONSETLIST"), PROP::Selected, 1);
            window_.setProperty(equate("?CONTROLLIST"), PROP::Selected, 1);
            window_.post({.event = EVENT::NewSelection, .field = equate("?CONTROLLIST")});
            window_.post({.event = EVENT::NewSelection, .field = equate("?CONDITIONSETLIST")});
            window_.post({.event = EVENT::Accepted, .field = equate("?CHANGEGLOBALPROPERTIES")});
            break;
        case EVENT::CloseWindow: done_ = true; break;
        case EVENT::Expanded:
        case EVENT::Contracted:
            if (field == equate("?CONTROLLIST")) takeTreeToggle(window_.event() == EVENT::Expanded);
            break;
        case EVENT::AlertKey: naming_.takeAlertKey(field); break;
        case EVENT::NewSelection: takeNewSelection(field); break;
        case EVENT::Accepted:
            takeAccepted(field);
            // OK ends the window without storing; any other Accepted stores the current property
            // after it is handled.
            if (field != equate("?OKBUTTON")) StoreCurrentProperty();
            break;
        default: break;
    }
}

// The row toggled is the tree's TreeRow. A row without controls is never opened, and the sign of
// LEVEL keeps its state.
void RestyleEditor::takeTreeToggle(bool open) {
    if (!tree_.get(static_cast<std::size_t>(window_.numberProperty(equate("?CONTROLLIST"), PROP::TreeRow)))) return;
    if (open && tree_.rec.NUMBEROFCONTROLS == 0) return;
    tree_.rec.LEVEL = open ? std::abs(tree_.rec.LEVEL) : -std::abs(tree_.rec.LEVEL);
    tree_.put();
}

void RestyleEditor::takeNewSelection(Long field) {
    // The condition page and the value pages take their own selections first.
    if (conditions_.takeNewSelection(field) || edited_.pages().takeNewSelection(field)) return;
    if (field == equate("?CONTROLLIST")) {
        if (treeRowChosen()) SelectControlTreeRow();
    } else if (field == equate("?CONDITIONSETLIST")) {
        // Choosing a set shows the condition tab before the set and its properties are loaded.
        if (!conditionSetChosen()) return;
        selectTab("?CONDITIONTAB");
        SelectConditionSet();
        FillPropertyList();
    } else if (field == equate("?ACTIVEPROPERTYLIST")) {
        if (!propertyChosen()) return;
        selectTab("?PROPERTYTAB");
        LoadCurrentProperty();
        window_.setProperty(equate("?ACTIVEPROPERTYLIST"), PROP::Tip, clip(properties_.rec.PROPERTYDESCRIPTION.view()));
    }
}

void RestyleEditor::takeAccepted(Long field) {
    // The condition page, the value pages and the set naming, which handles "&New", take their own
    // fields first.
    if (conditions_.takeAccepted(field) || edited_.takeAccepted(field) || naming_.takeAccepted(field)) return;
    if (field == equate("?CHANGECONDITIONSETBUTTON")) {
        naming_.startChange();
    } else if (field == equate("?DELETECONDITIONSETBUTTON")) {
        deleteConditionSet();
    } else if (field == equate("?SHOWALLCONTROLTYPES") || field == equate("?SHOWMODIFIEDCONTROLTYPESONLY")) {
        FillControlTree();
        SelectControlTreeRow();
    } else if (field == equate("?CHANGEGLOBALPROPERTIES")) {
        takeScope();
    } else if (field == equate("?CONFIGUREPROPERTIESBUTTON")) {
        manager_.ConfigureProperties(styled_);
        FillControlTree();
        SelectControlTreeRow();
        window_.display();
    } else if (field == equate("?OKBUTTON")) {
        done_ = true;
    }
}

// --- helpers ---------------------------------------------------------------------------------------

// Each reads the chosen row into its queue's buffer.
bool RestyleEditor::treeRowChosen() {
    const std::size_t row = highlighted("?CONTROLLIST", tree_);
    return row != 0 && tree_.get(row);
}

bool RestyleEditor::propertyChosen() {
    const std::size_t row = highlighted("?ACTIVEPROPERTYLIST", properties_);
    return row != 0 && properties_.get(row);
}

bool RestyleEditor::conditionSetChosen() {
    const std::size_t row = highlighted("?CONDITIONSETLIST", manager_.CONDITIONSETQUEUE);
    return row != 0 && manager_.CONDITIONSETQUEUE.get(row);
}

void RestyleEditor::selectTab(std::string_view tab) {
    const Long sheet = equate("?CONDITIONALSHEET");
    // Page 1 is the condition tab; any other name gives page 2. The sheet is changed only when it
    // is on another page.
    const Long page = tab == "?CONDITIONTAB" ? kConditionPage : kPropertyPage;
    if (window_.numberProperty(sheet, PROP::Selected) != page) window_.setProperty(sheet, PROP::Selected, page);
}

std::size_t RestyleEditor::highlighted(std::string_view list, const QueueBase& rows) const {
    // A Selected value outside 1 to the queue's row count gives 0, read as nothing chosen.
    const Long row = window_.numberProperty(equate(list), PROP::Selected);
    return row >= 1 && static_cast<std::size_t>(row) <= rows.records() ? static_cast<std::size_t>(row) : 0;
}

// One editor per call; it returns when the window closes.
void ZelStylemanagerClass::ConfigureRestyle(ZelRestyleClass& caller, Long control, Byte allControlTypes) {
    RestyleEditor(*this, caller, control, allControlTypes).run();
}
