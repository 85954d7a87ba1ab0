// The ids of the satellite library's resources.
#pragma once

#define IDR_CHANNEL_DICTIONARY 101
