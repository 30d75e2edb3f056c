#include "restyle/P47_XPMENUTREEWINDOW.h"

#include "restyle/MenuTreeStrip.h"

using namespace platform;

// The title strip spans the window at any width, as in the classic tree;
// the drag handle reaches the window's foot. The groups scroll.
WindowSpec P47_XPMENUTREEWINDOW() {
    WindowSpec spec{.label = "P47$XPMENUTREEWINDOW",
                    .at = {0, 0, 87, 233},
                    .toolbox = true,
                    .vscroll = true,
                    .controls = menuTreeStripControls()};
    spec.controls.insert(spec.controls.end(), {
        {.type = CREATE::panel, .label = "?TOOLBOXCAPTION", .at = {0, 0, 2000, 14}},
        {.type = CREATE::region, .label = "?RESIZEMENUTREE", .at = {83, 15, 5, 218}, .imm = true},
    });
    return spec;
}
