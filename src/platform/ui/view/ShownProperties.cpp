/*
 * Catalogues which control types show which properties in one table of rows. Each row holds a
 * property's name, its number and the list of control types it applies to, and some rows add a
 * second list of types and a flag. Type groups are built at namespace scope with + (concatenation)
 * and without (removal). table() builds the rows once, on the first call to shownProperties.
 * isCatalogued and showsProperty each build a set from those rows on their first call, so later
 * lookups are set searches rather than scans; only the first type list feeds showsProperty.
 */
#include "platform/ui/view/ShownProperties.h"

#include "platform/ui/Equates.h"

#include <algorithm>
#include <set>
#include <utility>

namespace platform {
namespace {

using Types = std::vector<Long>;

// Concatenation keeps duplicates: combo and dropcombo are in both typed and lists, so controls
// lists them twice. The sets built later collapse such repeats.
Types operator+(Types a, const Types& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Removes every occurrence of each type in b; types in b that are absent from a are ignored.
Types without(Types a, const Types& b) {
    std::erase_if(a, [&b](Long t) { return std::find(b.begin(), b.end(), t) != b.end(); });
    return a;
}

namespace C = CREATE;

// These groups are namespace-scope constants, so they are initialised in order of definition
// within this file before the groups below that combine them.
const Types labels = {C::sstring, C::string, C::prompt};
const Types typed = {C::entry, C::combo, C::spin, C::text, C::dropcombo};
const Types lists = {C::list, C::combo, C::droplist, C::dropcombo};
const Types drops = {C::combo, C::droplist, C::dropcombo};
const Types clicks = {C::button, C::check, C::radio};
const Types shapes = {C::region, C::line, C::box, C::ellipse, C::panel};
const Types holders = {C::option, C::group, C::sheet, C::tab, C::toolbar};
const Types objects = {C::image, C::custom, C::ole, C::progress};
const Types frames = {C::application, C::window};
const Types menus = {C::menu, C::item};
// Every control of a window that has a widget of its own.
const Types controls = labels + typed + lists + clicks + shapes + holders + objects;
// Those the user can give the focus to.
const Types focusable = typed + lists + clicks;
// Tab is left out, while toolbar is added alongside the frames.
const Types fonted = labels + typed + lists + clicks + Types{C::option, C::group, C::sheet, C::toolbar} + frames;
// Panel is taken out of the shapes here; the Color, Background and FillColor rows name it in their
// second list instead.
const Types coloured = labels + typed + lists + clicks + without(shapes, {C::panel}) +
                       Types{C::option, C::group, C::sheet, C::tab, C::toolbar, C::progress} + frames;
// The text type joins this group only in the Center, Left and Right rows.
const Types justified = labels + Types{C::entry, C::combo, C::spin, C::dropcombo};

std::vector<ShownProperty> table() {
    const Types text = labels + Types{C::image, C::entry, C::button, C::option, C::check, C::group, C::combo, C::spin,
                                      C::radio, C::dropcombo, C::tab} + menus + frames;
    // Region stays among the controls that take a cursor, while the drawn shapes and tab do not.
    const Types cursor = without(controls, {C::line, C::box, C::ellipse, C::panel, C::tab}) + frames;
    // Unlike cursor, tab and region keep Disable, and menus gain it.
    const Types disable = without(controls, {C::line, C::box, C::ellipse, C::panel}) + menus;
    const Types placed = without(controls, {C::tab});
    // A line's size is where it ends; a toolbar spans its window anyway.
    const Types full = without(placed, {C::line, C::toolbar});
    // Help goes to everything the user can focus, several holders and region, plus menus and
    // frames.
    const Types help = focusable + Types{C::option, C::group, C::sheet, C::tab, C::region} + menus + frames;
    const Types icon = Types{C::button, C::check, C::radio, C::tab} + menus + frames;
    const Types msg = focusable + Types{C::option, C::region, C::sheet} + menus;
    const Types transparent = labels + Types{C::button, C::check, C::radio, C::option, C::group, C::list};
    const Types scrolled = {C::list, C::combo, C::text, C::droplist, C::dropcombo};
    const Types bevelled = {C::region, C::panel, C::option, C::group};
    const Types typing = {C::entry, C::combo, C::text, C::dropcombo};
    const Types wallpaper = frames + Types{C::toolbar};
    // Rows with an empty first list, such as First, Last or Required, are catalogued but shown for
    // no type. Type is the only row that sets the trailing flag.
    return {
        {"Text", PROP::Text, text},
        {"Type", PROP::Type, controls + menus + frames, {}, true},
        {"Center", PROP::Center, justified + Types{C::text}, frames},
        {"CenterOffSet", PROP::CenterOffset, justified},
        {"Left", PROP::Left, justified + Types{C::text, C::button, C::check, C::radio, C::sheet}},
        {"LeftOffSet", PROP::LeftOffset, justified + Types{C::sheet}},
        {"Decimal", PROP::Decimal, justified},
        {"DecimalOffSet", PROP::DecimalOffset, justified},
        {"Right", PROP::Right, justified + Types{C::text, C::button, C::check, C::radio, C::sheet}},
        {"RightOffSet", PROP::RightOffset, justified + Types{C::sheet}},
        {"Above", PROP::Above, {C::sheet}},
        {"AboveSize", PROP::AboveSize, {C::sheet}},
        {"Below", PROP::Below, {C::sheet}},
        {"BelowSize", PROP::BelowSize, {C::sheet}},
        {"Font", PROP::Font, fonted},
        {"FontName", PROP::FontName, fonted},
        {"FontSize", PROP::FontSize, fonted},
        {"FontColor", PROP::FontColor, fonted},
        {"FontStyle", PROP::FontStyle, fonted},
        {"TipsFont", PROP::TipsFont, frames},
        {"StatusFont", PROP::StatusFont, {C::application}, {C::window}},
        {"Range", PROP::Range, {C::spin, C::progress}},
        {"RangeLow", PROP::RangeLow, {C::spin, C::progress}},
        {"RangeHigh", PROP::RangeHigh, {C::spin, C::progress}},
        {"VCR", PROP::VCR, {C::list}},
        {"Double", PROP::Double, frames},
        {"Resize", PROP::Resize, frames},
        {"NoFrame", PROP::NoFrame, frames},
        {"First", PROP::First, {}, menus},
        {"Last", PROP::Last, {}, menus},
        {"Ins", PROP::Ins, typing},
        {"Ovr", PROP::Ovr, typing},
        {"Boxed", PROP::Boxed, {C::option, C::group}},
        {"CAP", PROP::Cap, typing},
        {"Cursor", PROP::Cursor, cursor},
        {"Default", PROP::Default, {C::button}},
        {"Disable", PROP::Disable, disable},
        {"Required", PROP::Required, {}, typed},
        {"Read-only", PROP::ReadOnly, typed},
        {"Drop", PROP::Drop, drops},
        {"Fill", PROP::Fill, {C::region, C::box, C::ellipse, C::panel}},
        {"From", PROP::From, {C::list, C::combo, C::spin, C::droplist, C::dropcombo}},
        {"Full", PROP::Full, full},
        {"Gray", PROP::Gray, {}, frames},
        {"Hide", PROP::Hide, controls + menus + frames},
        {"Hlp", PROP::Hlp, {}, help},
        {"HSCROLL", PROP::HScroll, scrolled + Types{C::sheet}, Types{C::image} + frames},
        {"Icon", PROP::Icon, icon},
        {"Iconize", PROP::Iconize, frames},
        {"Key", PROP::Key, {}, focusable + Types{C::sheet, C::tab, C::item}},
        {"MAX", PROP::Max, frames},
        {"Maximize", PROP::Maximize, frames},
        {"Msg", PROP::Msg, msg, frames},
        {"NoBar", PROP::NoBar, {C::list}},
        {"NoMerge", PROP::NoMerge, {}, {C::toolbar}},
        {"Password", PROP::Password, {C::entry}},
        {"Round", PROP::Round, {C::box}},
        {"Scroll", PROP::Scroll, {}, placed},
        {"Skip", PROP::Skip, focusable},
        {"Step", PROP::Step, {C::spin}},
        {"SYSTEM", PROP::System, frames},
        {"Format", PROP::Format, lists},
        {"Trn", PROP::Trn, transparent},
        {"UPR", PROP::Upr, typing},
        {"VSCROLL", PROP::VScroll, scrolled + Types{C::window}, Types{C::image, C::application}},
        {"Items", PROP::Items, {}, lists},
        {"Auto", PROP::Auto, frames},
        {"ToolBox", PROP::ToolBox, frames},
        {"Palette", PROP::Palette, {}, frames},
        {"Tip", PROP::Tip, controls},
        {"MinWidth", PROP::MinWidth, frames},
        {"MinHeight", PROP::MinHeight, frames},
        {"MaxWidth", PROP::MaxWidth, frames},
        {"MaxHeight", PROP::MaxHeight, frames},
        {"NoTips", PROP::NoTips, frames},
        {"Spread", PROP::Spread, {C::sheet}},
        {"Size", PROP::Size, {}, {C::image}},
        {"BevelStyle", PROP::BevelStyle, bevelled},
        {"Join", PROP::Join, {}, {C::sheet}},
        {"NoSheet", PROP::NoSheet, {C::sheet}},
        {"BevelOuter", PROP::BevelOuter, bevelled},
        {"BevelInner", PROP::BevelInner, bevelled},
        {"LineWidth", PROP::LineWidth, {C::line, C::box, C::ellipse}},
        {"Angle", PROP::Angle, {C::sstring, C::string}},
        {"Color", PROP::Color, coloured, {C::panel}},
        {"Background", PROP::Background, coloured, {C::panel}},
        {"FillColor", PROP::FillColor, coloured, {C::panel}},
        {"SelectedColor", PROP::SelectedColor, typed + lists},
        {"SelectedFillColor", PROP::SelectedFillColor, typed + lists},
        {"LineHeight", PROP::LineHeight, {C::list, C::droplist}},
        {"DropWidth", PROP::DropWidth, drops},
        {"AlwaysDrop", PROP::AlwaysDrop, drops},
        {"Up", PROP::Up, {C::sheet}},
        {"Down", PROP::Down, {C::sheet}},
        {"UpsideDown", PROP::UpsideDown, {C::sheet}},
        {"Single", PROP::Single, {C::text}},
        {"Repeat", PROP::Repeat, {C::button}},
        {"Flat", PROP::Flat, {C::button}},
        {"WallPaper", PROP::WallPaper, wallpaper},
        {"Tiled", PROP::Tiled, wallpaper + Types{C::image}},
        {"Centered", PROP::Centered, wallpaper + Types{C::image}},
        {"BrokenTabs", PROP::BrokenTabs, {}, {C::sheet}},
        {"SnapWidth", PROP::SnapWidth, {}, frames},
        {"SnapHeight", PROP::SnapHeight, {}, frames},
    };
}

const std::set<std::pair<Long, Long>>& shownPairs() {
    // Built on first call from the same rows that shownProperties returns; a type listed twice in
    // a row yields one pair.
    static const std::set<std::pair<Long, Long>> pairs = [] {
        std::set<std::pair<Long, Long>> all;
        for (const ShownProperty& p : shownProperties())
            for (Long type : p.shown) all.emplace(type, p.number);
        return all;
    }();
    return pairs;
}

}  // namespace

const std::vector<ShownProperty>& shownProperties() {
    // A function-local static: table() runs once, on the first call, and every caller shares the
    // same vector afterwards.
    static const std::vector<ShownProperty> rows = table();
    return rows;
}

bool isCatalogued(Long number) {
    // Counts every row's number, including rows whose first list is empty, so a number can be
    // catalogued yet shown for no type.
    static const std::set<Long> numbers = [] {
        std::set<Long> all;
        for (const ShownProperty& p : shownProperties()) all.insert(p.number);
        return all;
    }();
    return numbers.contains(number);
}

// For example, (C::box, PROP::Color) is true because coloured keeps box, while (C::panel,
// PROP::Color) is false since panel appears only in that row's second list.
bool showsProperty(Long type, Long number) { return shownPairs().contains({type, number}); }

}  // namespace platform
