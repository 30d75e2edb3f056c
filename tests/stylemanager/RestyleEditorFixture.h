// The restyle editor opened in the running program from the configuration
// over the connection window, as a user opens it, and what it stores read
// through the style manager's own files while the configuration is up.
#pragma once

#include "programsupport/ProgramFixture.h"
#include "programsupport/StoredSettings.h"

#include "app/main/Globals.h"
#include "platform/data/RecordRef.h"
#include "platform/files/KeyedFile.h"
#include "platform/ui/WindowView.h"
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ZelStylemanagerClass.h"

#include <QTableView>
#include <optional>

// The tests of the editor use it with `using namespace editortest`.
namespace editortest {

using namespace platform;

inline constexpr const char* kConnectionTitle = "Choose an ODB Cconnection";
inline constexpr const char* kProcedure = "ChooseODBCconnection";
inline constexpr Long kConfigureKey = KEY::Ctrl + KEY::Alt + KEY::letter('S');

struct SetRow {
    std::string user, profile, procedure, group, name;
    Long id = 0;
    bool operator==(const SetRow&) const = default;
};

inline QTableView& listOf(Window& w, std::string_view label) {
    auto* list = qobject_cast<QTableView*>(w.view()->widget(w.equate(label)));
    if (!list) throw std::runtime_error(std::string(label) + " is no list");
    return *list;
}
// The queue position of the row showing that text in the given column.
inline int rowOf(Window& w, std::string_view label, int column, std::string_view text) {
    QTableView& list = listOf(w, label);
    for (int row = 0; row < list.model()->rowCount(); ++row)
        if (list.model()->index(row, column - 1).data().toString().toStdString() == text) return row + 1;
    throw std::runtime_error(std::string(label) + " shows no " + std::string(text));
}

// The rows a list shows, its columns joined by "|".
inline std::vector<std::string> shown(Window& w, std::string_view label) {
    QTableView& list = listOf(w, label);
    std::vector<std::string> rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        if (list.isRowHidden(row)) continue;
        std::string text;
        for (int column = 0; column < list.model()->columnCount(); ++column)
            text += (column ? "|" : "") + list.model()->index(row, column).data().toString().toStdString();
        rows.push_back(text);
    }
    return rows;
}
// The condition sets of a group, as the file holds them.
inline std::vector<SetRow> setsOf(const std::string& group) {
    ZelStylemanagerClass& m = StyleManager;
    std::vector<SetRow> rows;
    clearRecord(*m.CONDITIONSETFILE->record().fields, m.CONDITIONSETFILE->record().buffer);
    m.CONDITIONSETFILE->set(*m.CONDITIONSETFILEPRIMARYKEY);
    while (m.CONDITIONSETFILE->next())
        if (clip(m.CONDITIONSETFILEGROUPNAMEFIELD.text()) == group)
            rows.push_back({clip(m.CONDITIONSETFILEUSERNAMEFIELD.text()), clip(m.CONDITIONSETFILEPROFILEFIELD.text()),
                            clip(m.CONDITIONSETFILEPROCEDURENAMEFIELD.text()), group,
                            clip(m.CONDITIONSETFILECONDITIONALSETFIELD.text()),
                            static_cast<Long>(m.CONDITIONSETFILECONDITIONALSETIDFIELD.number())});
    return rows;
}
inline std::optional<SetRow> setNamed(const std::string& group, const std::string& name) {
    for (const SetRow& row : setsOf(group))
        if (row.name == name) return row;
    return std::nullopt;
}
inline std::optional<PROPERTYSETTINGRecord> stored(Long setId, Long property) {
    PROPERTYSETTINGRecord setting;
    if (!StyleManager.LoadGroup(recordRef(setting), setId, restyle::propertyName(property))) return std::nullopt;
    return setting;
}
inline bool storesAnything(Long setId) {
    ZelStylemanagerClass& m = StyleManager;
    m.RESTYLEFILECONDITIONALSETID.setNumber(setId);
    m.RESTYLEFILEPROPERTYFIELD.setText("");
    m.RESTYLEFILEPARAMETERFIELD.setText("");
    m.RESTYLEFILE->set(*m.RESTYLEFILEPRIMARYKEY, *m.RESTYLEFILEPRIMARYKEY);
    return m.RESTYLEFILE->next() && m.RESTYLEFILECONDITIONALSETID.number() == setId;
}
inline std::string user() { return upper(clip(StyleManager.USERNAME->view())); }
inline std::string profile() { return clip(StyleManager.CURRENTPROFILE.view()); }

// The editor opened as a user opens it: F2's connection window, Ctrl+Alt+S's
// configuration, and its restyle button.
class EditorOpening : public ProgramFixture {
protected:
    Window& openEditor() {
        connection_ = &openWindow(KEY::F2, kConnectionTitle);
        drive::pressKey(*connection_, kConfigureKey);
        configuration_ = drive::waitForWindow("Zelora maatwerk");
        if (!configuration_) throw std::runtime_error("the configuration did not open");
        drive::click(*configuration_, "?CONFIGURERESTYLEBUTTON");
        Window* w = drive::waitForWindow("ZelRestyle");
        if (!w) throw std::runtime_error("the restyle editor did not open");
        return *w;
    }

    Window* connection_ = nullptr;
    Window* configuration_ = nullptr;
};

class ConfigureRestyleTest : public EditorOpening {
protected:
    void SetUp() override {
        EditorOpening::SetUp();
        startProgram();
        StyleManager.USEFADING = 0;  // no window waits for its fade
        // The property file offers the text of buttons and entries.
        storeSetting(StyleManager, {.group = restyle::controlTypeGroup(CREATE::button), .controlType = CREATE::button,
                                    .property = PROP::Text, .value = "Dicht"});
        storeSetting(StyleManager, {.procedure = kProcedure, .group = restyle::controlTypeGroup(CREATE::entry),
                                    .controlType = CREATE::entry, .property = PROP::Text, .value = "x", .enabled = 0});
    }

    // "&New", the name typed and Enter (or Esc).
    static void nameNewSet(Window& w, const std::string& name, Long key = KEY::Enter) {
        drive::click(w, "?INSERTCONDITIONSETBUTTON");
        drive::type(w, "?CONDITIONSETNAMEEDITOR", name);
        drive::pressKey(w, key);
    }
    static std::string chosenSet(Window& w) {
        const Long row = w.numberProperty(w.equate("?CONDITIONSETLIST"), PROP::Selected);
        const auto& sets = StyleManager.CONDITIONSETQUEUE;
        return row >= 1 && static_cast<std::size_t>(row) <= sets.records()
                   ? clip(sets.at(static_cast<std::size_t>(row)).CONDITIONALSET.view())
                   : "";
    }

};

// Rows of the property configuration's lists.
inline int rowOfType(Long controlType) {
    const ControlTypeList& types = StyleManager.CONTROLTYPESQUEUE;
    for (std::size_t i = 1; i <= types.records(); ++i)
        if (types.at(i).CONTROLTYPEEQUATE == controlType) return static_cast<int>(i);
    throw std::runtime_error("no control type " + std::to_string(controlType));
}

inline int catalogueRowOf(Long property) {
    const PropertyCatalogue& catalogue = StyleManager.CLARIONCONTROLPROPERTIESQUEUE;
    for (std::size_t i = 1; i <= catalogue.records(); ++i)
        if (catalogue.at(i).PROPERTYEQUATE == property) return static_cast<int>(i);
    throw std::runtime_error("property " + std::to_string(property) + " is not in the catalogue");
}

}  // namespace editortest
