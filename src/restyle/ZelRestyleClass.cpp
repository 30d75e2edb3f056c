/*
 * Restyles one procedure's window from condition sets held in keyed files, and puts the window
 * back when styling is turned off. Init binds the object to its RestyleManager and the manager's
 * files. AddControl snapshots each registered control's properties. Open records every field's
 * opening geometry and runs the first Restyle. During a pass a Reading guard keeps savepoints on
 * the files and caches scopes, conditions, settings and expression results, so each is read once
 * per outermost pass. For each control, sets are applied global, then local, then the control's
 * own group; writes collect in pending_ and are flushed to the window together. TakeEvent sends
 * window events to sizing, title bar, marker, fading and configure-picker handling.
 */
#include "restyle/ZelRestyleClass.h"

#include "platform/eval/Evaluate.h"
#include "platform/fiber/Scheduler.h"
#include "platform/files/FileKey.h"
#include "platform/files/FileSavepoint.h"
#include "platform/files/KeyedFile.h"
#include "platform/system/Errors.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowCalls.h"
#include "platform/ui/WindowMessages.h"
#include "restyle/DialogUnitsOnly.h"
#include "restyle/EngineProperties.h"
#include "restyle/PickerEvents.h"
#include "restyle/RestyleManager.h"
#include "restyle/ValueLayouts.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

using platform::Byte;
using platform::clip;
using platform::Long;
using platform::Short;
using platform::Window;
using restyle::DialogUnitsOnly;
using namespace restyle::engine;
namespace CREATE = platform::CREATE;
namespace EVENT = platform::EVENT;
namespace KEY = platform::KEY;
namespace PROP = platform::PROP;

namespace {

// What the window tells the configure-directly picker.
constexpr Byte kConsumed = 5;

// Used as CAPTIONHEIGHT while CUSTOMTITLEBAR is on; otherwise CAPTIONHEIGHT is 0.
constexpr Short kTitleBarHeight = 12;
// Coordinate that the selection marker is moved to, far outside the window, before the configure
// hotkey opens configuration.
constexpr Long kMarkerParked = -9999;

// A registered control's properties as they were registered: the control
// list's field and the property it holds. Where two fields hold one property
// (the typeface as a name and as a number, the colour three times), the one
// that puts it back comes first.
struct SnapshotField {
    // The name looked up in ControlListRecord's field table; it must match a field there.
    const char* field;
    // The window property whose registered value is stored in that field.
    Long property;
};
// Index i here is also index i in snapshotField's cached field list. removeStyling restores
// properties in this order.
constexpr SnapshotField kSnapshot[] = {
    {"PROP:TEXT", PROP::Text},
    {"PROP:MAXIMIZE", PROP::Maximize},
    {"PROP:XPOS", PROP::Xpos},
    {"PROP:YPOS", PROP::Ypos},
    {"PROP:WIDTH", PROP::Width},
    {"PROP:HEIGHT", PROP::Height},
    {"PROP:DISABLE", PROP::Disable},
    {"PROP:FLAT", PROP::Flat},
    {"PROP:TRN", PROP::Trn},
    {"PROP:STD", PROP::Std},
    {"PROP:FONTNAME", PROP::FontName},
    {"PROP:FONT", PROP::Font},
    {"PROP:FONTSIZE", PROP::FontSize},
    {"PROP:FONTCOLOR", PROP::FontColor},
    {"PROP:FONTSTYLE", PROP::FontStyle},
    {"PROP:COLOR", PROP::Color},
    {"PROP:BACKGROUND", PROP::Background},
    {"PROP:FILLCOLOR", PROP::FillColor},
    {"PROP:SELECTEDCOLOR", PROP::SelectedColor},
    {"PROP:SELECTEDFILLCOLOR", PROP::SelectedFillColor},
    {"PROP:ICON", PROP::Icon},
    {"PROP:WALLPAPER", PROP::WallPaper},
};

// Only these four properties are treated as colours by registeredValue. Background and FillColor
// are not, so an empty value for them stays empty.
bool isColour(Long property) {
    return property == PROP::FontColor || property == PROP::Color || property == PROP::SelectedColor ||
           property == PROP::SelectedFillColor;
}

// Looks up every kSnapshot field once, on the first call, in a static vector aligned with
// kSnapshot. It then binds the wanted field to the given row. The const_cast lets the same helper
// fill a row in AddControl and read one in removeStyling.
platform::FieldRef snapshotField(const ControlListRecord& row, std::size_t snapshot) {
    static const std::vector<const platform::FieldInfo*> fields = [] {
        std::vector<const platform::FieldInfo*> found;
        for (const SnapshotField& field : kSnapshot) found.push_back(ControlListRecord::fieldTable().find(field.field));
        return found;
    }();
    return {*fields[snapshot], const_cast<ControlListRecord*>(&row)};
}

// A colour never set is none (-1), not black.
std::string registeredValue(const Window& window, Long control, Long property) {
    std::string value = window.property(control, property);
    // For example, an empty FontColor is stored as "-1", while an empty Text stays "".
    return value.empty() && isColour(property) ? "-1" : value;
}

// removeStyling uses this to skip restoring the window's own place and size (control 0) from its
// snapshot.
bool isGeometry(Long property) {
    return property == PROP::Xpos || property == PROP::Ypos || property == PROP::Width || property == PROP::Height;
}

}  // namespace

// The per-pass read state: a savepoint on each bound file, plus caches that last as long as the
// outermost Reading.
struct ZelRestyleClass::PassReads {
    explicit PassReads(ZelRestyleClass& object) {
        // Before Init, STYLEMANAGER is null, so the property file is left out.
        platform::KeyedFile* properties = object.STYLEMANAGER ? object.STYLEMANAGER->PROPERTYFILE : nullptr;
        // Files not yet bound (null) get no savepoint.
        for (platform::KeyedFile* file : {properties, object.CONDITIONSETFILE, object.CONDITIONFILE, object.RESTYLEFILE})
            if (file) transactions.push_back(std::make_unique<platform::FileSavepoint>(*file));
    }
    ~PassReads() {
        // Releases every savepoint taken by the constructor when the outermost Reading ends.
        for (auto& transaction : transactions) transaction->release();
    }

    std::vector<std::unique_ptr<platform::FileSavepoint>> transactions;
    using Groups = std::map<std::string, platform::Queue<CONDITIONSETQUEUERecord>, std::less<>>;
    // Key 0 is the procedure's own scope and 1 the global scope. A scope is filled whole on its
    // first request.
    std::map<Byte, Groups> scopes;  // by Global: the sets of every group
    // Conditions per condition set id, copied from CONDITIONQUEUE when first loaded.
    std::map<Long, platform::Queue<CONDITIONQUEUERecord>> conditions;
    // Keyed by (set id, property). A nullopt that is found again means the lookup already failed,
    // so nullptr is returned without reading again.
    std::map<std::pair<Long, Long>, std::optional<Setting>> settings;
    // Per set: property name, then parameter name, then stored value.
    std::map<Long, SetRows> rows;  // by set
    // Property equates the property file offers per control type, in key order.
    std::map<Long, std::vector<Long>> offered;
    // Result of each expression text evaluated during the pass.
    std::map<std::string, bool, std::less<>> decisions;  // by the conditions' expression
};

// Only a Reading made while no other is alive owns the PassReads. Nested Readings share it, so
// methods that each open a Reading can call one another without re-reading the files.
ZelRestyleClass::Reading::Reading(ZelRestyleClass& object) : object_(object), outermost_(!object.reads_) {
    if (outermost_) object_.reads_ = std::make_unique<PassReads>(object_);
}

ZelRestyleClass::Reading::~Reading() {
    // Dropping the caches and savepoints only at the outermost end keeps every pointer and
    // reference into them valid for the whole pass.
    if (outermost_) object_.reads_.reset();
}

ZelRestyleClass::ZelRestyleClass() = default;

// The qualified call runs this class's Kill even during destruction.
ZelRestyleClass::~ZelRestyleClass() { ZelRestyleClass::Kill(); }

// --- binding ----------------------------------------------------------------------

Byte ZelRestyleClass::Init(const std::string& procedureName, RestyleManager& styleManager) {
    // Init must run before any other method that uses STYLEMANAGER, because GetProperty and the
    // passes dereference it without a check.
    STYLEMANAGER = &styleManager;
    PROCEDURENAME = clip(procedureName);
    USERNAME = styleManager.USERNAME;
    // Keeps a pointer to the manager's member, so later changes made through the manager are seen
    // here.
    REFCHANGEGLOBALPROPERTIES = &styleManager.CHANGEGLOBALPROPERTIES;
    REFCURRENTPROFILE = styleManager.CURRENTPROFILE;
    CLARIONCONTROLPROPERTIESQUEUE = &styleManager.CLARIONCONTROLPROPERTIESQUEUE;
    RestyleManager& s = styleManager;
    // Binds the condition set, condition and restyle files and their fields from the manager.
    // These must be in place before any pass reads the files.
    SetConditionSetFile(*s.CONDITIONSETFILE, *s.CONDITIONSETFILEPRIMARYKEY, *s.CONDITIONSETFILESORTKEY,
                        s.CONDITIONSETFILEUSERNAMEFIELD, s.CONDITIONSETFILEPROFILEFIELD,
                        s.CONDITIONSETFILEPROCEDURENAMEFIELD, s.CONDITIONSETFILEGROUPNAMEFIELD,
                        s.CONDITIONSETFILECONDITIONALSETFIELD, s.CONDITIONSETFILECONDITIONALSETIDFIELD);
    SetConditionFile(*s.CONDITIONFILE, *s.CONDITIONFILEPRIMARYKEY, s.CONDITIONFILECONDITIONALSETIDFIELD,
                     s.CONDITIONFILECONDITIONALIDFIELD, s.CONDITIONFILECONTROLFIELD, s.CONDITIONFILEPROPERTYEQUATEFIELD,
                     s.CONDITIONFILEOPERATORFIELD, s.CONDITIONFILEVALUEFIELD, s.CONDITIONFILEMANUALVALUEFIELD);
    SetRestyleFile(*s.RESTYLEFILE, *s.RESTYLEFILEPRIMARYKEY, s.RESTYLEFILECONDITIONALSETID, s.RESTYLEFILEPROPERTYFIELD,
                   s.RESTYLEFILEPARAMETERFIELD, s.RESTYLEFILEVALUEFIELD);
    // Returns 1 when the start limit refuses this procedure, and 0 otherwise.
    return limitRefuses(procedureName) ? 1 : 0;
}

// Read before anything is registered: the type scopes of a plain window. A
// negative limit refuses every start.
bool ZelRestyleClass::limitRefuses(std::string_view procedureName) {
    // When the window type has no kLimitProcedureStart setting, there is no limit. Control 0 with
    // lookUpType 0 takes the type from CREATE::window.
    if (!GetProperty(0, kLimitProcedureStart, CREATE::window, 0)) return false;
    const auto limit = static_cast<Long>(platform::leadingNumber(STYLEMANAGER->CONTROLPROPERTYGROUP.VALUE.view()));
    // A limit of 0 also means unlimited.
    if (limit == 0) return false;
    Byte running = 0;
    ZelRestyleClass* first = nullptr;
    // Open adds this object to the list only later, so the count covers only other objects already
    // open under the same clipped name.
    for (ZelRestyleClass* object : STYLEMANAGER->RESTYLECLASSLIST) {
        if (clip(object->PROCEDURENAME.view()) != clip(procedureName)) continue;
        if (!first) first = object;
        ++running;
    }
    // For example, with limit 2 and two already running, 2 < 2 fails and the start is refused. A
    // negative limit is never above the count, so it always refuses.
    if (running < limit) return false;
    // The first running instance of the procedure is made active in place of the refused one.
    if (first && first->PROCEDUREWINDOW) first->PROCEDUREWINDOW->setProperty(0, PROP::Active, 1);
    return true;
}

// A control already registered, or a call with no target window, leaves the queue unchanged. The
// DialogUnitsOnly guard stays in scope while the properties are read.
void ZelRestyleClass::AddControl(const std::string& description, const std::string& label, Long control) {
    if (registered(control)) return;
    Window* window = platform::TARGET();
    if (!window) return;
    const DialogUnitsOnly units(*window);
    // Clears the record first so that no field from the previous registration carries into this
    // row.
    CONTROLPROPERTIESQUEUE.clear();
    ControlListRecord& row = CONTROLPROPERTIESQUEUE.rec;
    row.CONTROLEQUATE = control;
    row.CONTROLTYPEEQUATE = window->numberProperty(control, PROP::Type);
    // The clipped, upper-cased label is what controlGroup later uses to find the control's own
    // sets.
    row.CONTROLEQUATESTRING = platform::upper(clip(label));
    row.CONTROLDESCRIPTION = description;
    // Stores each kSnapshot property's current value as text in its matching field.
    for (std::size_t i = 0; i < std::size(kSnapshot); ++i)
        snapshotField(row, i).setText(registeredValue(*window, control, kSnapshot[i].property));
    // The row is inserted in CONTROLTYPEEQUATE order.
    CONTROLPROPERTIESQUEUE.add({{"CONTROLTYPEEQUATE"}});
    // labels_ is what registered() consults. A control counts as registered only from this point
    // on.
    labels_.emplace(control, row.CONTROLEQUATESTRING.str());
}

// Returns the stored label, or nullptr for a control that was never added.
const std::string* ZelRestyleClass::registered(Long control) const {
    const auto label = labels_.find(control);
    return label == labels_.end() ? nullptr : &label->second;
}

// Everything up to the first Restyle happens inside one Reading, so settings, geometry recording
// and the first pass share a single set of savepoints and caches.
void ZelRestyleClass::Open(Window& window, Byte selection) {
    CONTROLSELECTION = selection;
    PROCEDUREWINDOW = &window;
    PROCEDURETHREAD = static_cast<Byte>(platform::THREAD());
    PROCEDUREHANDLE = window.handle();
    {
        const Reading reading(*this);
        LoadWindowSettings();
        // Order matters here: settings load first, then immediate mode and the configure hotkey
        // alert, then registration with the manager.
        window.setProperty(0, PROP::Imm, 1);
        window.alert(0, STYLEMANAGER->CONFIGUREHOTKEY);
        STYLEMANAGER->AddRestyleClass(*this);
        {
            const DialogUnitsOnly units(window);
            // The window (0) is recorded first, then each field in nextField order until nextField
            // returns 0.
            recordGeometry(0);
            for (Long n = window.nextField(0); n != 0; n = window.nextField(n)) recordGeometry(n);
            // The restored size is the base that relaidOut adds grownX_ and grownY_ to.
            ORGINALWIDTH = static_cast<Short>(window.restored(PROP::Width));
            ORGINALHEIGHT = static_cast<Short>(window.restored(PROP::Height));
        }
        PREVIOUSRATIO = 1.0;
        // With reload 0 and fromResize 1, Restyle does not load the window settings again; they
        // were just loaded above.
        Restyle(0, 1);
    }
    // Fading waits: the files are not held meanwhile.
    if (fading()) FadeWindow(window, 1, 0, 1, 0, 1, 0);
}

// Finds the control's existing row by CONTROLEQUATE. If the row exists, get loads it into rec.
void ZelRestyleClass::recordGeometry(Long control) {
    const Window& w = *PROCEDUREWINDOW;
    RESIZEQUEUERecord& row = RESIZEQUEUE.rec;
    row.CONTROLEQUATE = control;
    // Recorded again, a control keeps the font it opened with.
    const bool recorded = RESIZEQUEUE.get({{"CONTROLEQUATE"}});
    row.XPOS = static_cast<Short>(w.numberProperty(control, PROP::Xpos));
    row.YPOS = static_cast<Short>(w.numberProperty(control, PROP::Ypos));
    row.WIDTH = static_cast<Short>(w.numberProperty(control, PROP::Width));
    row.HEIGHT = static_cast<Short>(w.numberProperty(control, PROP::Height));
    if (recorded) {
        // Overwrites the found row with the new position and size.
        RESIZEQUEUE.put();
        return;
    }
    row.FONTNAME = w.property(control, PROP::FontName);
    row.FONTSIZE = static_cast<Byte>(w.numberProperty(control, PROP::FontSize));
    RESIZEQUEUE.add({{"CONTROLEQUATE"}});
    // Records the font the window actually shows, which may differ from the FontName and FontSize
    // properties stored above.
    const platform::ShownFont shown = w.shownFont(control);
    openingFonts_[control] = {shown.typeface, shown.size};
}

// Re-records the geometry and re-applies each control's stored positions, so controls keep this
// pass's placements after a new layout.
void ZelRestyleClass::relaidOut() {
    Window& w = *PROCEDUREWINDOW;
    {
        const DialogUnitsOnly units(w);
        recordGeometry(0);
        ORGINALWIDTH = static_cast<Short>(w.restored(PROP::Width));
        ORGINALHEIGHT = static_cast<Short>(w.restored(PROP::Height));
        for (Long n = w.nextField(0); n != 0; n = w.nextField(n)) {
            // walked() guarantees an opening geometry, so the dereference below has a row.
            if (!walked(n)) continue;
            recordGeometry(n);
            RESIZEQUEUERecord geometry = *openingGeometry(n);
            // Positions are re-applied in the order applyEngineValue stored them during the last
            // pass.
            if (const auto positions = positions_.find(n); positions != positions_.end())
                for (const std::string& position : positions->second) applyPosition(n, geometry, position);
            ResizeControls(n, geometry, 0, 0);
        }
        followImages();
        // For example, ORGINALWIDTH 300 and grownX_ 20 give a window width of 320.
        place(0, w.numberProperty(0, PROP::Xpos), w.numberProperty(0, PROP::Ypos), ORGINALWIDTH + grownX_,
              ORGINALHEIGHT + grownY_);
        ShowImages();
    }
    // These are read after the guard ends, matching the way takeSized reads the size it compares
    // them with.
    OLDWINDOWWIDTH = static_cast<Short>(w.numberProperty(0, PROP::Width));
    OLDWINDOWHEIGHT = static_cast<Short>(w.numberProperty(0, PROP::Height));
    // The title bar is placed only when a custom title bar is on and its caption control exists.
    if (CUSTOMTITLEBAR != 0 && CAPTIONREGIONCONTROL != 0) placeTitleBar();
    if (rounded_) roundCorners();
}

void ZelRestyleClass::Kill() {
    // The picker is waited for before anything is torn down.
    waitForPicker();
    // The tree's thread works on this object's queues.
    endMenuTree();
    // STYLEMANAGER is null when Init never ran.
    if (STYLEMANAGER) STYLEMANAGER->DeleteRestyleClass(*this);
}

// --- settings -----------------------------------------------------------------------

// A pass reads most groups of both scopes: each scope is read whole, once.
const platform::Queue<CONDITIONSETQUEUERecord>& ZelRestyleClass::setsOf(Byte global, const std::string& group) {
    // Static, so the returned reference stays valid when the group is missing.
    static const platform::Queue<CONDITIONSETQUEUERecord> none;
    // Requires a live Reading, because reads_ is dereferenced without a check.
    auto [scope, unread] = reads_->scopes.try_emplace(global);
    if (unread)
        walkScope(global, [&groups = scope->second](std::string_view name, std::string_view set, Long setId) {
            platform::Queue<CONDITIONSETQUEUERecord>& sets = groups[std::string(name)];
            sets.rec.CONDITIONALSET = set;
            sets.rec.CONDITIONALSETID = setId;
            sets.add({{"CONDITIONALSET"}});
        });
    // A string key works with find here because the map uses the transparent std::less<>.
    const auto sets = scope->second.find(group);
    return sets == scope->second.end() ? none : sets->second;
}

// Requires a live Reading. CONDITIONQUEUE is left holding the conditions of the set loaded last.
const platform::Queue<CONDITIONQUEUERecord>& ZelRestyleClass::conditionsOf(Long setId) {
    auto [conditions, unread] = reads_->conditions.try_emplace(setId);
    if (unread) {
        LoadConditions(setId);
        conditions->second = CONDITIONQUEUE;
    }
    return conditions->second;
}

// A set is read whole at its first setting: a pass asks it for every
// property its controls' types are offered, and it stores few of them.
const ZelRestyleClass::SetRows& ZelRestyleClass::rowsOf(Long setId) {
    // Later rows with the same property and parameter overwrite earlier ones.
    auto [rows, unread] = reads_->rows.try_emplace(setId);
    if (unread)
        walkSetRows(setId, [&stored = rows->second](std::string_view property, std::string_view parameter,
                                                    std::string value) {
            stored[std::string(property)][std::string(parameter)] = std::move(value);
        });
    return rows->second;
}

// Returns the enabled flag, clipped value and CLARIONVALUE for the pair, or nullptr. The result is
// cached per pass.
const ZelRestyleClass::Setting* ZelRestyleClass::settingOf(Long setId, Long property) {
    auto [setting, unread] = reads_->settings.try_emplace({setId, property});
    // The pointer points into a std::map node, so it stays valid until the outermost Reading ends.
    if (!unread) return setting->second ? &*setting->second : nullptr;
    const SetRows& rows = rowsOf(setId);
    // A set without the property leaves nullopt cached, so later asks return nullptr straight
    // away.
    const auto stored = rows.find(restyle::propertyName(property));
    if (stored == rows.end()) return nullptr;
    PROPERTYSETTINGRecord group;
    // Gives fillRecord a copy of a parameter's value, or nullopt when the set has no row for that
    // parameter.
    const auto rowOf = [&parameters = stored->second](std::string_view parameter) -> std::optional<std::string> {
        const auto row = parameters.find(parameter);
        return row == parameters.end() ? std::nullopt : std::optional(row->second);
    };
    // If fillRecord fails, the lookup also counts as absent for the rest of the pass.
    if (!fillRecord(platform::recordRef(group), rowOf)) return nullptr;
    setting->second = Setting{group.ENABLED, clip(group.VALUE.view()), group.CLARIONVALUE};
    return &*setting->second;
}

// Positions the primary key at the type with an empty property name, so the scan starts at that
// type's first row.
const std::vector<Long>& ZelRestyleClass::offeredFor(Long controlType) {
    auto [offered, unread] = reads_->offered.try_emplace(controlType);
    if (!unread) return offered->second;
    RestyleManager& s = *STYLEMANAGER;
    s.PROPERTYFILECONTROLTYPEEQUATEFIELD.setNumber(controlType);
    s.PROPERTYFILEPROPERTYFIELD.setText("");
    s.PROPERTYFILE->set(*s.PROPERTYFILEPRIMARYKEY, *s.PROPERTYFILEPRIMARYKEY);
    // Stops at the first row of another type or at the end of the file.
    while (s.PROPERTYFILE->next() && s.PROPERTYFILECONTROLTYPEEQUATEFIELD.number() == controlType)
        offered->second.push_back(static_cast<Long>(s.PROPERTYFILEPROPERTYEQUATEFIELD.number()));
    return offered->second;
}

// The enabled value of the group's "-Unconditional-" set, into CONTROLPROPERTYGROUP.
Byte ZelRestyleClass::propertyIn(Byte global, const std::string& group, Long property) {
    const platform::Queue<CONDITIONSETQUEUERecord>& sets = setsOf(global, group);
    for (std::size_t i = 1; i <= sets.records(); ++i) {
        const CONDITIONSETQUEUERecord& set = sets.at(i);
        if (clip(set.CONDITIONALSET.view()) != restyle::kUnconditional) continue;
        const Setting* setting = settingOf(set.CONDITIONALSETID, property);
        if (!setting || setting->enabled == 0) return 0;
        // On success, the setting is copied into the manager's CONTROLPROPERTYGROUP, where callers
        // read VALUE.
        PROPERTYSETTINGRecord& group = STYLEMANAGER->CONTROLPROPERTYGROUP;
        group.ENABLED = setting->enabled;
        group.VALUE = setting->value;
        group.CLARIONVALUE = setting->clarionValue;
        return 1;
    }
    return 0;
}

Byte ZelRestyleClass::GetProperty(Long control, Long property, Long controlType, Byte lookUpType) {
    const Reading reading(*this);
    // The group is cleared first, so a failed lookup leaves an empty record rather than the
    // previous result.
    platform::clearRecord(PROPERTYSETTINGRecord::fieldTable(), &STYLEMANAGER->CONTROLPROPERTYGROUP);
    // The first hit wins, in this order: the registered control's own group in the procedure
    // scope, then its type group in the procedure scope, then its type group in the global scope.
    if (const std::string* label = registered(control); label && propertyIn(0, restyle::controlGroup(*label), property))
        return 1;
    // With lookUpType 1 and an open window, the type comes from the window; otherwise the given
    // controlType is used.
    const Long type =
        lookUpType == 1 && PROCEDUREWINDOW ? PROCEDUREWINDOW->numberProperty(control, PROP::Type) : controlType;
    const std::string group = restyle::controlTypeGroup(type);
    return propertyIn(0, group, property) || propertyIn(1, group, property) ? 1 : 0;
}

// A window-level setting as a number, or 0 when it is not set. Before Open, the type looked up is
// 0.
Long ZelRestyleClass::windowSetting(Long property) {
    return GetProperty(0, property, 0, 1)
               ? static_cast<Long>(platform::leadingNumber(STYLEMANAGER->CONTROLPROPERTYGROUP.VALUE.view()))
               : 0;
}

// Only the first character of the value counts. For example, "10" gives "1" and fades, while "05"
// gives "0" and does not.
bool ZelRestyleClass::fading() {
    return GetProperty(0, kFadeWindows, 0, 1) &&
           platform::leadingNumber(STYLEMANAGER->CONTROLPROPERTYGROUP.VALUE.view().substr(0, 1)) != 0;
}

// Returns 0 only when kNoPropertyStyling is found with a nonzero number; in every other case,
// styling is allowed.
Byte ZelRestyleClass::AllowStyling(Long control) {
    return GetProperty(control, kNoPropertyStyling, 0, 1) &&
                   platform::leadingNumber(STYLEMANAGER->CONTROLPROPERTYGROUP.VALUE.view()) != 0
               ? 0
               : 1;
}

void ZelRestyleClass::LoadWindowSettings() {
    const Reading reading(*this);
    WINDOWROUNDNESS = 0;
    IMAGEQUEUE.free();
    platform::clearRecord(*CONDITIONSETFILE->record().fields, CONDITIONSETFILE->record().buffer);
    // When DISABLERESTYLE is set, every flag below is forced to 0 and no images are loaded.
    DISABLERESTYLE = static_cast<Byte>(windowSetting(kDisableStyling));
    const bool on = DISABLERESTYLE == 0;
    AUTOMAXIMIZE = on ? static_cast<Byte>(windowSetting(kMaximizeAutomatic)) : 0;
    CUSTOMTITLEBAR = on ? static_cast<Byte>(windowSetting(kCustomTitleBar)) : 0;
    WINDOWSAVEPOSITION = on ? static_cast<Byte>(windowSetting(kSaveWindowPosition)) : 0;
    WINDOWCHECKPOSITION = on ? static_cast<Byte>(windowSetting(kCheckWindowPosition)) : 0;
    CENTERCONTROLS = on ? static_cast<Byte>(windowSetting(kCenterControls)) : 0;
    RESIZEWINDOW = on ? static_cast<Byte>(windowSetting(kDynamicSizing)) : 0;
    // IMAGEQUEUE was freed above, so with styling off it stays empty.
    if (on) loadImages();
}

// The procedure's own image list when it has one, else the program's; the
// "~Images~" set of each scope read is made when it is missing.
void ZelRestyleClass::loadImages() {
    const std::string profile = clip(REFCURRENTPROFILE.text());
    const std::string images = restyle::imagesProperty(profile);
    IMAGEPROPERTYGROUP = {};
    Long setId = GetConditionSetID(0, 0, restyle::kImagesGroup);
    // The procedure's own image settings are used only when the group loads and
    // CHANGEIMAGESETTINGS is nonzero.
    const bool own = LoadGroup(platform::recordRef(IMAGEPROPERTYGROUP), setId, images) &&
                     IMAGEPROPERTYGROUP.CHANGEIMAGESETTINGS != 0;
    if (!own) {
        // Resets the record so that values from a partial local load do not mix into the global
        // one.
        IMAGEPROPERTYGROUP = {};
        setId = GetConditionSetID(1, 0, restyle::kImagesGroup);
        LoadGroup(platform::recordRef(IMAGEPROPERTYGROUP), setId, images);
    }
    // When DONOTUSEIMAGES is set, IMAGEQUEUE stays empty.
    if (IMAGEPROPERTYGROUP.DONOTUSEIMAGES != 0) return;
    // When the global settings name no images, the manager's own image list is copied row by row.
    if (!own && IMAGEPROPERTYGROUP.NUMBEROFIMAGES == 0) {
        for (std::size_t i = 1; i <= STYLEMANAGER->IMAGEQUEUE.records(); ++i) {
            IMAGEQUEUE.rec = STYLEMANAGER->IMAGEQUEUE.at(i);
            IMAGEQUEUE.add();
        }
        return;
    }
    // Loads images 1 through NUMBEROFIMAGES, skipping any that fail and ordering them by
    // IMAGEORDER. For example, three images with the second failing leave two rows.
    for (Long i = 1; i <= IMAGEPROPERTYGROUP.NUMBEROFIMAGES; ++i) {
        IMAGEQUEUE.clear();
        if (LoadQueue(IMAGEQUEUE, setId, restyle::imageProperty(profile, i))) IMAGEQUEUE.add({{"IMAGEORDER"}});
    }
}

// --- restyling ------------------------------------------------------------------------

void ZelRestyleClass::Restyle(Byte reload, Byte fromResize) {
    // The window is the target for the whole pass and is reset at the end. The Reading covers
    // every lookup made below.
    Window& w = *PROCEDUREWINDOW;
    const Reading reading(*this);
    platform::SETTARGET(&w);
    // Settings are reloaded only on an explicit reload that does not come from sizing.
    if (reload == 1 && fromResize == 0) LoadWindowSettings();
    const bool messageBox = clip(PROCEDURENAME.view()) == restyle::kMessageProcedure;
    // The message procedure is prepared before the pass and reported to the manager after it.
    if (messageBox) STYLEMANAGER->PrepareMessageWindow(*this);
    UpdateMenuTree();
    // With styling off, a window that was restyled is put back; one never restyled is left as it
    // is.
    if (!stylingOff()) {
        restyleControls();
    } else if (WINDOWRESTYLED == 1) {
        removeStyling();
    }
    const Long width = w.numberProperty(0, PROP::Width), height = w.numberProperty(0, PROP::Height);
    // A zero width or height keeps the previous OLDWINDOW sizes, so takeSized still compares
    // against a real size.
    if (width != 0 && height != 0) {
        OLDWINDOWWIDTH = static_cast<Short>(width);
        OLDWINDOWHEIGHT = static_cast<Short>(height);
    }
    if (messageBox) STYLEMANAGER->RestyleClassCreated(*this);
    platform::SETTARGET();
}

// Sets CAPTIONHEIGHT, saves DeferMove and sets it to the number of registered controls, and turns
// LazyDisplay on for the pass.
void ZelRestyleClass::restyleControls() {
    Window& w = *PROCEDUREWINDOW;
    CAPTIONHEIGHT = CUSTOMTITLEBAR != 0 ? kTitleBarHeight : 0;
    const auto deferred = static_cast<Long>(platform::leadingNumber(platform::SYSTEM(PROP::DeferMove)));
    platform::SYSTEM(PROP::DeferMove, std::to_string(CONTROLPROPERTIESQUEUE.records()));
    platform::SYSTEM(PROP::LazyDisplay, "1");
    if (AUTOMAXIMIZE != 0 && w.numberProperty(0, PROP::Maximize) == 0) {
        w.setProperty(0, PROP::Maximize, 1);
        // Recording Maximize as written lets removeStyling set it back from the window's snapshot.
        restyled_[0].insert(PROP::Maximize);  // so removing the styling restores it
    }
    {
        const DialogUnitsOnly units(w);
        const bool sized = w.numberProperty(0, PROP::Width) != 0 && w.numberProperty(0, PROP::Height) != 0;
        Offsets offsets;
        if (sized) {
            // Fitting to the window's size happens only when the window has a size.
            offsets = fitToSize();
            ShowImages();
        } else if (WINDOWRESTYLED == 0) {
            // Nothing to fit yet: the controls go where they opened.
            RATIO = 1.0;
            SHIFTXPOS = SHIFTYPOS = 0;
        }
        // The window is styled first, with no geometry, so kControlPosition never applies to it.
        RestyleControl(0, nullptr);
        for (Long n = w.nextField(0); n != 0; n = w.nextField(n)) {
            // On the first pass with CONTROLSELECTION 0, unregistered controls are skipped. Later
            // passes walk every recorded control.
            if (!walked(n) || (WINDOWRESTYLED == 0 && CONTROLSELECTION == 0 && !registered(n))) continue;
            // A copy of the opening geometry, so each pass starts from where the control opened
            // rather than from the last pass.
            RESIZEQUEUERecord geometry = *openingGeometry(n);
            RestyleControl(n, &geometry);
            ResizeControls(n, geometry, offsets.x, offsets.y);
        }
        followImages();
        if (MARKSELECTEDCONTROLACTIVE != 0) MarkSelectedControl();
        if (sized) {
            // Saves this pass's RATIO as the one a later pass starts from.
            PREVIOUSRATIO = RATIO;
            if (WINDOWCHECKPOSITION != 0) CheckWindowPosition();
            // Corners are rounded here only on the first pass; takeSized rounds them again after
            // resizes.
            if (WINDOWRESTYLED == 0 && WINDOWROUNDNESS != 0) roundCorners();
            if (CUSTOMTITLEBAR != 0) CreateTitleBar();
        }
    }
    // A negative saved DeferMove is restored as it was, and any other value becomes 0. For
    // example, -5 stays "-5" and 3 becomes "0".
    platform::SYSTEM(PROP::DeferMove, std::to_string(deferred < 0 ? deferred : 0));
    platform::SYSTEM(PROP::LazyDisplay, "0");
    // Until this is set, takeSized ignores size changes.
    WINDOWRESTYLED = 1;
}

// A control is walked when its type is in 1..127 but is not a menu or item, it is not in the
// toolbar, and its geometry was recorded.
bool ZelRestyleClass::walked(Long control) const {
    const Window& w = *PROCEDUREWINDOW;
    const Long type = w.numberProperty(control, PROP::Type);
    return type >= 1 && type <= 127 && type != CREATE::menu && type != CREATE::item &&
           w.numberProperty(control, PROP::InToolBar) == 0 && openingGeometry(control);
}

// Scans the queue in order and returns the first row for the control, or nullptr when it was never
// recorded.
const RESIZEQUEUERecord* ZelRestyleClass::openingGeometry(Long control) const {
    for (std::size_t i = 1; i <= RESIZEQUEUE.records(); ++i)
        if (RESIZEQUEUE.at(i).CONTROLEQUATE == control) return &RESIZEQUEUE.at(i);
    return nullptr;
}

// The control's type under "~Global settings", in this procedure, then the
// control itself.
void ZelRestyleClass::RestyleControl(Long control, RESIZEQUEUERecord* geometry) {
    // Positions are cleared first so that relaidOut replays only this pass's positions, including
    // for controls styling skips.
    positions_.erase(control);
    passFont_ = {};
    if (AllowStyling(control) == 0) return;
    // The control that write, writePending, valueOf and the engine values act on until the next
    // RestyleControl.
    pendingControl_ = control;
    const std::string typeGroup = restyle::controlTypeGroup(PROCEDUREWINDOW->numberProperty(control, PROP::Type));
    // Later sets overwrite pending_ entries, so the control's own group wins. For example, if the
    // global type set writes Color 255 and the control's group writes 0, the control gets 0.
    ApplyConditionSets(setsOf(1, typeGroup), control, geometry);
    ApplyConditionSets(setsOf(0, typeGroup), control, geometry);
    if (const std::string* label = registered(control))
        ApplyConditionSets(setsOf(0, restyle::controlGroup(*label)), control, geometry);
    // Flushes whatever the sets wrote to the window in one step.
    writePending();
}

void ZelRestyleClass::ApplyConditionSets(const platform::Queue<CONDITIONSETQUEUERecord>& sets, Long control,
                                         RESIZEQUEUERecord* geometry) {
    // Sets are tried in queue order, and every set whose conditions hold is applied, not just the
    // first.
    for (std::size_t i = 1; i <= sets.records(); ++i) {
        const CONDITIONSETQUEUERecord& set = sets.at(i);
        if (decideConditionSet(set.CONDITIONALSET.view(), set.CONDITIONALSETID, *PROCEDUREWINDOW, control).applies)
            ApplySetProperties(set.CONDITIONALSETID, control, geometry);
    }
}

// The properties the property file offers for the control's type, each
// as the set stores it when it is enabled there.
void ZelRestyleClass::ApplySetProperties(Long setId, Long control, RESIZEQUEUERecord* geometry) {
    // Unregistered controls get nothing from any set.
    if (!registered(control)) return;
    // Properties are applied in the property file's key order for the control's type.
    for (const Long property : offeredFor(PROCEDUREWINDOW->numberProperty(control, PROP::Type))) {
        const Setting* setting = settingOf(setId, property);
        if (!setting || setting->enabled == 0) continue;
        // Positive equates are window properties. Zero and negative ones are this engine's own
        // settings.
        if (property > 0)
            applyValue(control, property, *setting);
        else
            applyEngineValue(property, setting->value, geometry);
    }
}

void ZelRestyleClass::applyValue(Long control, Long property, const Setting& setting) {
    // A font value is split into several property writes by platform::fontWrites.
    if (property == PROP::Font) {
        const restyle::FontValue font = restyle::fontValue(setting.value);
        for (const auto& [written, value] :
             platform::fontWrites(font.typeface, font.size, font.color, font.style, font.charset))
            write(written, value);
        return;
    }
    std::string value = setting.value;
    if (setting.clarionValue != 0) {
        writePending();  // what the expression reads is the pass's
        // The stored text is resolved against the window and both control lists, then evaluated.
        value = platform::EVALUATE(ResolveExpression(*PROCEDUREWINDOW, CONTROLPROPERTIESQUEUE,
                                                     *CLARIONCONTROLPROPERTIESQUEUE, value, control));
        // The resolver's error texts never evaluate: the property stays as it was.
        if (platform::ERRORCODE() != 0) return;
    }
    // The write is buffered until writePending runs.
    write(property, value);
}

void ZelRestyleClass::applyEngineValue(Long property, std::string_view value, RESIZEQUEUERecord* geometry) {
    switch (property) {
        case kMarkSelectedControl: {
            const restyle::MarkValue mark = restyle::markValue(value);
            // Activates marking and places the marker at once with the new colour, symbol and
            // configuration.
            MARKSELECTEDCONTROLACTIVE = 1;
            MARKSELECTEDCONTROLCOLOR = mark.color;
            MARKSELECTEDCONTROLSYMBOL = mark.symbol;
            MARKSELECTEDCONTROLCONFIGURATION = mark.marking;
            MarkSelectedControl();
            return;
        }
        // Roundness is stored here and applied by restyleControls and takeSized.
        case kWindowRoundness: WINDOWROUNDNESS = static_cast<Short>(platform::leadingNumber(value)); return;
        // The window has no geometry in the pass: its place and size are its own.
        case kControlPosition:
            if (!geometry) return;
            applyPosition(pendingControl_, *geometry, value);
            // Stored so relaidOut can replay this control's positions in the same order.
            positions_[pendingControl_].emplace_back(value);
            return;
        // Any other engine property is ignored here.
        case kImageOnControl: applyImageOnControl(value); return;
        default: return;  // read where they matter
    }
}

// From the opening geometry, so that passes do not add up.
void ZelRestyleClass::applyPosition(Long control, RESIZEQUEUERecord& geometry, std::string_view value) {
    // Only walked controls reach here, so the opening geometry exists.
    const RESIZEQUEUERecord& opening = *openingGeometry(control);
    const auto changes = restyle::positionValue(value);
    // A part the value does not use keeps what geometry already holds, so several positions in one
    // pass each change only their own fields.
    const auto apply = [](const restyle::PositionChange& change, Short& into, Short from, Short room) {
        if (change.used) into = static_cast<Short>(change.applied(from, room));
    };
    // X and Y get SHIFTXPOS and SHIFTYPOS as room; width and height get 0.
    apply(changes[0], geometry.XPOS, opening.XPOS, SHIFTXPOS);
    apply(changes[1], geometry.YPOS, opening.YPOS, SHIFTYPOS);
    apply(changes[2], geometry.WIDTH, opening.WIDTH, 0);
    apply(changes[3], geometry.HEIGHT, opening.HEIGHT, 0);
}

// Each control gets at most one image control, created once under the control's parent and then
// reused.
void ZelRestyleClass::applyImageOnControl(std::string_view value) {
    Window& w = *PROCEDUREWINDOW;
    const Long control = pendingControl_;
    const restyle::ImageOnControlValue image = restyle::imageOnControlValue(value);
    IMAGEBUTTONQUEUE.rec.CONTROLEQUATE = control;
    if (!IMAGEBUTTONQUEUE.get({{"CONTROLEQUATE"}})) {
        const platform::Control* c = w.control(control);
        const Long made = c ? w.create({.type = CREATE::image}, c->parent) : 0;
        // If creation fails, no row is added, so the next pass tries again.
        if (made == 0) return;
        IMAGEBUTTONQUEUE.rec = {control, made};
        IMAGEBUTTONQUEUE.add();
    }
    const Long imageControl = IMAGEBUTTONQUEUE.rec.IMAGEEQUATE;
    // Hidden here; followImages then shows it only while its control shows.
    w.setProperty(imageControl, PROP::Hide, 1);
    w.setProperty(imageControl, PROP::Text, image.file);
    // Mode '1' is neither tiled nor centred, mode '2' is centred, and any other mode is tiled.
    w.setProperty(imageControl, PROP::Tiled, image.mode != '1' && image.mode != '2' ? 1 : 0);
    w.setProperty(imageControl, PROP::Centered, image.mode == '2' ? 1 : 0);
    // Look '2' makes the control transparent and look '3' makes it flat, both through the pending
    // writes.
    if (image.look == '2') write(PROP::Trn, "1");
    if (image.look == '3') write(PROP::Flat, "1");
}

// Only buffers the value; a later write of the same property in the pass replaces it.
void ZelRestyleClass::write(Long property, std::string_view value) { pending_[property] = value; }

// Applies every pending write to pendingControl_, then empties the buffer.
void ZelRestyleClass::writePending() {
    Window& w = *PROCEDUREWINDOW;
    for (const auto& [property, value] : pending_) {
        // Sets the property only when the value differs, but still records it as written so
        // removeStyling restores it.
        if (w.property(pendingControl_, property) != value) w.setProperty(pendingControl_, property, value);
        restyled_[pendingControl_].insert(property);
        // passFont_ tracks the font name and size written in this control's pass.
        if (property == PROP::FontName) passFont_.typeface = clip(value);
        if (property == PROP::FontSize) passFont_.size = static_cast<Long>(platform::leadingNumber(value));
    }
    pending_.clear();
}

// Conditions see this pass's buffered writes for the control being styled, and the window's value
// for any other.
std::string ZelRestyleClass::valueOf(const Window& window, Long control, Long property) const {
    const auto pending = pending_.find(property);
    return control == pendingControl_ && pending != pending_.end() ? pending->second
                                                                   : window.property(control, property);
}

void ZelRestyleClass::change(Long control, Long property, std::string_view value) {
    // Sets the property only when its current value differs.
    if (PROCEDUREWINDOW->property(control, property) != value) PROCEDUREWINDOW->setProperty(control, property, value);
}

void ZelRestyleClass::place(Long control, Long x, Long y, Long width, Long height) {
    Window& w = *PROCEDUREWINDOW;
    // Passes only the coordinates that differ and leaves the rest as nullopt. For example, the
    // same x with a new width moves only the width.
    const auto differing = [&](Long property, Long value) {
        return w.numberProperty(control, property) != value ? std::optional<Long>(value) : std::nullopt;
    };
    w.setPosition(control, differing(PROP::Xpos, x), differing(PROP::Ypos, y), differing(PROP::Width, width),
                  differing(PROP::Height, height));
}

// Images on controls lie where their controls lie and show while they show.
void ZelRestyleClass::followImages() {
    Window& w = *PROCEDUREWINDOW;
    for (std::size_t i = 1; i <= IMAGEBUTTONQUEUE.records(); ++i) {
        const IMAGEBUTTONQUEUERecord& row = IMAGEBUTTONQUEUE.at(i);
        // Each image takes its control's current position and size.
        place(row.IMAGEEQUATE, w.numberProperty(row.CONTROLEQUATE, PROP::Xpos),
              w.numberProperty(row.CONTROLEQUATE, PROP::Ypos), w.numberProperty(row.CONTROLEQUATE, PROP::Width),
              w.numberProperty(row.CONTROLEQUATE, PROP::Height));
        // An image is hidden when its control is hidden.
        w.setProperty(row.IMAGEEQUATE, PROP::Hide, w.numberProperty(row.CONTROLEQUATE, PROP::Hide) != 0 ? 1 : 0);
    }
}

// Every control back at its opening geometry, font and columns, what passes
// wrote on the registered controls back as registered, the images on
// controls hidden; the window gives back the room it grew by.
void ZelRestyleClass::removeStyling() {
    Window& w = *PROCEDUREWINDOW;
    {
        const DialogUnitsOnly units(w);
        for (Long n = w.nextField(0); n != 0; n = w.nextField(n)) {
            if (!walked(n)) continue;
            const RESIZEQUEUERecord& opening = *openingGeometry(n);
            // Every walked control goes back to its opening place and size.
            place(n, opening.XPOS, opening.YPOS, opening.WIDTH, opening.HEIGHT);
        }
        unscaleFontsAndColumns();
        for (std::size_t i = 1; i <= CONTROLPROPERTIESQUEUE.records(); ++i) {
            const ControlListRecord& row = CONTROLPROPERTIESQUEUE.at(i);
            const Long control = row.CONTROLEQUATE;
            // operator[] adds an empty set for controls never written; the map is cleared below.
            std::set<Long>& written = restyled_[control];
            for (std::size_t i = 0; i < std::size(kSnapshot); ++i) {
                const Long property = kSnapshot[i].property;
                // Only properties a pass wrote are put back. The window's own geometry is left to
                // giveRoomBack. For example, if a pass wrote Color on a control, only Color is
                // reset there from the snapshot.
                if (written.erase(property) == 0 || (control == 0 && isGeometry(property))) continue;
                w.setProperty(control, property, snapshotField(row, i).text());
            }
        }
    }
    restyled_.clear();
    positions_.clear();
    // The images put on controls go with the styling; a later pass shows them again.
    for (std::size_t i = 1; i <= IMAGEBUTTONQUEUE.records(); ++i)
        w.setProperty(IMAGEBUTTONQUEUE.at(i).IMAGEEQUATE, PROP::Hide, 1);
    // Both ratios return to 1, matching a window that has not been fitted.
    RATIO = PREVIOUSRATIO = 1.0;
    ShowImages();
    // Styled again, the window is built and grows as on its first pass.
    removeTitleBar();
    // exchange clears rounded_, so the region is reset only when corners were rounded.
    if (std::exchange(rounded_, false)) platform::SetWindowRgn(PROCEDUREHANDLE, std::nullopt, true);
    giveRoomBack();
    // The next restyleControls treats the window as unstyled again and applies its first-pass
    // steps.
    WINDOWRESTYLED = 0;
}

// --- events -------------------------------------------------------------------------------

Byte ZelRestyleClass::TakeEvent() {
    // Returns 0 before Open. While the picker is active, every event goes to takePickerEvent and
    // its result is returned; otherwise the result is always 0.
    if (!PROCEDUREWINDOW) return 0;
    Window& w = *PROCEDUREWINDOW;
    const Long event = w.event();
    if (CONFIGUREDIRECTLYONWINDOW.THREAD != 0) return takePickerEvent(event);
    switch (event) {
        case EVENT::GainFocus:
        case EVENT::LoseFocus:
            if (!stylingOff()) showTitleBarActive(event == EVENT::GainFocus);
            break;
        case EVENT::AlertKey: takeAlertKey(); break;
        case EVENT::Sized: takeSized(); break;
        case EVENT::SizedAgain:
            // The retry arrived, so the flag is cleared and Sized is reposted to the procedure's
            // thread so takeSized runs again.
            sizedAgainPending_ = false;
            platform::POST(EVENT::Sized, 0, PROCEDURETHREAD);
            break;
        case EVENT::CloseWindow:
            if (fading()) FadeWindow(w, 0, 0, 1, 0, 1, 0);
            break;
        // Posted as it faded out: the window is still open, its close refused.
        case EVENT::FadedOut:
            if (fadedOut_) showAfterFadeOut();
            break;
        case EVENT::Selected:
            // The marker follows the selected field unless that field has Skip set.
            if (MARKSELECTEDCONTROLACTIVE != 0 && MARKSELECTEDCONTROLEQUATE != 0 &&
                w.numberProperty(w.field(), PROP::Skip) == 0)
                placeMarker(w.field());
            break;
        case EVENT::Accepted:
            // Only an accepted click on the window icon control, with styling on, in a window that
            // is not the application frame, is handled.
            if (stylingOff() || w.isApplication() || WINDOWICONCONTROL == 0 || w.field() != WINDOWICONCONTROL) break;
            if (w.keyCode() == KEY::MouseLeft2) {
                platform::POST(EVENT::CloseWindow);
            } else {
                // Sending SC_KEYMENU and then a Space key opens the window's system menu.
                platform::PostMessage(PROCEDUREHANDLE, platform::WM_SYSCOMMAND, platform::SC_KEYMENU);
                platform::PRESSKEY(KEY::Space);
            }
            break;
        default: break;
    }
    return 0;
}

// Records the pointer and tells the picker thread what happened. kConsumed tells the window the
// event was handled here.
Byte ZelRestyleClass::takePickerEvent(Long event) {
    namespace picker = restyle::picker;
    const Window& w = *PROCEDUREWINDOW;
    ConfigureDirectlyState& state = CONFIGUREDIRECTLYONWINDOW;
    const auto recordPointer = [&] {
        state.XPOS = static_cast<Short>(w.current().mouseX);
        state.YPOS = static_cast<Short>(w.current().mouseY);
    };
    switch (event) {
        // A mouse button stops here, unCYCLEd, so the control under it does nothing.
        case EVENT::PreAlertKey:
            // Any other key on PreAlertKey is consumed without being passed on.
            if (w.keyCode() != KEY::MouseLeft && w.keyCode() != KEY::MouseRight) return kConsumed;
            recordPointer();
            platform::POST(picker::kClicked, 0, state.THREAD);
            return 0;
        // Closing the window ends configuring, and the close is consumed.
        case EVENT::CloseWindow: StopConfigureDirectly(); return kConsumed;
        case EVENT::TabChanging:
        case EVENT::Size:
        case EVENT::Sized:
        case EVENT::Move:
        case EVENT::Moved:
            // Tab changes and sizing or moving report the focused control so the picker can follow
            // the new layout.
            state.ACTIVECONTROLEQUATE = w.field();
            platform::POST(picker::kSized, 0, state.THREAD);
            return 0;
        default:
            // Any other event reports where the pointer is and is consumed.
            recordPointer();
            platform::POST(picker::kPointed, 0, state.THREAD);
            return kConsumed;
    }
}

// The title bar's controls are 0 on a window without one.
void ZelRestyleClass::takeAlertKey() {
    // Uses the key code and field of the current alert key event.
    Window& w = *PROCEDUREWINDOW;
    const Long key = w.keyCode(), field = w.field();
    const bool onCaption = CAPTIONREGIONCONTROL != 0 && field == CAPTIONREGIONCONTROL;
    // A double left click toggles maximize on the caption, or closes the window on the icon
    // control. A single left click on the caption drags the window.
    if (DISABLERESTYLE == 0 && key == KEY::MouseLeft2) {
        if (onCaption) {
            // Maximize is toggled, then Sized is posted so the layout follows.
            w.setProperty(0, PROP::Maximize, w.numberProperty(0, PROP::Maximize) != 0 ? 0 : 1);
            platform::POST(EVENT::Sized);
        } else if (WINDOWICONCONTROL != 0 && field == WINDOWICONCONTROL && !w.isApplication()) {
            platform::POST(EVENT::CloseWindow);
        }
    } else if (!stylingOff() && key == KEY::MouseLeft && onCaption) {
        platform::PostMessage(PROCEDUREHANDLE, platform::WM_SYSCOMMAND, platform::SC_DRAGMOVE);
    } else if (key == STYLEMANAGER->CONFIGUREHOTKEY) {
        if (MARKSELECTEDCONTROLEQUATE != 0 && MARKSELECTEDCONTROLACTIVE != 0) {
            w.setProperty(MARKSELECTEDCONTROLEQUATE, PROP::Xpos, kMarkerParked);
            w.setProperty(MARKSELECTEDCONTROLEQUATE, PROP::Ypos, kMarkerParked);
        }
        // The focus comes back where the key found it.
        const Long focused = w.focus();
        STYLEMANAGER->Configure(*this);
        // Focus is restored only if a control had it.
        if (focused != 0) w.select(focused);
    }
}

// Under a modal window the size change waits until that window has closed:
// one retry at a time.
void ZelRestyleClass::takeSized() {
    // Size changes before the first restyle are ignored.
    Window& w = *PROCEDUREWINDOW;
    if (WINDOWRESTYLED != 1) return;
    if (platform::SYSTEM(PROP::Modal) == "1") {
        // Only one retry is scheduled while a modal window is open; SizedAgain clears the flag.
        if (!sizedAgainPending_) platform::postAfterModal(w, EVENT::SizedAgain);
        sizedAgainPending_ = true;
        return;
    }
    const Long width = w.numberProperty(0, PROP::Width), height = w.numberProperty(0, PROP::Height);
    // Restyles only when the size changed and is nonzero. For example, 400x300 changing to 400x320
    // restyles; an unchanged size does not.
    if ((width != OLDWINDOWWIDTH || height != OLDWINDOWHEIGHT) && width != 0 && height != 0) Restyle(0, 1);
    if (!stylingOff() && WINDOWROUNDNESS != 0) roundCorners();
    if (w.isApplication()) {
        const DialogUnitsOnly units(w);
        // The application frame's client size is published to the manager, and Sized is forwarded
        // to the menu tree's thread.
        STYLEMANAGER->APPLICATIONCLIENTWIDTH = static_cast<Short>(w.numberProperty(0, PROP::ClientWidth));
        STYLEMANAGER->APPLICATIONCLIENTHEIGHT = static_cast<Short>(w.numberProperty(0, PROP::ClientHeight));
        if (MENUTREEWINDOW && MENUTREETHREAD != 0) platform::POST(EVENT::Sized, 0, MENUTREETHREAD);
    } else if (CUSTOMTITLEBAR != 0) {
        // Other windows with a custom title bar get it placed again.
        placeTitleBar();
    }
}

// --- condition sets ----------------------------------------------------------------------

void ZelRestyleClass::LoadConditions(Long setId) {
    // Empties the queue and its record before reading the set's conditions.
    CONDITIONQUEUE.free();
    CONDITIONQUEUE.clear();
    CONDITIONQUEUERecord& condition = CONDITIONQUEUE.rec;
    // walkConditions positions the condition file. The loop then reads rows until the set id
    // changes or the file ends.
    walkConditions(setId);
    while (CONDITIONFILE->next() && CONDITIONFILECONDITIONALSETIDFIELD.number() == setId) {
        condition.CONDITIONALID = static_cast<Long>(CONDITIONFILECONDITIONALIDFIELD.number());
        condition.CONTROL = CONDITIONFILECONTROLFIELD.text();
        condition.PROPERTYEQUATE = static_cast<Long>(CONDITIONFILEPROPERTYEQUATEFIELD.number());
        condition.OPERATOR = CONDITIONFILEOPERATORFIELD.text();
        condition.VALUE = CONDITIONFILEVALUEFIELD.text();
        condition.MANUALVALUE = static_cast<Byte>(CONDITIONFILEMANUALVALUEFIELD.number());
        // Conditions are ordered by CONDITIONALID.
        CONDITIONQUEUE.add({{"CONDITIONALID"}});
    }
}

restyle::ConditionDecision ZelRestyleClass::decideConditionSet(std::string_view setName, Long setId,
                                                               const Window& window, Long control) {
    // The unconditional set always applies and reads no conditions.
    if (clip(setName) == restyle::kUnconditional) return {{}, true};
    // Opens a Reading so this method also works outside a pass.
    const Reading reading(*this);
    return restyle::decideConditions(
        conditionsOf(setId),
        [&](const CONDITIONQUEUERecord& condition) { return valueOf(window, control, condition.PROPERTYEQUATE); },
        [this](std::string_view expression) {
            // Each distinct expression text is evaluated at most once per outermost pass.
            auto [decided, unread] = reads_->decisions.try_emplace(std::string(expression));
            if (unread) decided->second = restyle::expressionHolds(expression);
            return decided->second;
        });
}
