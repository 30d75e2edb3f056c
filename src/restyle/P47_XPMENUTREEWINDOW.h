// The tree menu's task pane: the title strip over the frame's menus as
// groups, which the pane creates as it opens.
#pragma once

#include "platform/data/Record.h"
#include "platform/ui/WindowSpec.h"

// An item of a group, as the group's list shows it: the text, its icon and
// its style.
#define MENUITEMSQUEUE_FIELDS(X)         \
    X(platform::CString<256>, MENUITEM)  \
    X(platform::Short, ICON)             \
    X(platform::Short, STYLE)            \
    X(platform::Long, CONTROLEQUATE)
struct MENUITEMSQUEUERecord {
    TABLOOM_RECORD(MENUITEMSQUEUERecord, "", MENUITEMSQUEUE_FIELDS)
};

platform::WindowSpec P47_XPMENUTREEWINDOW();
