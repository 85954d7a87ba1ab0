// The resources of the library. Macros, because the resource compiler reads them too.
#pragma once

#define IDS_PROJECT_NAME 100
#define IDR_APPLICATION_SCRIPT 101
#define IDR_CLASS_SCRIPT 102
