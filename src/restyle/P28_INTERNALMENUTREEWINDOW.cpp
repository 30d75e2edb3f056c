#include "restyle/P28_INTERNALMENUTREEWINDOW.h"

using namespace platform;

// The title strip is wider than the window will grow, so it spans it at any
// width; the tree and its drag handle reach the window's foot.
WindowSpec P28_INTERNALMENUTREEWINDOW(Queue<LASTSTARTEDQUEUERecord>& lastStarted,
                                      Queue<MENUSTRUCTUREQUEUERecord>& tree) {
    return {.label = "P28$INTERNALMENUTREEWINDOW",
            .at = {0, 0, 101, 229},
            .toolbox = true,
            .controls = {
                {.type = CREATE::string, .label = "?MINIMIZETEXT", .text = "Minimized menu", .at = {0, 15, 20, 0},
                 .fontName = "Verdana", .fontSize = 10, .hidden = true},
                {.type = CREATE::button, .label = "?APPLICATIONMENU", .at = {0, 1, 12, 10}, .icon = "ZelApp.ico"},
                {.type = CREATE::button, .label = "?DOCKLEFTBUTTON", .text = "<<", .at = {14, 1, 11, 10}},
                {.type = CREATE::button, .label = "?DOCKFLOATBUTTON", .text = "...", .at = {25, 1, 11, 10}},
                {.type = CREATE::button, .label = "?DOCKRIGHTBUTTON", .text = ">>", .at = {36, 1, 11, 10}},
                {.type = CREATE::button, .label = "?MINIMIZEAPPLICATION", .at = {49, 1, 12, 10},
                 .icon = "ZelMinimize.ico"},
                {.type = CREATE::button, .label = "?MAXIMIZEAPPLICATION", .at = {61, 1, 12, 10},
                 .icon = "ZelMaximize.ico"},
                {.type = CREATE::button, .label = "?CLOSEAPPLICATION", .at = {73, 1, 12, 10},
                 .icon = "ZelCloseApplication.ico"},
                {.type = CREATE::combo, .label = "?LASTSTARTEDMENUITEM", .at = {0, 13, 97, 9}, .from = &lastStarted,
                 .format = "20L(2)|M@S255@"},
                {.type = CREATE::panel, .label = "?TOOLBOXCAPTION", .at = {0, 0, 2000, 14}},
                {.type = CREATE::list, .label = "?TREEMENU", .at = {0, 23, 97, 206}, .from = &tree,
                 .format = "2000L(2)JYTS(2000)"},
                {.type = CREATE::region, .label = "?RESIZEMENUTREE", .at = {97, 23, 5, 206}, .imm = true},
            }};
}
