// The events the frame's thread and the tree menu's thread post each other,
// beside the runtime's own (Accepted of a menu item, CloseWindow, Sized).
#pragma once

#include "platform/text/Text.h"

namespace restyle {

inline constexpr platform::Long kCloseMenuTree = 0x501;
// Restore is this + 0, minimize this + 1: one press of the tree's button each.
inline constexpr platform::Long kMenuTreeNotification = 0x502;
inline constexpr platform::Long kRestoreMenuTree = kMenuTreeNotification;
inline constexpr platform::Long kMinimizeMenuTree = kMenuTreeNotification + 1;
// The icon and style tables changed: the pane shows them anew.
inline constexpr platform::Long kMenuTreeTablesChanged = 0x505;

}  // namespace restyle
