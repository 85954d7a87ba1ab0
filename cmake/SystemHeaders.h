// Precompiled once for the whole project.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <comdef.h>
#include <commctrl.h>
#include <msxml2.h>
#include <ocidl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>
