# cmake -DCHECK=<checklayers.cmake> -DWORK=<scratch folder> -P checklayers_test.cmake
# The layer check on a small tree of its own: one file of each forbidden kind must be named with
# its layer's rule, and the same tree without them must pass.

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/design/fine.h "#include \"record.h\"\n#include <vector>\n")
file(WRITE ${WORK}/output/fine.cpp "#include \"design/record.h\"\n#include \"output/office/office.h\"\n#include <QWidget>\n")
file(WRITE ${WORK}/ui/fine.cpp "#include \"output/dialogs.h\"\n#include \"settings/settings.h\"\n")
file(WRITE ${WORK}/app/designfile/fine.cpp "#include \"ui/designfiles.h\"\n#include \"schedule/csvreader.h\"\n")
file(WRITE ${WORK}/output/drawing/fine.cpp "#include \"design/units.h\"\n#include \"output/drawing/drawing.h\"\n")
file(WRITE ${WORK}/schedule/fine.cpp "#include \"design/quantities.h\"\n#include \"csvreader.h\"\n")
# A code's folder, which the registry includes, and whose files include the engine and each other.
file(WRITE ${WORK}/design/codes.cpp "#include \"mycode/mycode.h\"\n")
file(WRITE ${WORK}/design/mycode/mycode.cpp "#include \"checks.h\"\n#include \"design/designcode.h\"\n")

function(run_check expect_failure)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK} RESULT_VARIABLE status ERROR_VARIABLE said)
  if(expect_failure AND status EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree with forbidden includes")
  elseif(NOT expect_failure AND NOT status EQUAL 0)
    message(FATAL_ERROR "the layer check refused a clean tree:\n${said}")
  endif()
  set(said "${said}" PARENT_SCOPE)
endfunction()

run_check(FALSE)

file(WRITE ${WORK}/design/qt.cpp "#include <QString>\n")
file(WRITE ${WORK}/design/higher.h "  #  include \"ui/form1.h\" // a comment\n")
file(WRITE ${WORK}/design/escape.cpp "#include \"../output/dialogs.h\"\n")
file(WRITE ${WORK}/output/window.cpp "#include \"ui/form1.h\"\n")
file(WRITE ${WORK}/output/drawing/painted.cpp
  "#include <QPainter>\n#include \"output/report/reportpage.h\"\n#include \"output/print/picturesize.h\"\n"
  "#include \"output/calcsheet/calcsheetcells.h\"\n")
file(WRITE ${WORK}/settings/up.cpp "#include \"output/calcsheet/calcsheetcommand.h\"\n")
file(WRITE ${WORK}/app/designfile/office.cpp "#include \"batch/reading/sheetsource.h\"\n#include \"ui/form1.h\"\n")
file(WRITE ${WORK}/app/designfile/near.cpp "#include \"ui/designfiles.hpp\"\n")
file(WRITE ${WORK}/schedule/window.cpp "#include <QString>\n#include \"output/office/sheet.h\"\n")
file(WRITE ${WORK}/output/peek.cpp "#include \"design/mycode/checks.h\"\n")
file(WRITE ${WORK}/design/core.cpp "#include \"mycode/mycode.h\"\n")
file(WRITE ${WORK}/design/other/other.cpp "#include \"design/mycode/limits.h\"\n")
run_check(TRUE)
foreach(expected
    "design/qt.cpp: includes <QString>: the design engine may include no Qt header"
    "design/higher.h: includes \"ui/form1.h\": the design engine may include no Qt header and nothing of a higher layer"
    "design/escape.cpp: includes \"../output/dialogs.h\""
    "output/window.cpp: includes \"ui/form1.h\": the outputs may not include the windows"
    "output/drawing/painted.cpp: includes <QPainter>: the drawing may include no Qt header"
    "output/drawing/painted.cpp: includes \"output/report/reportpage.h\": the drawing may include no Qt header"
    "output/drawing/painted.cpp: includes \"output/print/picturesize.h\": the drawing may include no Qt header"
    "output/drawing/painted.cpp: includes \"output/calcsheet/calcsheetcells.h\": the drawing may include no Qt header"
    "settings/up.cpp: includes \"output/calcsheet/calcsheetcommand.h\": the settings may not include the outputs"
    "app/designfile/office.cpp: includes \"batch/reading/sheetsource.h\": the design files may include only"
    "app/designfile/office.cpp: includes \"ui/form1.h\": the design files may include only"
    "app/designfile/near.cpp: includes \"ui/designfiles.hpp\": the design files may include only"
    "schedule/window.cpp: includes <QString>: the schedule library may include no Qt header"
    "schedule/window.cpp: includes \"output/office/sheet.h\": the schedule library may include no Qt header"
    "output/peek.cpp: includes design/mycode/: only the registry, design/codes.cpp, includes a code's folder"
    "design/core.cpp: includes design/mycode/: only the registry"
    "design/other/other.cpp: includes design/mycode/: only the registry")
  string(FIND "${said}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the layer check did not say \"${expected}\"; it said:\n${said}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
