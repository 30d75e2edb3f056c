// A condition set named in place in ?CONDITIONSETLIST: "&New" adds an
// unnamed row after the chosen one, "&Change" renames the chosen row; the
// name editor over the row's first column stores the name on Enter (or any
// other of its keys but Esc) and the list is loaded again. The restyle
// editor and the wizard's conditions step say where a new set goes and how
// their list is loaded.
//
// "-Unconditional-" is neither renamed nor given as a name. A row left
// unnamed (Esc) keeps id 0 until the list is loaded again.
#pragma once

#include "platform/ui/Window.h"

#include <functional>
#include <string>

class ZelStylemanagerClass;

// Where a new set is stored: under "~Global settings" or in the style
// manager's procedure, and in which group.
struct NewSetPlace {
    bool global = false;
    std::string group;
};

class ConditionSetNaming {
public:
    ConditionSetNaming(ZelStylemanagerClass& manager, platform::Window& window, std::function<NewSetPlace()> place,
                       std::function<void()> loadSets);

    // The name editor with its six keys, once the window is open.
    void createEditor();
    void startChange();
    // "&New" and the name editor's own events; true when the field was one of them.
    bool takeAccepted(platform::Long field);
    bool takeAlertKey(platform::Long field);

    void StoreConditionSetName();

private:
    enum class Edit : platform::Byte { None = 0, New = 1, Change = 2 };

    void start(Edit action);
    void end();
    std::size_t highlighted() const;
    platform::Long equate(std::string_view label) const { return window_.equate(label); }

    ZelStylemanagerClass& manager_;
    platform::Window& window_;
    std::function<NewSetPlace()> place_;
    std::function<void()> loadSets_;
    platform::Long nameEditor_ = 0;
    Edit editAction_ = Edit::None;
    bool escaped_ = false;  // the name editor's last alert key was Esc
};
