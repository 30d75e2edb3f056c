/*
 * Builds the spec of a plain, non-system window, 100 by 9.
 */
#include "restyle/P36_MENUITEMWINDOW.h"

using namespace platform;

WindowSpec P36_MENUITEMWINDOW() {
    return {.label = "P36$MENUITEMWINDOW", .fontName = "ms sans serif", .at = {0, 0, 100, 9}, .system = false};
}
