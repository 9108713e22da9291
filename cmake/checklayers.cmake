# cmake -DROOT=<source tree> -P checklayers.cmake
# Fails when a file includes what its layer may not see: the engine (design/) no Qt header and
# nothing of a higher layer; the schedule library (schedule/) nothing but the engine; the settings
# (settings/) nothing of the outputs, the windows or the programs; the outputs (output/) nothing of
# the windows or the programs; the windows (ui/) nothing of the programs; the window's design
# files (app/designfile/) nothing but the schedule library, the engine and the window's interface
# to them: no office, no spreadsheet, no output, so that the window's start-up loads none of them.
# The drawing (output/drawing/) is the outputs' plain C++ part: no Qt header and nothing of the
# other outputs, so that corbel-batch writes drawings without loading Qt.
# No file of these layers reaches out of its folder with "../" or a full path.
# A design code's folder (each folder of design/, as design/ecp203/) is included by the registry
# (design/codes.cpp) alone, and by no other code: everything else reaches a code through its
# DesignCode, so that a new code is a folder and a line in the registry.

cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "checklayers.cmake needs -DROOT=<source tree>")
endif()

# Each layer: what its files may not include, as regular expressions over the include's text,
# and the includes it may have all the same, spelled out one by one.
set(design_forbidden "^<Q" "^\"settings/" "^\"schedule/" "^\"output/" "^\"ui/" "^\"app/" "^\"batch/")
set(schedule_forbidden "^<Q" "^\"settings/" "^\"output/" "^\"ui/" "^\"app/" "^\"batch/")
set(settings_forbidden "^\"schedule/" "^\"output/" "^\"ui/" "^\"app/" "^\"batch/")
set(output_forbidden "^\"schedule/" "^\"ui/" "^\"app/" "^\"batch/")
set(ui_forbidden "^\"schedule/" "^\"app/" "^\"batch/")
set(app/designfile_forbidden "^\"output/" "^\"settings/" "^\"ui/" "^\"app/" "^\"batch/")
set(app/designfile_allowed "\"ui/designfiles.h\"")
set(output/drawing_forbidden "^<Q" "^\"settings/" "^\"schedule/" "^\"output/[^/]*$" "^\"output/(calcsheet|modules|office|print|report)/" "^\"ui/" "^\"app/" "^\"batch/")
set(escapes "^\"\\.\\./" "/\\.\\./" "^\"/" "^</")

set(layer_names design schedule settings output output/drawing ui app/designfile)
set(design_says "the design engine may include no Qt header and nothing of a higher layer")
set(schedule_says "the schedule library may include no Qt header and nothing but the engine")
set(settings_says "the settings may not include the outputs, the windows, the programs or the schedule library")
set(output_says "the outputs may not include the windows, the programs or the schedule library")
set(ui_says "the windows may not include the programs or the schedule library")
set(output/drawing_says "the drawing may include no Qt header and nothing but the engine and itself")
set(app/designfile_says "the design files may include only the schedule library, the engine and ui/designfiles.h")

set(broken "")
foreach(layer IN LISTS layer_names)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" included "${line}")
      string(REGEX REPLACE "[ \t]*//.*$" "" included "${included}")
      file(RELATIVE_PATH where ${ROOT} ${file})
      if(NOT included IN_LIST ${layer}_allowed)
        foreach(pattern IN LISTS ${layer}_forbidden)
          if(included MATCHES "${pattern}")
            list(APPEND broken "${where}: includes ${included}: ${${layer}_says}")
          endif()
        endforeach()
      endif()
      foreach(pattern IN LISTS escapes)
        if(included MATCHES "${pattern}")
          list(APPEND broken "${where}: includes ${included}: a layer's file names what it includes from the exported headers, not by a path of its own")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# The code folders, and who may include them.
file(GLOB code_entries LIST_DIRECTORIES true "${ROOT}/design/*")
set(code_folders "")
foreach(entry IN LISTS code_entries)
  if(IS_DIRECTORY ${entry})
    get_filename_component(name ${entry} NAME)
    list(APPEND code_folders ${name})
  endif()
endforeach()
foreach(layer IN LISTS layer_names ITEMS app)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH where ${ROOT} ${file})
    if(where STREQUAL "design/codes.cpp")
      continue()
    endif()
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      foreach(code IN LISTS code_folders)
        if(NOT where MATCHES "^design/${code}/" AND line MATCHES "(\"|/|design/)${code}/")
          list(APPEND broken "${where}: includes design/${code}/: only the registry, design/codes.cpp, includes a code's folder")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(REMOVE_DUPLICATES broken)
  string(REPLACE ";" "\n  " report "${broken}")
  message(FATAL_ERROR "Layer check failed:\n  ${report}")
endif()
