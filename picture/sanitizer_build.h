// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KESTROVA_ADDRESS_SANITIZER is defined in a build with the address sanitizer, by either compiler.

#if defined(__SANITIZE_ADDRESS__)
#define KESTROVA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROVA_ADDRESS_SANITIZER 1
#endif
#endif
