// The restyle editor (ConfigureRestyle): a control type for the whole
// program or for this procedure, or one control, with the condition sets of
// that choice and the properties each set switches on. Every change is
// written to the restyle files at once; the close button ends the editing.
// The property being edited is an EditedProperty.
#pragma once

#include "platform/ui/Window.h"
#include "stylemanager/ConditionEditor.h"
#include "stylemanager/ConditionSetNaming.h"
#include "stylemanager/EditedProperty.h"
#include "stylemanager/P23_CONFIGUREWINDOW.h"

#include <string>

class ZelRestyleClass;
class ZelStylemanagerClass;

class RestyleEditor {
public:
    RestyleEditor(ZelStylemanagerClass& manager, ZelRestyleClass& styled, platform::Long control,
                  platform::Byte allControlTypes);
    void run();

protected:
    void SetupEditorWindow();
    void FillControlTree();
    void SelectControlTreeRow();
    void SelectConditionSet();
    void FillPropertyList();
    void LoadCurrentProperty();
    void StoreCurrentProperty();

private:
    void open();
    void takeEvent();
    void takeAccepted(platform::Long field);
    void takeNewSelection(platform::Long field);
    void takeTreeToggle(bool open);
    void takeScope();
    void deleteConditionSet();
    void loadConditionSets();
    void addTypeRows();
    void addControlRows();
    void pruneTree();
    void showScopeControls();
    bool treeRowChosen();
    bool propertyChosen();
    bool conditionSetChosen();
    std::string groupOfTreeRow() const;
    ConditionTarget conditionTarget();
    std::string translated(std::string_view text);
    void selectTab(std::string_view tab);
    std::size_t highlighted(std::string_view list, const platform::QueueBase& rows) const;
    platform::Long equate(std::string_view label) const { return window_.equate(label); }

    ZelStylemanagerClass& manager_;
    ZelRestyleClass& styled_;
    platform::Long control_;
    platform::Byte allControlTypes_;
    ConfigureRestyleLocals locals_;
    platform::Queue<CONTROLTREEQUEUERecord>& tree_ = locals_.CONTROLTREEQUEUE;
    platform::Queue<EDITORPROPERTIESRecord>& properties_ = locals_.PROPERTIESQUEUE;
    platform::Window window_;
    ConditionEditor conditions_;
    ConditionSetNaming naming_;
    EditedProperty edited_;
    std::size_t lastTypeRow_ = 0;
    bool done_ = false;
};
