// The ids in Views.rc.
#pragma once

#define IDD_APPLICATION_VIEW 106
#define IDD_TABBED_PAGE 111
#define IDD_TABBED_VIEW 112
