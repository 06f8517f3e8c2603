# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of the project gets the same warnings and, on request, sanitizers.
add_library(kestrova_options INTERFACE)
target_compile_options(kestrova_options INTERFACE -Wall -Wextra -Wpedantic)
if(KESTROVA_WERROR)
  target_compile_options(kestrova_options INTERFACE -Werror)
endif()
if(KESTROVA_SANITIZE)
  target_compile_options(kestrova_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(kestrova_options INTERFACE -fsanitize=address,undefined)
endif()
if(KESTROVA_FUZZ)
  target_compile_options(kestrova_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(kestrova_options INTERFACE -fsanitize=address,undefined)
endif()
