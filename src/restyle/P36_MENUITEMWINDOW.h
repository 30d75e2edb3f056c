// The menu-item window: one line of text at the pointer.
#pragma once

#include "platform/ui/WindowSpec.h"

platform::WindowSpec P36_MENUITEMWINDOW();
