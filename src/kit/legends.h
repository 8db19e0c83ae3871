#pragma once

#include "platform/console.h"

namespace crt {

// The line of key names in the box at the foot of the screen.
enum class Legend {
    None,
    MenuBar,
    PullDown,
    Adjust,
    AdjustAndSelect,
    AdjustWithoutSave,
    Select,
    SelectAndAct,
    SelectOrCancel,
    Run,
    NextMenu,
    Cancel,
    Exit,
    EscExits,
    ReadTime,
    WriteTime,
    Table,
    Setting,
    SettingPortOrRate,
    // No screen shows the rest.
    ReadEeprom,
    PrintOrScreen,
    RetryOrCancel,
    EditOrRun,
    EditOrSave,
    EditOrExit,
    ModeSelect,
    SettingPort,
};

void gethelp(Console& console, Color background, Legend legend);

}  // namespace crt
