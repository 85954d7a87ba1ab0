// The resources of the library's root. Macros, because the resource compiler reads them too.
#pragma once

#define IDS_PROJECT_NAME 100
#define IDR_APPLICATION_SCRIPT 101
#define IDB_TOOLBOX 113
#define IDR_CLASS_SCRIPT 114
#define IDD_PARAMETER_VIEW 115

// In dialog units.
#define PARAMETER_VIEW_WIDTH 186
#define PARAMETER_VIEW_HEIGHT 95
