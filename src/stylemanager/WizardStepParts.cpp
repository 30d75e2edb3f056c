/*
 * Builds the window structures of the restyle wizard's steps from platform control specs.
 * stepWindow puts the heading button and the read-only user and profile lines above whatever
 * controls a step passes in, scopeLines gives the "Change:" option with its three radios bound to
 * a byte the caller owns, and choiceButton and leavingButtons make the full-width and bottom
 * buttons. Every width and right-hand position is derived from kWidth, so changing it moves all
 * the lines together.
 */
#include "stylemanager/WizardStepParts.h"

#include "platform/ui/ControlLines.h"

using namespace platform;

namespace wizardparts {

namespace {

// The cursor set on both leaving buttons.
constexpr const char* kCursor = "~GLOVE.CUR";

// An "@s80" entry the user cannot edit; used for the user, profile and description lines.
ControlSpec readOnly(std::string label, Binding use, Rect at) {
    ControlSpec spec = entry(std::move(label), "@s80", std::move(use), at);
    spec.readOnly = true;
    return spec;
}

// The option's radios carry their value as text; scopeLines gives them "0", "1" and "2".
ControlSpec radio(std::string label, std::string text, std::string value, Rect at) {
    return {.type = CREATE::radio, .label = std::move(label), .text = std::move(text), .at = at,
            .value = std::move(value)};
}

}  // namespace

WindowSpec stepWindow(std::string label, std::string heading, int height, RestyleWizardLocals& l,
                      std::vector<ControlSpec> controls) {
    // The shared lines fill y 4 to 40. With kWidth 330 the heading is 322 wide from x 4, and the
    // profile entry runs from x 196 for 130, ending at 326: the same 4-unit margin on both sides.
    std::vector<ControlSpec> lines = {
        button("?CONFIGURERESTYLEBUTTON", std::move(heading), {4, 4, kWidth - 8, 20}, STD::None, "~ZelAppearance.ico"),
        text(CREATE::string, "?USERSTRING", "User:", 6, 30),
        readOnly("?LOC:USER", bind(l.USER), {40, 28, 110, 12}),
        text(CREATE::string, "?PROFILESTRING", "Profile:", 160, 30),
        readOnly("?LOC:PROFILE", bind(l.PROFILE), {196, 28, kWidth - 200, 12}),
    };
    // The step's own controls come after the shared ones, in the order the step gave them.
    for (ControlSpec& spec : controls) lines.push_back(std::move(spec));
    // Only the height varies per step; the width is always kWidth and the window is centred.
    return {.label = std::move(label), .title = "ZelRestyle", .icon = "~Zel.ico", .fontName = "ms sans serif",
            .at = {0, 0, kWidth, height}, .center = true, .controls = std::move(lines)};
}

// The scope lines sit at y 42 to 70, just below the user and profile line at y 28.
std::vector<ControlSpec> scopeLines(Byte& mode, RestyleWizardLocals& l) {
    return {
        text(CREATE::string, "?CHANGESTRING", "Change:", 6, 44),
        {.type = CREATE::option, .label = "?SELF:CONFIGURECONTROLMODE", .at = {36, 42, kWidth - 40, 12},
         .use = bind(mode),
         .children = {radio("?SELF:CONFIGURECONTROLMODE:RADIO1", "Controltype global", "0", {38, 43, 0, 0}),
                      radio("?SELF:CONFIGURECONTROLMODE:RADIO2", "Controltype only in this procedure", "1",
                            {121, 43, 0, 0}),
                      radio("?SELF:CONFIGURECONTROLMODE:RADIO3", "Specific selected control", "2", {240, 43, 0, 0})}},
        readOnly("?PROCEDURENAME", bind(l.DESCRIPTION), {4, 58, kWidth - 8, 12}),
    };
}

ControlSpec choiceButton(std::string label, std::string text, int y) {
    return button(std::move(label), std::move(text), {4, y, kWidth - 8, 20});
}

// Back is 200 wide from x 4; Close starts at 330 - 94 = 236 and is 90 wide, so it ends at 326 like
// the heading.
std::vector<ControlSpec> leavingButtons(std::string backText, int y) {
    ControlSpec back = button("?BACKBUTTON", std::move(backText), {4, y, 200, 18});
    ControlSpec close = button("?CLOSEBUTTON", "Close", {kWidth - 94, y, 90, 18}, STD::None, "~ZelClose.ico");
    back.cursor = close.cursor = kCursor;
    return {std::move(back), std::move(close)};
}

}  // namespace wizardparts
