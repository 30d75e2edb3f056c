/*
 * Builds the restyle editor window as a WindowSpec. It holds a header with user, profile and
 * procedure, the global or procedure scope radios with two type filters, and the control tree. One
 * tab carries the condition-set list, the property list and a nested sheet of condition and value
 * pages. The caller passes the queues the lists bind to, so the window shows whatever the editor
 * puts in them. Nothing here handles events; the editor finds each control by its "?" label.
 */
#include "stylemanager/P23_CONFIGUREWINDOW.h"

#include "platform/ui/ControlLines.h"

using namespace platform;

namespace {

// The read-only entries show the user, the profile and the procedure name; the @s80 picture caps
// each at 80 characters.
ControlSpec readOnly(std::string label, Binding use, Rect at) {
    ControlSpec spec = entry(std::move(label), "@s80", std::move(use), at);
    spec.readOnly = true;
    return spec;
}

// A radio gets only a label, text and place; the ones built here become the children of the option
// group below.
ControlSpec radio(std::string label, std::string text, Rect at) {
    return {.type = CREATE::radio, .label = std::move(label), .text = std::move(text), .at = at};
}

// The tree: three narrow marker columns, each with its colour and tip, then
// the controls' descriptions under their types.
constexpr const char* kTreeFormat =
    "10C(2)E(,09FFFF3H,,)'Global property present'@s2@"
    "10C(2)E(,09BDAFFH,,)'Local property present'@s2@"
    "10C(2)E(,0A3B7FEH,,)'Specific property present'@s2@"
    "400L(2)T@s255@";

// The condition tab is inserted before the tabs from propertyEditingTabs, so it comes first on the
// nested sheet. At x 276 the sheet sits just right of the property list, which ends at x 272.
ControlSpec conditionalSheet(ConfigureRestyleLocals& l, Queue<CONDITIONQUEUERecord>& conditions,
                             ControlList& controls) {
    std::vector<ControlSpec> tabs = propertyEditingTabs(l.PROPERTY, l.VALUES, ValuePages::Editor);
    tabs.insert(tabs.begin(),
                tab("?CONDITIONTAB", "Conditie", CONDITIONSHEET(l.CONDITION, conditions, controls, l.PROPERTIESQUEUE)));
    return sheet("?CONDITIONALSHEET", {276, 150, 190, 136}, std::move(tabs));
}

}  // namespace

WindowSpec P23_CONFIGUREWINDOW(ConfigureRestyleLocals& l, Queue<CONDITIONSETQUEUERecord>& conditionSets,
                               Queue<CONDITIONQUEUERecord>& conditions, ControlList& controls) {
    // The sheet spans the window, so its page's places are nearly the window's:
    // the single-control layout moves its controls where the tree stood.
    ControlSpec general = tab("?GENERALTAB", "General property", {
        text(CREATE::prompt, "?CONDITIONSETSPROMPT", "Conditional sets:", 160, 78),
        list("?CONDITIONSETLIST", conditionSets, "400L(2)@s64@", {160, 90, 120, 56}),
        button("?INSERTCONDITIONSETBUTTON", "&New", {286, 90, 46, 14}),
        button("?CHANGECONDITIONSETBUTTON", "&Change", {286, 106, 46, 14}),
        button("?DELETECONDITIONSETBUTTON", "&Delete", {286, 122, 46, 14}),
        list("?ACTIVEPROPERTYLIST", l.PROPERTIESQUEUE,
             "12C(2)E(0940FDH,0A3B7FEH,0A00000H,)@s2@#1#400L(2)@s64@#4#", {160, 150, 112, 100}),
        {.type = CREATE::text, .label = "?PROPERTIESQUEUE:PROPERTYDESCRIPTION", .at = {160, 254, 112, 32},
         .use = bind(l.PROPERTIESQUEUE.rec.PROPERTYDESCRIPTION), .readOnly = true},
        conditionalSheet(l, conditions, controls),
    });
    // The option box at y 56 encloses both radios. RADIO1 reads "Change global property" and
    // RADIO2 reads "Change properties of this procedure".
    ControlSpec scope{.type = CREATE::option, .label = "?CHANGEGLOBALPROPERTIES", .at = {4, 56, 300, 14},
                      .children = {radio("?CHANGEGLOBALPROPERTIES:RADIO1", "Change global property", {8, 58, 110, 10}),
                                   radio("?CHANGEGLOBALPROPERTIES:RADIO2", "Change properties of this procedure",
                                         {122, 58, 170, 10})}};
    // The tree uses the four-column format above. It spans x 4 to 154, to the left of the tab's
    // lists, which start at x 160.
    ControlSpec tree = list("?CONTROLLIST", l.CONTROLTREEQUEUE, kTreeFormat, {4, 100, 150, 186});
    // The sheet is listed first and covers 470 by 290 of the 470 by 312 window. The bottom 22
    // units hold the two buttons at y 292, and the header controls lie over the sheet's top area.
    return {.label = "P23$CONFIGUREWINDOW", .title = "ZelRestyle", .icon = "~Zel.ico", .fontName = "ms sans serif",
            .at = {0, 0, 470, 312}, .center = true, .controls = {
                sheet("?CONTROLTYPEPROPERTIESSHEET", {0, 0, 470, 290}, {general}),
                button("?CONFIGURERESTYLEBUTTON", "Change &Restyle properties", {4, 4, 462, 20}, STD::None,
                       "~ZelAppearance.ico"),
                text(CREATE::string, "?USERSTRING", "User:", 6, 30),
                readOnly("?LOC:USER", bind(l.USER), {40, 28, 160, 12}),
                text(CREATE::string, "?PROFILESTRING", "Profile:", 210, 30),
                readOnly("?LOC:PROFILE", bind(l.PROFILE), {246, 28, 220, 12}),
                text(CREATE::string, "?CHANGELOCALPROPERTYSTRING", "Change local property of this procedure:", 6, 44),
                readOnly("?PROCEDURENAME", bind(l.DESCRIPTION), {150, 42, 316, 12}),
                scope,
                check("?SHOWALLCONTROLTYPES", " Show all controltypes", l.SHOWALLCONTROLTYPES, 4, 76),
                check("?SHOWMODIFIEDCONTROLTYPESONLY", " Show modified controltypes only",
                      l.SHOWMODIFIEDCONTROLTYPESONLY, 4, 88),
                tree,
                button("?CONFIGUREPROPERTIESBUTTON", "Property Configuration", {270, 292, 100, 18}, STD::None,
                       "~ZelProperties.ico"),
                button("?OKBUTTON", "&Close", {376, 292, 90, 18}, STD::None, "~ZelClose.ico"),
            }};
}
