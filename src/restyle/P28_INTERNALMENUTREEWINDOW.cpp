#include "restyle/P28_INTERNALMENUTREEWINDOW.h"

#include "restyle/MenuTreeStrip.h"

using namespace platform;

// The title strip is wider than the window will grow, so it spans it at any
// width; the tree and its drag handle reach the window's foot.
WindowSpec P28_INTERNALMENUTREEWINDOW(Queue<LASTSTARTEDQUEUERecord>& lastStarted,
                                      Queue<MENUSTRUCTUREQUEUERecord>& tree) {
    WindowSpec spec{.label = "P28$INTERNALMENUTREEWINDOW",
                    .at = {0, 0, 101, 229},
                    .toolbox = true,
                    .controls = menuTreeStripControls()};
    spec.controls.insert(spec.controls.end(), {
        {.type = CREATE::combo, .label = "?LASTSTARTEDMENUITEM", .at = {0, 13, 97, 9}, .from = &lastStarted,
         .format = "20L(2)|M@S255@"},
        {.type = CREATE::panel, .label = "?TOOLBOXCAPTION", .at = {0, 0, 2000, 14}},
        {.type = CREATE::list, .label = "?TREEMENU", .at = {0, 23, 97, 206}, .from = &tree,
         .format = "2000L(2)JYTS(2000)"},
        {.type = CREATE::region, .label = "?RESIZEMENUTREE", .at = {97, 23, 5, 206}, .imm = true},
    });
    return spec;
}
