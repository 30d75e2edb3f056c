/*
 * Runs the style manager's life and its shared services. Init resets all three field groups and
 * loads the translations, Setup fills the catalogue and control types, opens the four data files
 * and loads the settings, and Kill commits, closes the files and frees the queues. In between,
 * AddRestyleClass and DeleteRestyleClass keep the list of live restyle objects and the application
 * window, LoadConditionQueue and AddImage fill the queues the configuration windows read, and
 * Message chooses the platform's box or the styled one. Every text shown goes through TRANSLATOR,
 * so Init must have loaded the translations before any text is translated.
 */
#include "stylemanager/ZelStylemanagerClass.h"

#include "platform/files/FileKey.h"
#include "platform/files/FileTransaction.h"
#include "platform/files/KeyedFile.h"
#include "platform/files/LineFile.h"
#include "platform/message/Locale.h"
#include "platform/message/Message.h"
#include "platform/program/Program.h"
#include "platform/system/Errors.h"
#include "platform/ui/DesktopRect.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowCalls.h"
#include "restyle/MenuTreeEvents.h"
#include "restyle/UnavailableFiles.h"
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/CatalogueTables.h"
#include "stylemanager/StyledMessageBox.h"

#include <algorithm>

using platform::Byte;
using platform::clip;
using platform::Long;
using platform::Short;

namespace {

const std::string kTranslationsFile = "ZelRestyle.trn";
// A line of the translations file is read into a record this wide, and a
// text or translation in it is cut to this many characters.
constexpr std::size_t kTranslationsLineWidth = 1024;
// Clipped text longer than this is cut before its trailing blanks are clipped.
constexpr std::size_t kMostTranslationText = 512;

// The text of a line of the translations file: characters 21 to L - 2, L
// the length without trailing blanks (a short line gives what there is from
// 21 on), cut and clipped.
std::string translationText(std::string_view line) {
    // Example: for a clipped line of length 30, the length is 30 - 2 - 20 = 8, which gives the
    // characters at indices 20 to 27. A clipped line of 21 characters is too short to subtract
    // from, so it gets npos and yields just the one character at index 20; a line of 15 starts at
    // 15 and yields "".
    constexpr std::size_t kTextStart = 20;
    constexpr std::size_t kClosingQuote = 2;  // "')"
    const std::string clipped = clip(line);
    const std::size_t length =
        clipped.size() >= kTextStart + kClosingQuote ? clipped.size() - kClosingQuote - kTextStart : clipped.npos;
    const std::string_view text = std::string_view(clipped).substr(std::min(kTextStart, clipped.size()), length);
    return clip(text.substr(0, kMostTranslationText));
}

// A pair starts with a line whose first character is a blank; the line after it is read as the
// translation.
bool beginsPair(const std::string& line) { return !line.empty() && line.front() == ' '; }

}  // namespace

// --- life ------------------------------------------------------------------------

std::array<platform::KeyedFile*, 4> ZelStylemanagerClass::dataFiles() const {
    // Setup opens the files in this order; Kill skips null entries and files that are not open.
    return {PROPERTYFILE, CONDITIONSETFILE, CONDITIONFILE, RESTYLEFILE};
}

void ZelStylemanagerClass::Init() {
    // Each field group is assigned a fresh default, so Init after Kill starts from the first
    // state; this has to happen before the translator is set up, or the reset would wipe it.
    static_cast<ZelRestyleBaseClass&>(*this) = ZelRestyleBaseClass{};
    static_cast<RestyleManagerFields&>(*this) = RestyleManagerFields{};
    static_cast<ZelStylemanagerFields&>(*this) = ZelStylemanagerFields{};
    restyle::forgetUnavailableFiles();
    TRANSLATOR.Init();
    // The file name is set as the place to collect texts; LoadTranslations clears it once any line
    // was read.
    TRANSLATOR.ExtractText = kTranslationsFile;
    LoadTranslations();
    // This comes after LoadTranslations so the default name is already translated.
    PROCEDURENAME = translated("<Unknown>");
    // Points into this object itself, so it stays valid only while the manager lives.
    REFCHANGEGLOBALPROPERTIES = &CHANGEGLOBALPROPERTIES;
    REFCURRENTPROFILE = CURRENTPROFILE;
}

void ZelStylemanagerClass::Kill() {
    // Shut down the translator first, then commit, so the files are closed with no transaction
    // pending.
    TRANSLATOR.Kill();
    // A configuration window may have left its transaction open.
    platform::COMMIT();
    for (platform::KeyedFile* file : dataFiles())
        if (file && file->opened()) file->close();
    restyle::forgetUnavailableFiles();
    CLARIONCONTROLPROPERTIESQUEUE.free();
    CONTROLTYPESQUEUE.free();
    IMAGEQUEUE.free();
    RESTYLECLASSLIST.clear();
    CONDITIONSETQUEUE.free();
    CONDITIONQUEUE.free();
}

void ZelStylemanagerClass::LoadTranslations() {
    // The file's address and key are stored, not copied, so both must stay alive while the manager
    // uses them.
    platform::LineFile file(kTranslationsFile, kTranslationsLineWidth);
    // Only read: a file the user may not write is still used.
    if (!file.open(platform::kReadOnly)) return;
    // Positions at the file's start so the first next() reads line one.
    file.set();
    bool read = false;
    // Lines that do not start a pair are skipped. A pair line takes the next line as its
    // translation, and when the file ends right after a pair line the loop stops with that text
    // unused.
    while (file.next()) {
        read = true;
        if (!beginsPair(file.line())) continue;
        const std::string text = translationText(file.line());
        if (!file.next()) break;
        const std::string translation = translationText(file.line());
        // An empty text is no text to translate.
        if (!text.empty() && !translation.empty()) TRANSLATOR.AddTranslation(text, translation);
    }
    file.close();
    // An empty file is none: the texts are collected into it again.
    if (read) TRANSLATOR.ExtractText = "";
}

// --- set-up ----------------------------------------------------------------------

void ZelStylemanagerClass::SetPropertyFile(platform::KeyedFile& file, platform::FileKey& primaryKey,
                                           platform::AnyRef controlTypeEquate, platform::AnyRef propertyEquate,
                                           platform::AnyRef property, platform::AnyRef propertyDescription,
                                           platform::AnyRef hideFromEndUser) {
    PROPERTYFILE = &file;
    PROPERTYFILEPRIMARYKEY = &primaryKey;
    PROPERTYFILECONTROLTYPEEQUATEFIELD = controlTypeEquate;
    PROPERTYFILEPROPERTYEQUATEFIELD = propertyEquate;
    PROPERTYFILEPROPERTYFIELD = property;
    PROPERTYFILEPROPERTYDESCRIPTIONFIELD = propertyDescription;
    PROPERTYFILEHIDEFROMENDUSER = hideFromEndUser;
}

void ZelStylemanagerClass::Setup(Long hotKey) {
    fillPropertyCatalogue(CLARIONCONTROLPROPERTIESQUEUE, TRANSLATOR);
    // A default only: LoadGlobalSettings replaces it when a stored current profile is found.
    CURRENTPROFILE = translated("DEFAULT");
    CONFIGUREHOTKEY = hotKey;
    const platform::ScreenRect desktop = platform::desktopRect();
    DESKTOPRECT.LEFT = desktop.left;
    DESKTOPRECT.TOP = desktop.top;
    DESKTOPRECT.RIGHT = desktop.right;
    DESKTOPRECT.BOTTOM = desktop.bottom;
    // The data files are opened with the saved box choice forced to 1, so any STOP or question
    // raised while opening shows the platform's own box; the saved value is restored afterwards.
    fillControlTypes(CONTROLTYPESQUEUE);
    // The styled box needs the data files: until they are open, the
    // platform's box asks.
    const Byte usedClarionMessageBox = USECLARIONMESSAGEBOX;
    USECLARIONMESSAGEBOX = 1;
    for (platform::KeyedFile* file : dataFiles()) openDataFile(*file);
    USECLARIONMESSAGEBOX = usedClarionMessageBox;
    platform::SYSTEM(platform::PROP::Buffer, "1");
    // Must follow the opening of the files, because the settings are read from CONDITIONSETFILE.
    LoadGlobalSettings();
}

// Told once, at opening; the file is then read where it can be and written
// no more this run.
void ZelStylemanagerClass::openDataFile(platform::KeyedFile& file) {
    // The path is: open read-write; if that fails and re-creating is allowed, create the file and
    // open it again; otherwise mark the file unavailable, STOP with the error, and fall back to
    // opening it read-only.
    if (file.open(platform::kReadWriteDenyNone)) return;
    if (mayRecreate(file, platform::ERRORCODE()) && file.create() && file.open(platform::kReadWriteDenyNone))
        return;
    restyle::markUnavailable(file);
    platform::STOP(translated("ZelStylemanagerClass: The file ") + clip(file.name()) +
                   translated(" can not be opend! ") + platform::ERROR() + "|" +
                   translated("The settings of this run are not stored."));
    file.open(platform::kReadOnly);
}

bool ZelStylemanagerClass::mayRecreate(platform::KeyedFile& file, int openError) {
    const std::string name = clip(file.name());
    // With a changed structure, any answer other than Yes halts the program with code 0.
    if (openError == platform::kInvalidRecordDeclaration &&
        platform::MESSAGE(translated("The file structure of ") + name +
                              translated(" has changed|new file has to be created...|Continue?"),
                          "ZelRestyle", platform::ICON_ASTERISK,
                          std::to_string(platform::BUTTON_YES + platform::BUTTON_NO)) != platform::BUTTON_YES)
        platform::HALT(0);
    // A file held locked, or one the program may not read, is someone's data.
    if (openError != platform::kFileNotFound && openError != platform::kInvalidDataFile &&
        openError != platform::kInvalidRecordDeclaration)
        return false;
    // True when the backup copy worked, or when the copy failed only because there was no file to
    // copy.
    return file.copy(name + ".bak") || platform::ERRORCODE() == platform::kFileNotFound;
}

// --- settings ------------------------------------------------------------------------

void ZelStylemanagerClass::LoadGlobalSettings() {
    CHANGEGLOBALPROPERTIES = 1;
    loadCurrentProfile();
    // Example: an enabled group with VALUE "0" gives 0. A group that is missing or disabled gives
    // 1, so fading is on by default.
    USEFADING = LoadGroup(platform::recordRef(CONTROLPROPERTYGROUP), restyle::kFadingSet, restyle::kUseFading) &&
                        CONTROLPROPERTYGROUP.ENABLED != 0
                    ? static_cast<Byte>(platform::leadingNumber(CONTROLPROPERTYGROUP.VALUE.view()))
                    : 1;
    // The translated captions are joined with commas and no leading comma, then handed to LOCALE
    // under "CLABUTTON".
    std::string captions;
    for (std::string_view caption : kStandardButtonCaptions)
        captions += (captions.empty() ? "" : ",") + translated(caption);
    platform::LOCALE("CLABUTTON", captions);
}

void ZelStylemanagerClass::loadCurrentProfile() {
    // The record is cleared and the key is set to the global-settings markers with an empty set
    // name, so set() lands on the first row at or after that key.
    platform::clearRecord(*CONDITIONSETFILE->record().fields, CONDITIONSETFILE->record().buffer);
    CONDITIONSETFILEUSERNAMEFIELD.setText(restyle::kGlobalSettings);
    CONDITIONSETFILEPROFILEFIELD.setText(restyle::kGlobalSettings);
    CONDITIONSETFILEPROCEDURENAMEFIELD.setText(restyle::kGlobalSettings);
    CONDITIONSETFILEGROUPNAMEFIELD.setText(restyle::kCurrentSelectedProfile);
    CONDITIONSETFILECONDITIONALSETFIELD.setText("");
    CONDITIONSETFILE->set(*CONDITIONSETFILESORTKEY, *CONDITIONSETFILESORTKEY);
    // The row is used only if it really is the current-profile row; otherwise CURRENTPROFILE keeps
    // its value.
    if (CONDITIONSETFILE->next() && clip(CONDITIONSETFILEGROUPNAMEFIELD.text()) == restyle::kCurrentSelectedProfile)
        CURRENTPROFILE = clip(CONDITIONSETFILECONDITIONALSETFIELD.text());
}

// Fading is the only setting stored here.
void ZelStylemanagerClass::SaveSettings() { SaveUseFading(); }

void ZelStylemanagerClass::SaveUseFading() {
    // ENABLED must be 1, since LoadGlobalSettings ignores a disabled group.
    CONTROLPROPERTYGROUP.ENABLED = 1;
    CONTROLPROPERTYGROUP.VALUE = platform::numberText(USEFADING);
    SaveGroup(platform::recordRef(CONTROLPROPERTYGROUP), restyle::kFadingSet, restyle::kUseFading);
}

// --- restyle objects -------------------------------------------------------------------

void ZelStylemanagerClass::AddRestyleClass(ZelRestyleClass& object) {
    // Adding is not checked for duplicates; DeleteRestyleClass removes only the first match.
    RESTYLECLASSLIST.push_back(&object);
    // A later application object replaces the one remembered before it.
    if (object.PROCEDUREWINDOW && object.PROCEDUREWINDOW->isApplication()) {
        APPLICATIONHANDLE = object.PROCEDUREHANDLE;
        APPLICATIONWINDOW = object.PROCEDUREWINDOW;
    }
}

// Once the frame's object has gone, no window is checked against the frame.
void ZelStylemanagerClass::DeleteRestyleClass(ZelRestyleClass& object) {
    const auto first = std::find(RESTYLECLASSLIST.begin(), RESTYLECLASSLIST.end(), &object);
    if (first == RESTYLECLASSLIST.end()) return;
    RESTYLECLASSLIST.erase(first);
    // The frame is cleared only when the window removed is the same window pointer that was
    // remembered.
    if (object.PROCEDUREWINDOW && object.PROCEDUREWINDOW == APPLICATIONWINDOW) {
        APPLICATIONHANDLE = 0;
        APPLICATIONWINDOW = nullptr;
    }
}

void ZelStylemanagerClass::RestyleClassCreated(ZelRestyleClass& object) {
    // Objects with no message box up are ignored.
    if (const auto box = messageBoxes_.find(&object); box != messageBoxes_.end()) box->second->relayOut();
}

void ZelStylemanagerClass::PrepareMessageWindow(ZelRestyleClass& object) {
    object.AUTOMAXIMIZE = 0;
    object.WINDOWSAVEPOSITION = 0;
    object.WINDOWCHECKPOSITION = 0;
    object.AddControl("Zelora Messagebox Window", "Zelora Messagebox Window", 0);
}

void ZelStylemanagerClass::RestyleMessageWindow(platform::Window& window, ZelRestyleClass& object) {
    object.Init(std::string(restyle::kMessageProcedure), *this);
    object.Open(window, 1);
}

void ZelStylemanagerClass::SetWindowRoundness(platform::Window* window, Byte roundness) {
    // With neither a given window nor a target, nothing is changed.
    const platform::Window* w = window ? window : platform::TARGET();
    if (!w) return;
    const Long handle = w->handle();
    platform::RECT shown;
    // WINDOWRECT is updated only once GetWindowRect has succeeded, and it is updated for 255 too.
    if (!platform::GetWindowRect(handle, shown)) return;
    WINDOWRECT.LEFT = shown.left;
    WINDOWRECT.TOP = shown.top;
    WINDOWRECT.RIGHT = shown.right;
    WINDOWRECT.BOTTOM = shown.bottom;
    if (roundness == 255) {
        platform::SetWindowRgn(handle, std::nullopt, true);
        return;
    }
    // The region is in window coordinates. Example: a 400 x 300 dialog with edges of 2 gives
    // roundRectangle(2, 2, 398, 298, r, r).
    const int width = shown.right - shown.left, height = shown.bottom - shown.top;
    const int edgeX = w->isApplication() ? 0 : platform::GetSystemMetrics(platform::SM_CXEDGE);
    const int edgeY = w->isApplication() ? 0 : platform::GetSystemMetrics(platform::SM_CYEDGE);
    platform::SetWindowRgn(
        handle, platform::Region::roundRectangle(edgeX, edgeY, width - edgeX, height - edgeY, roundness, roundness),
        true);
}

void ZelStylemanagerClass::NotifyMenuTree(Byte n) {
    // With no menu-tree thread recorded, nothing is posted.
    if (MENUTREETHREAD != 0) platform::POST(restyle::kMenuTreeNotification + n, 0, MENUTREETHREAD);
}

// --- conditions and images -----------------------------------------------------------------

std::string ZelStylemanagerClass::catalogueName(Long number) {
    // A property missing from the catalogue gives "".
    CLARIONCONTROLPROPERTIESQUEUE.rec.PROPERTYEQUATE = number;
    return CLARIONCONTROLPROPERTIESQUEUE.get({{"PROPERTYEQUATE"}}) ? CLARIONCONTROLPROPERTIESQUEUE.rec.PROPERTY.str()
                                                                   : std::string();
}

void ZelStylemanagerClass::LoadConditionQueue(Long setId) {
    CONDITIONQUEUE.free();
    CONDITIONQUEUE.clear();
    walkConditions(setId);
    // The loop reads on from where walkConditions leaves the file and stops at the first row of
    // another set, or at the end.
    while (CONDITIONFILE->next() && CONDITIONFILECONDITIONALSETIDFIELD.number() == setId) {
        CONDITIONQUEUERecord& row = CONDITIONQUEUE.rec;
        row.CONDITIONALID = static_cast<Long>(CONDITIONFILECONDITIONALIDFIELD.number());
        row.CONTROL = CONDITIONFILECONTROLFIELD.text();
        row.PROPERTYEQUATE = static_cast<Long>(CONDITIONFILEPROPERTYEQUATEFIELD.number());
        row.OPERATOR = CONDITIONFILEOPERATORFIELD.text();
        row.VALUE = CONDITIONFILEVALUEFIELD.text();
        row.MANUALVALUE = static_cast<Byte>(CONDITIONFILEMANUALVALUEFIELD.number());
        row.PROPERTY = catalogueName(row.PROPERTYEQUATE);
        // A connective ("AND", "OR") has no property.
        row.CONDITION = row.PROPERTYEQUATE == 0
                            ? clip(row.OPERATOR.view())
                            : clip(row.CONTROL.view()) + "{Prop:" + clip(row.PROPERTY.view()) + "} " +
                                  clip(row.OPERATOR.view()) + " " + CONDITIONFILEVALUEFIELD.text();
        CONDITIONQUEUE.add();
    }
}

void ZelStylemanagerClass::AddImage(Byte order, std::string_view file, Short x, Short y, Short width,
                                    Byte widthInPercentage, Short height, Byte heightInPercentage, Byte style,
                                    Byte moveFrom, Short shiftX, Byte shiftXInPercentage, Short shiftY,
                                    Byte shiftYInPercentage, Byte fixed) {
    // The record is cleared first, so no field is left over from the previous row; the row is then
    // added with IMAGEFILE as its key.
    IMAGEQUEUE.clear();
    IMAGEQUEUERecord& image = IMAGEQUEUE.rec;
    image.IMAGEORDER = order;
    image.IMAGEFILE = file;
    image.XPOS = x;
    image.YPOS = y;
    image.WIDTH = width;
    image.WIDTHINPERCENTAGE = widthInPercentage;
    image.HEIGHT = height;
    image.HEIGHTINPERCENTAGE = heightInPercentage;
    image.STYLE = style;
    image.MOVEFROM = moveFrom;
    image.SHIFTXPOS = shiftX;
    image.SHIFTXINPERCENTAGE = shiftXInPercentage;
    image.SHIFTYPOS = shiftY;
    image.SHIFTYINPERCENTAGE = shiftYInPercentage;
    image.FIXED = fixed;
    IMAGEQUEUE.add({{"IMAGEFILE"}});
}

// --- messages ----------------------------------------------------------------------------

platform::Long ZelStylemanagerClass::Message(const std::string& text, const std::string& caption,
                                             const std::string& icon, const std::string& buttons,
                                             platform::Long defaultButton, platform::Long style, platform::Byte,
                                             platform::Byte, platform::Byte) {
    // The restyle object lives only as long as this call, so it lasts while the box is up.
    ZelRestyleClass restyle;
    // A MESSAGE while the box is up goes to the hook in force before the
    // program's, so never to a second styled box; put back on every road.
    struct HookSwap {
        Long saved = platform::messageHookValue();
        // The destructor restores the hook on each return path, including the early one for the
        // platform box.
        ~HookSwap() { platform::setMessageHookValue(saved); }
    } swap;
    platform::setMessageHookValue(MESSAGEHOOK);
    // Only this path passes `style` through.
    if (USECLARIONMESSAGEBOX == 1) return platform::MESSAGE(text, caption, icon, buttons, defaultButton, style);
    platform::Window window(P44_MSGWIN());
    return StyledMessageBox(*this, window, restyle).Run(text, caption, icon, buttons, defaultButton);
}
