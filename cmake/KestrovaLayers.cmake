# SPDX-License-Identifier: GPL-3.0-or-later
# The core libraries (foundation, picture, breeding, race, the race view, assets) are widget-free.
# Two checks keep them so: a widget header included in one resolves first to core_guard, which
# stops the compile; and kestrova_check_core_libraries, at the end of the configuration, stops it
# when a core library links Qt Widgets, directly or through any library it links.

set_property(GLOBAL PROPERTY KESTROVA_CORE_LIBRARIES "")

function(kestrova_core_library target)
  target_include_directories(${target} BEFORE PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/core_guard)
  set_property(GLOBAL APPEND PROPERTY KESTROVA_CORE_LIBRARIES ${target})
endfunction()

# Adds to the list named reached_var every library that target links, directly or through others.
function(kestrova_linked_libraries target reached_var)
  set(reached ${${reached_var}})
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  set(links "")
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(more ${target} ${property})
    if(more)
      list(APPEND links ${more})
    endif()
  endforeach()
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link MATCHES "^::@" OR link IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${link})
    if(TARGET ${link})
      kestrova_linked_libraries(${link} reached)
    endif()
  endforeach()
  set(${reached_var} ${reached} PARENT_SCOPE)
endfunction()

# Called once every library is defined.
function(kestrova_check_core_libraries)
  get_property(cores GLOBAL PROPERTY KESTROVA_CORE_LIBRARIES)
  foreach(core IN LISTS cores)
    set(reached "")
    kestrova_linked_libraries(${core} reached)
    foreach(link IN LISTS reached)
      if(link MATCHES "Widgets")
        message(FATAL_ERROR "${core} is a core library and must not link Qt Widgets, but it reaches ${link}")
      endif()
    endforeach()
  endforeach()
endfunction()
