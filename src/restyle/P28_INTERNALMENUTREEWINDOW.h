// The classic tree menu's window: a title strip of buttons over a drop list
// of the last started items and the tree of the frame's menu.
#pragma once

#include "platform/data/Queue.h"
#include "platform/data/Record.h"
#include "platform/ui/WindowSpec.h"
#include "restyle/MenuTreeQueues.h"

// An item started from the tree, most recent first.
#define LASTSTARTEDQUEUE_FIELDS(X)       \
    X(platform::CString<256>, MENUITEM)  \
    X(platform::Long, CONTROLEQUATE)
struct LASTSTARTEDQUEUERecord {
    TABLOOM_RECORD(LASTSTARTEDQUEUERecord, "", LASTSTARTEDQUEUE_FIELDS)
};

platform::WindowSpec P28_INTERNALMENUTREEWINDOW(platform::Queue<LASTSTARTEDQUEUERecord>& lastStarted,
                                                platform::Queue<MENUSTRUCTUREQUEUERecord>& tree);
