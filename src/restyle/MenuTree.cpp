// The tree menu's structure, its tables and its thread, on the frame's
// restyle object.
#include "platform/fiber/Clock.h"
#include "platform/fiber/Scheduler.h"
#include "platform/ui/Window.h"
#include "restyle/EngineProperties.h"
#include "restyle/MenuTreeEvents.h"
#include "restyle/RestyleManager.h"
#include "restyle/ZelRestyleClass.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using platform::Byte;
using platform::clip;
using platform::Long;
using platform::Short;
using platform::Window;
namespace CREATE = platform::CREATE;
namespace PROP = platform::PROP;
namespace PROPSTYLE = platform::PROPSTYLE;

namespace {

// These are the MENUSETTING values that entersMenuTree and restoreMenuBar act on; any other value
// falls to the default case.
constexpr Byte kNotInTree = 0, kMovedToTree = 1, kHiddenEverywhere = 2;
// The base for ORGINALHIDESETTING. For example, Hide 0 is stored as 10 and Hide 1 as 11, and
// restoreMenuBar subtracts 10 to get the original value back.
constexpr Byte kShownAtFirst = 10;
// Icon row 1 always holds the default icon; resetMenuTreeIcons adds it.
constexpr Short kDefaultIcon = 1;
// In the classic tree style 1 is the grey disabled style; in the pane it is the first of
// kPaneStyles.
constexpr Short kDisabledStyle = 1;
// The ENABLEMENUTREE value read from a '1' in column 1. The same '1' makes MenuTreeThreadStart run
// XPMenuTreeWindow; any other nonzero look runs the classic tree.
constexpr Byte kPaneLook = 1;
// The pane's fixed styles: a row, the row under the pointer, a disabled row.
constexpr Long kPaneStyles[] = {0, 0x2000, 0x1000};
// BuildMenuStructure reads at most this many children of one control.
constexpr Long kMostChildren = 255;
// The font size used when columns 2-4 are blank or not positive.
constexpr Byte kDefaultSize = 8;
// The default colours used when the style's colour columns are blank, written as 32-bit patterns.
constexpr Long kItemColour = static_cast<Long>(0x80000002), kItemBackground = static_cast<Long>(0x8000000E);
// It starts with '~', so shownMenuTreeIcon passes it through unchanged.
constexpr std::string_view kDefaultItemIcon = "~ZelMenuItem.ico";
// The disabled items' style in the classic tree.
constexpr Long kDisabledText = 0xC0C0C0, kDisabledBackground = 0x808080;
// A style without a size of its own draws at this one.
constexpr int kUnsizedStyleSize = 10;
// UpdateMenuTree takes a nonzero GetProperty result for this number as the frame asking for a
// tree.
constexpr Long kCustomMenuLook = -10;
// Rows alike in these draw alike: the charset changes nothing on screen.
// The colours, most often different, come first: a row unlike is passed sooner.
const std::vector<platform::SortKey> kSameStyle = {{"TEXTCOLOR"}, {"BACKCOLOR"}, {"TEXTSELECTED"}, {"BACKSELECTED"},
                                                   {"FONTSTYLE"}, {"FONTSIZE"},  {"FONTNAME"}};
// How long the frame's object waits for a closing tree: far longer than the
// one event wait the tree needs to end.
constexpr auto kMenuTreeEndWait = std::chrono::seconds(10);

// Columns `from` to `to` (1-based) of the style text; those past its end are blank.
std::string_view columns(std::string_view text, std::size_t from, std::size_t to) {
    // substr clamps at the text's end. For example, on a 50-character text, columns 47-86 yields 4
    // characters and columns 87-186 yields none.
    return from > text.size() ? std::string_view() : text.substr(from - 1, to - from + 1);
}

// An empty field counts as blank.
bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A number as the runtime keeps it in a LONG: a colour of 80000000h and up
// may be written unsigned.
Long longOf(std::string_view text) {
    // The number is read as 64-bit and then truncated to 32 bits. So "2147483650" yields the same
    // bits as kItemColour.
    return static_cast<Long>(static_cast<std::uint32_t>(static_cast<std::int64_t>(platform::leadingNumber(text))));
}

// For example, if columns 5-15 are all spaces, the field returns the default kItemColour.
Long numberIn(std::string_view text, std::size_t from, std::size_t to, Long whenBlank) {
    const std::string_view field = columns(text, from, to);
    return blank(field) ? whenBlank : longOf(field);
}

// The menu's text without its accelerator markers: "&&" gives "&", a lone
// "&" goes; no text is the separator line.
std::string menuText(std::string_view text) {
    std::string shown;
    // The output is capped at kMenuTextLength characters. The 255-hyphen line returned for empty
    // text is exactly what separatorLine tests for.
    for (std::size_t i = 0; i < text.size() && shown.size() < restyle::kMenuTextLength; ++i) {
        const bool doubled = text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&';
        if (doubled) ++i;
        if (text[i] != '&' || doubled) shown += text[i];
    }
    return shown.empty() ? std::string(restyle::kMenuTextLength, '-') : shown;
}

// A colour never written reads empty: no colour.
Long colourOf(const std::string& value) { return value.empty() ? -1 : longOf(value); }

// Only column 1 is read: '1' gives 1 (pane), and a blank gives 0 (no tree).
Byte lookOf(std::string_view styleText) { return static_cast<Byte>(numberIn(styleText, 1, 1, 0)); }

// The thread's parameters: the style text and the object's address in decimal.
void MenuTreeThreadStart(const std::string& styleText, const std::string& objectAddress) {
    // The thread's parameters are text, so the object's address arrives in decimal and is parsed
    // back here. The object has to outlive the thread, which is why endMenuTree waits for it.
    auto* object = reinterpret_cast<ZelRestyleClass*>(static_cast<std::uintptr_t>(std::stoull(objectAddress)));
    if (styleText.starts_with('1')) {
        object->XPMenuTreeWindow(styleText);
    } else {
        object->InternalMenuTreeWindow(styleText);
    }
}

}  // namespace

// Each call appends a row; registering a control twice adds a second row. ORGINALHIDESETTING
// starts at 0 because of clear().
void ZelRestyleClass::AddMenuSetting(Long control, Byte setting) {
    CONFIGUREMENUSTRUCTUREQUEUE.clear();
    CONFIGUREMENUSTRUCTUREQUEUE.rec.CONTROLEQUATE = control;
    CONFIGUREMENUSTRUCTUREQUEUE.rec.MENUSETTING = setting;
    CONFIGUREMENUSTRUCTUREQUEUE.add();
}

// Only CONTROLEQUATE is set; excludedFromMenuTree looks up nothing else.
void ZelRestyleClass::AddExcludeMenuItem(Long control) {
    EXCLUDEMENUITEMQUEUE.clear();
    EXCLUDEMENUITEMQUEUE.rec.CONTROLEQUATE = control;
    EXCLUDEMENUITEMQUEUE.add();
}

void ZelRestyleClass::UpdateMenuTree() {
    // Only an application frame gets a tree.
    if (!PROCEDUREWINDOW || !PROCEDUREWINDOW->isApplication()) return;
    const bool found = GetProperty(0, kCustomMenuLook, 0, 1) != 0;
    const std::string styleText = STYLEMANAGER->CONTROLPROPERTYGROUP.VALUE.str();
    ENABLEMENUTREE = found ? lookOf(styleText) : 0;
    // With no look, or with styling off, a running tree is told to close.
    if (stylingOff() || ENABLEMENUTREE == 0) return closeMenuTree();
    // A running thread with nothing built is a tree told to close.
    if (MENUTREETHREAD != 0 && MENUBUILD == 0) waitForMenuTreeEnd();
    // A tree still running after the wait is left alone for this call.
    if (MENUTREETHREAD != 0) return;
    // The structure is built and the thread started only when nothing is built yet; otherwise the
    // existing rows are refreshed.
    if (MENUBUILD == 0) {
        StartMenuTree(styleText);
    } else {
        RefreshMenuTree();
    }
}

// A tree that has not ended (its thread unwound after this one at shut-down)
// loses its window here, while the queues its list shows are still there.
void ZelRestyleClass::endMenuTree() {
    if (MENUTREETHREAD == 0) return;
    // This posts the close and then waits up to kMenuTreeEndWait. If the thread still hasn't
    // ended, its window is closed from here.
    closeMenuTree();
    waitForMenuTreeEnd();
    if (MENUTREETHREAD != 0 && MENUTREEWINDOW) MENUTREEWINDOW->close();
}

void ZelRestyleClass::closeMenuTree() {
    // Clearing MENUBUILD is the mark UpdateMenuTree reads as a tree told to close.
    if (MENUTREETHREAD != 0) platform::POST(restyle::kCloseMenuTree, 0, MENUTREETHREAD);
    MENUBUILD = 0;
}

void ZelRestyleClass::waitForMenuTreeEnd() {
    platform::Scheduler& scheduler = platform::Scheduler::instance();
    // The thread number is copied before the wait, so the alive check keeps the thread it began
    // with.
    const int thread = MENUTREETHREAD;
    scheduler.waitUntil([&] { return MENUTREETHREAD == 0 || !scheduler.alive(thread); },
                        platform::Clock::now() + kMenuTreeEndWait);
}

void ZelRestyleClass::menuTreeEnded() {
    // Every piece of tree state is cleared so the next UpdateMenuTree builds afresh, and the moved
    // controls are shown again on the frame.
    MENUTREEACTIVE = 0;
    MENUTREETHREAD = 0;
    MENUTREEWINDOW = nullptr;
    MENUTREELIST = 0;
    STYLEMANAGER->MENUTREETHREAD = 0;
    MENUBUILD = 0;
    restoreMenuBar();
}

void ZelRestyleClass::restoreMenuBar() {
    Window& w = *PROCEDUREWINDOW;
    for (std::size_t row = 1; row <= CONFIGUREMENUSTRUCTUREQUEUE.records(); ++row) {
        const CONFIGUREMENUSTRUCTUREQUEUERecord& registered = CONFIGUREMENUSTRUCTUREQUEUE.at(row);
        // Only controls moved to the tree whose first Hide was recorded are restored. For example,
        // a stored 10 sets Hide back to 0.
        if (registered.MENUSETTING == kMovedToTree && registered.ORGINALHIDESETTING != 0)
            w.setProperty(registered.CONTROLEQUATE, PROP::Hide, registered.ORGINALHIDESETTING - kShownAtFirst);
    }
}

void ZelRestyleClass::StartMenuTree(const std::string& styleText) {
    // The style is read first because resetMenuTreeIcons and the styles use MENUTREEDEFAULTICON,
    // MENUTREEFONT and the colours.
    readMenuTreeStyle(styleText);
    MENUSTRUCTUREQUEUE.free();
    resetMenuTreeIcons();
    MENUSTRUCTUREFONTQUEUE.free();
    // Lazy display stays on while the build hides frame controls.
    platform::SYSTEM(PROP::LazyDisplay, "1");
    for (Long control : menuBarControls()) BuildMenuStructure(control, 1);
    // A thread starts only if some control entered the tree and no tree is active. MENUBUILD
    // becomes 1 either way.
    if (MENUSTRUCTUREQUEUE.records() != 0 && MENUTREEACTIVE == 0) {
        const std::string address = std::to_string(reinterpret_cast<std::uintptr_t>(this));
        MENUTREETHREAD = static_cast<Byte>(platform::START([styleText, address] {
            MenuTreeThreadStart(styleText, address);
        }));
    }
    platform::SYSTEM(PROP::LazyDisplay, "0");
    MENUBUILD = 1;
    // With no thread, the controls that entersMenuTree hid are shown again.
    if (MENUTREETHREAD == 0) restoreMenuBar();
}

void ZelRestyleClass::readMenuTreeStyle(std::string_view styleText) {
    // The columns are: 1 look, 2-4 size, 5-15 and 16-25 the row's colours, 26-35 and 36-45 the
    // selected colours, 46 the last-started flag, 47-86 the typeface, 87-186 the icon. A text of
    // just "1" gets every default.
    ENABLEMENUTREE = lookOf(styleText);
    const Long size = numberIn(styleText, 2, 4, 0);
    MENUTREEITEMHEIGHT = size > 0 ? static_cast<Byte>(size) : kDefaultSize;
    MENUTREEITEMCOLOR = numberIn(styleText, 5, 15, kItemColour);
    MENUTREEITEMBACKGROUNDCOLOR = numberIn(styleText, 16, 25, kItemBackground);
    MENUTREEITEMSELECTEDCOLOR = numberIn(styleText, 26, 35, kItemColour);
    MENUTREEITEMSELECTEDBACKGROUND = numberIn(styleText, 36, 45, kItemBackground);
    MENUTREELASTSTARTEDMENUITEMS = static_cast<Byte>(numberIn(styleText, 46, 46, 1));
    const std::string_view typeface = columns(styleText, 47, 86);
    // A blank typeface takes the frame's own font.
    MENUTREEFONT = blank(typeface) ? PROCEDUREWINDOW->shownFont(0).typeface : std::string(typeface);
    const std::string_view icon = columns(styleText, 87, 186);
    MENUTREEDEFAULTICON = blank(icon) ? kDefaultItemIcon : icon;
}

// A menu on the bar has no parent here (the bar is no control); the toolbar's
// height is recorded on the way.
std::vector<Long> ZelRestyleClass::menuBarControls() {
    const Window& w = *PROCEDUREWINDOW;
    std::vector<Long> onBar;
    // Every field of the frame is walked; the last toolbar seen sets TOOLBARHEIGHT.
    for (Long n = w.nextField(0); n != 0; n = w.nextField(n)) {
        const Long type = w.numberProperty(n, PROP::Type);
        if (type == CREATE::toolbar) TOOLBARHEIGHT = static_cast<Short>(w.numberProperty(n, PROP::Height));
        const bool menu = type == CREATE::menu || type == CREATE::item;
        if (menu && w.numberProperty(n, PROP::Parent) == 0 && !excludedFromMenuTree(n)) onBar.push_back(n);
    }
    // Sorted by absolute equate, and stable, so equal values keep walk order. For example, -3, 2,
    // 5 becomes 2, -3, 5.
    std::stable_sort(onBar.begin(), onBar.end(), [](Long a, Long b) { return std::abs(a) < std::abs(b); });
    return onBar;
}

bool ZelRestyleClass::excludedFromMenuTree(Long control) {
    EXCLUDEMENUITEMQUEUE.rec.CONTROLEQUATE = control;
    // Only CONTROLEQUATE is compared. An excluded control's children are never reached because
    // BuildMenuStructure stops there.
    return EXCLUDEMENUITEMQUEUE.get({{"CONTROLEQUATE"}});
}

// Depth first, with each node added before its children, which gives the list's order. A control
// already present is not added again, but its children are still walked. A control that doesn't
// enter the tree cuts off its whole subtree.
void ZelRestyleClass::BuildMenuStructure(Long control, Byte level) {
    if (excludedFromMenuTree(control) || !entersMenuTree(control)) return;
    MENUSTRUCTUREQUEUE.rec.CONTROLEQUATE = control;
    if (!MENUSTRUCTUREQUEUE.get({{"CONTROLEQUATE"}})) addMenuTreeNode(control, level);
    const Window& w = *PROCEDUREWINDOW;
    for (Long index = 1; index <= kMostChildren; ++index) {
        const Long child = static_cast<Long>(platform::leadingNumber(w.indexedProperty(control, PROP::Child, index)));
        // Children are read by index until the first 0.
        if (child == 0) break;
        BuildMenuStructure(child, static_cast<Byte>(level + 1));
    }
}

bool ZelRestyleClass::entersMenuTree(Long control) {
    Window& w = *PROCEDUREWINDOW;
    CONFIGUREMENUSTRUCTUREQUEUE.rec.CONTROLEQUATE = control;
    // An unregistered control enters the tree only if it isn't hidden now.
    if (!CONFIGUREMENUSTRUCTUREQUEUE.get({{"CONTROLEQUATE"}})) return w.numberProperty(control, PROP::Hide) == 0;
    CONFIGUREMENUSTRUCTUREQUEUERecord& registered = CONFIGUREMENUSTRUCTUREQUEUE.rec;
    // The first visit records 10 + its Hide; later visits keep that first value.
    if (registered.ORGINALHIDESETTING == 0) {
        registered.ORGINALHIDESETTING = static_cast<Byte>(kShownAtFirst + w.numberProperty(control, PROP::Hide));
        CONFIGUREMENUSTRUCTUREQUEUE.put();
    }
    const bool shownAtFirst = registered.ORGINALHIDESETTING == kShownAtFirst;
    switch (registered.MENUSETTING) {
        case kNotInTree: return false;
        case kMovedToTree:
            // A moved control is hidden on the frame and enters the tree only if it was shown at
            // first.
            if (shownAtFirst) w.setProperty(control, PROP::Hide, 1);
            return shownAtFirst;
        // Hidden on the frame and kept out of the tree.
        case kHiddenEverywhere: w.setProperty(control, PROP::Hide, 1); return false;
        // Any other setting shows in both places, as long as the control was shown at first.
        default: return shownAtFirst;
    }
}

void ZelRestyleClass::addMenuTreeNode(Long control, Byte level) {
    // clear() zeroes ICON and STYLE; RefreshMenuTree fills them in later.
    MENUSTRUCTUREQUEUE.clear();
    MENUSTRUCTUREQUEUE.rec.CONTROLEQUATE = control;
    refreshMenuTreeNode();
    // A node with children starts collapsed. For example, level 2 with children is stored as -2.
    MENUSTRUCTUREQUEUE.rec.LEVEL = MENUSTRUCTUREQUEUE.rec.HASCHILDREN != 0 ? -level : level;
    MENUSTRUCTUREQUEUE.add();
}

// What the node takes from its control on the frame.
void ZelRestyleClass::refreshMenuTreeNode() {
    const Window& w = *PROCEDUREWINDOW;
    MENUSTRUCTUREQUEUERecord& node = MENUSTRUCTUREQUEUE.rec;
    const Long control = node.CONTROLEQUATE;
    node.PARENTEQUATE = w.numberProperty(control, PROP::Parent);
    node.STDPROPERTY = static_cast<Byte>(w.numberProperty(control, PROP::Std));
    node.MENUITEM = menuText(w.property(control, PROP::Text));
    // LEVEL, ICON and STYLE are left alone, so a refresh keeps the expansion.
    node.CHILDINDEX = 0;
    node.HASCHILDREN = platform::leadingNumber(w.indexedProperty(control, PROP::Child, 1)) != 0 ? 1 : 0;
}

void ZelRestyleClass::resetMenuTreeIcons() {
    // Rows 0 and 1 hold the default icon. Icons added later by menuTreeIcon are numbered from
    // records() + 1.
    MENUSTRUCTUREICONQUEUE.free();
    for (Short number : {Short{0}, Short{1}}) {
        MENUSTRUCTUREICONQUEUE.rec.ICONNUMBER = number;
        MENUSTRUCTUREICONQUEUE.rec.ICON = clip(MENUTREEDEFAULTICON.view());
        MENUSTRUCTUREICONQUEUE.rec.CONTROLEQUATE = 0;
        MENUSTRUCTUREICONQUEUE.add();
    }
}

void ZelRestyleClass::RefreshMenuTree() {
    // Only while a tree thread runs. The icon and style tables are rebuilt from scratch on each
    // call.
    if (MENUTREETHREAD == 0) return;
    resetMenuTreeIcons();
    addFixedMenuTreeStyles();
    platform::SYSTEM(PROP::LazyDisplay, "1");
    for (std::size_t row = 1; row <= MENUSTRUCTUREQUEUE.records(); ++row) {
        MENUSTRUCTUREQUEUE.get(row);
        // The row is copied before it is re-read so a change can be detected.
        const MENUSTRUCTUREQUEUERecord shown = MENUSTRUCTUREQUEUE.rec;
        refreshMenuTreeNode();
        MENUSTRUCTUREQUEUE.rec.ICON = menuTreeIcon(MENUSTRUCTUREQUEUE.rec.CONTROLEQUATE);
        MENUSTRUCTUREQUEUE.rec.STYLE = menuTreeStyle(MENUSTRUCTUREQUEUE.rec.CONTROLEQUATE);
        // As it was, the row has nothing new to show.
        if (!(MENUSTRUCTUREQUEUE.rec == shown)) MENUSTRUCTUREQUEUE.put();
    }
    if (MENUTREELIST != 0 && MENUTREEWINDOW) {
        // The line height is the font size plus 2; for example, 8 gives 10.
        MENUTREEWINDOW->setProperty(MENUTREELIST, PROP::LineHeight, MENUTREEITEMHEIGHT + 2);
        showMenuTreeTables(*MENUTREEWINDOW, MENUTREELIST);
    }
    // The pane is told to show the new tables itself.
    if (ENABLEMENUTREE == kPaneLook) platform::POST(restyle::kMenuTreeTablesChanged, 0, MENUTREETHREAD);
    platform::SYSTEM(PROP::LazyDisplay, "0");
}

// The pane's three styles in its own colours, or the classic tree's
// disabled style.
void ZelRestyleClass::addFixedMenuTreeStyles() {
    // The queue is freed so numbering restarts. The classic tree gets one grey style, number 1.
    // The pane gets styles 1 to 3 in kPaneStyles order, and menuTreeStyle's own styles follow
    // them.
    MENUSTRUCTUREFONTQUEUE.free();
    MENUSTRUCTUREFONTQUEUERecord& style = MENUSTRUCTUREFONTQUEUE.rec;
    if (ENABLEMENUTREE != kPaneLook) {
        style = fixedMenuTreeStyle(0, {kDisabledText, kDisabledBackground, kDisabledBackground, kDisabledText});
        style.FONTNUMBER = kDisabledStyle;
        MENUSTRUCTUREFONTQUEUE.add();
        return;
    }
    for (Long fontStyle : kPaneStyles) {
        style = fixedMenuTreeStyle(fontStyle, {MENUTREEITEMCOLOR, MENUTREEITEMBACKGROUNDCOLOR,
                                               MENUTREEITEMSELECTEDCOLOR, MENUTREEITEMSELECTEDBACKGROUND});
        style.FONTNUMBER = static_cast<Short>(MENUSTRUCTUREFONTQUEUE.records() + 1);
        MENUSTRUCTUREFONTQUEUE.add();
    }
}

// The tree's typeface and size, in that style and those four colours.
MENUSTRUCTUREFONTQUEUERecord ZelRestyleClass::fixedMenuTreeStyle(Long fontStyle, std::array<Long, 4> colours) const {
    // {} leaves the charset and CONTROLEQUATE at 0.
    MENUSTRUCTUREFONTQUEUERecord style{};
    style.FONTNAME = clip(MENUTREEFONT.view());
    style.FONTSIZE = MENUTREEITEMHEIGHT;
    style.FONTSTYLE = fontStyle;
    style.TEXTCOLOR = colours[0];
    style.BACKCOLOR = colours[1];
    style.TEXTSELECTED = colours[2];
    style.BACKSELECTED = colours[3];
    return style;
}

// One of the layer's drawings or a file shows as it is; else the classic
// tree shows its default icon and the pane the program's drawing of that name.
std::string ZelRestyleClass::shownMenuTreeIcon(Long control) const {
    const std::string icon = clip(PROCEDUREWINDOW->property(control, PROP::Icon));
    std::error_code error;
    // The error_code overload keeps a bad path from throwing. For example, a missing "open.ico"
    // shows as "~open.ico" in the pane.
    if (icon.starts_with('~') || (!icon.empty() && std::filesystem::is_regular_file(icon, error))) return icon;
    return ENABLEMENUTREE == kPaneLook ? '~' + icon : clip(MENUTREEDEFAULTICON.view());
}

// The style's font and colours on the list's style `number`.
void ZelRestyleClass::showMenuTreeStyle(Window& window, Long list, Short number,
                                        const MENUSTRUCTUREFONTQUEUERecord& style) {
    const std::pair<Long, std::string> values[] = {
        {PROPSTYLE::FontName, clip(style.FONTNAME.view())},
        {PROPSTYLE::FontSize, std::to_string(style.FONTSIZE < 1 ? kUnsizedStyleSize : style.FONTSIZE)},
        {PROPSTYLE::FontStyle, std::to_string(style.FONTSTYLE)},
        {PROPSTYLE::CharSet, std::to_string(style.FONTCHARSET)},
        {PROPSTYLE::TextColor, std::to_string(style.TEXTCOLOR)},
        {PROPSTYLE::BackColor, std::to_string(style.BACKCOLOR)},
        {PROPSTYLE::TextSelected, std::to_string(style.TEXTSELECTED)},
        {PROPSTYLE::BackSelected, std::to_string(style.BACKSELECTED)},
    };
    for (const auto& [prop, value] : values) window.setIndexedProperty(list, prop, number, value);
}

void ZelRestyleClass::showMenuTreeTables(Window& window, Long list) {
    for (std::size_t row = 1; row <= MENUSTRUCTUREICONQUEUE.records(); ++row) {
        const MENUSTRUCTUREICONQUEUERecord& icon = MENUSTRUCTUREICONQUEUE.at(row);
        // Row 0 is skipped: the list's icons start at 1.
        if (icon.ICONNUMBER >= 1)
            window.setIndexedProperty(list, PROP::IconList, icon.ICONNUMBER, shownMenuTreeIcon(icon.CONTROLEQUATE));
    }
    for (std::size_t row = 1; row <= MENUSTRUCTUREFONTQUEUE.records(); ++row) {
        const MENUSTRUCTUREFONTQUEUERecord& style = MENUSTRUCTUREFONTQUEUE.at(row);
        // Each style goes to the list's style number FONTNUMBER.
        showMenuTreeStyle(window, list, style.FONTNUMBER, style);
    }
}

// The icon's row; the default one without an icon.
Short ZelRestyleClass::menuTreeIcon(Long control) {
    const std::string icon = clip(PROCEDUREWINDOW->property(control, PROP::Icon));
    // Controls with the same icon name share one row. A new row keeps its control, which
    // shownMenuTreeIcon later reads the icon from.
    if (icon.empty()) return kDefaultIcon;
    MENUSTRUCTUREICONQUEUE.rec.ICON = icon;
    if (MENUSTRUCTUREICONQUEUE.get({{"ICON"}})) return MENUSTRUCTUREICONQUEUE.rec.ICONNUMBER;
    MENUSTRUCTUREICONQUEUE.rec.ICONNUMBER = static_cast<Short>(MENUSTRUCTUREICONQUEUE.records() + 1);
    MENUSTRUCTUREICONQUEUE.rec.CONTROLEQUATE = control;
    MENUSTRUCTUREICONQUEUE.add();
    return MENUSTRUCTUREICONQUEUE.rec.ICONNUMBER;
}

// The style the control draws with; rows are shared whatever their charset.
Short ZelRestyleClass::menuTreeStyle(Long control) {
    // Any disabled control gets style 1, without a lookup.
    if (PROCEDUREWINDOW->numberProperty(control, PROP::Disable) != 0) return kDisabledStyle;
    MENUSTRUCTUREFONTQUEUERecord& style = MENUSTRUCTUREFONTQUEUE.rec;
    style = menuTreeStyleOf(control);
    // The charset and CONTROLEQUATE are not compared, so the first control's charset is shown for
    // a shared style. A control that matches a fixed style reuses its number.
    if (MENUSTRUCTUREFONTQUEUE.get(kSameStyle)) return MENUSTRUCTUREFONTQUEUE.rec.FONTNUMBER;
    style.FONTNUMBER = static_cast<Short>(MENUSTRUCTUREFONTQUEUE.records() + 1);
    style.CONTROLEQUATE = control;
    MENUSTRUCTUREFONTQUEUE.add();
    return style.FONTNUMBER;
}

// The control's font and colours; in the pane a colour it lacks is the pane's.
MENUSTRUCTUREFONTQUEUERecord ZelRestyleClass::menuTreeStyleOf(Long control) const {
    const Window& w = *PROCEDUREWINDOW;
    MENUSTRUCTUREFONTQUEUERecord style{};
    const std::string typeface = clip(MENUTREEFONT.view());
    // The control's own font is used only when MENUTREEFONT clips to empty.
    style.FONTNAME = typeface.empty() ? w.property(control, PROP::FontName) : typeface;
    // The control's own size is used only when MENUTREEITEMHEIGHT is 0.
    style.FONTSIZE = static_cast<Byte>(MENUTREEITEMHEIGHT != 0 ? MENUTREEITEMHEIGHT
                                                               : w.numberProperty(control, PROP::FontSize));
    style.FONTSTYLE = w.numberProperty(control, PROP::FontStyle);
    style.FONTCHARSET = static_cast<Byte>(w.numberProperty(control, PROP::FontCharSet));
    // In the classic tree, colours the control lacks stay -1.
    style.TEXTCOLOR = colourOf(w.property(control, PROP::FontColor));
    style.BACKCOLOR = colourOf(w.indexedProperty(control, PROP::Color, 1));
    style.TEXTSELECTED = colourOf(w.indexedProperty(control, PROP::Color, 2));
    style.BACKSELECTED = colourOf(w.indexedProperty(control, PROP::Color, 3));
    if (ENABLEMENUTREE == kPaneLook) {
        const auto either = [](Long colour, Long fallback) { return colour == -1 ? fallback : colour; };
        // The selected colours are set before TEXTCOLOR and BACKCOLOR take the pane's values. So a
        // control with only text colour 255 gets 255 as both its text and selected text, while a
        // control with no colours gets the pane's selected colours.
        style.TEXTSELECTED = either(style.TEXTSELECTED, either(style.TEXTCOLOR, MENUTREEITEMSELECTEDCOLOR));
        style.BACKSELECTED = either(style.BACKSELECTED, either(style.BACKCOLOR, MENUTREEITEMSELECTEDBACKGROUND));
        style.TEXTCOLOR = either(style.TEXTCOLOR, MENUTREEITEMCOLOR);
        style.BACKCOLOR = either(style.BACKCOLOR, MENUTREEITEMBACKGROUNDCOLOR);
    }
    return style;
}

Byte ZelRestyleClass::SetMenuTreeItemState(Long control, Byte expand, Byte toggle) {
    // Returns 0 when STYLEMANAGER has no tree thread or the control is not a node.
    if (STYLEMANAGER->MENUTREETHREAD == 0) return 0;
    MENUSTRUCTUREQUEUE.rec.CONTROLEQUATE = control;
    if (!MENUSTRUCTUREQUEUE.get({{"CONTROLEQUATE"}})) return 0;
    Long& level = MENUSTRUCTUREQUEUE.rec.LEVEL;
    // A disabled control always collapses. Otherwise toggle flips the sign, or expand sets it
    // positive and its absence sets it negative.
    if (PROCEDUREWINDOW->numberProperty(control, PROP::Disable) != 0) {
        level = -std::abs(level);
    } else if (toggle != 0) {
        level = -level;
    } else {
        level = expand != 0 ? std::abs(level) : -std::abs(level);
    }
    const Long changed = level;
    MENUSTRUCTUREQUEUE.put();
    // The refresh pushes the changed row and the tables out to the tree.
    RefreshMenuTree();
    return static_cast<Byte>(changed);
}
