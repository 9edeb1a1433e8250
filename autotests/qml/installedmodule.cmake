# SPDX-License-Identifier: LGPL-2.1-or-later
# Installs the build tree into a scratch prefix and runs a QML test against the
# module installed there, so that the install rules and the plugin's run-time
# path are what is tested.
# Variables: BUILD_DIR, PREFIX, QML_DIR (relative to the prefix), QMLTESTRUNNER,
# TOOL_ENVIRONMENT (a list of NAME=value) and TEST_FILE.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
    message(FATAL_ERROR "installing into ${PREFIX} failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${TOOL_ENVIRONMENT} QML2_IMPORT_PATH=${PREFIX}/${QML_DIR}
        ${QMLTESTRUNNER} -input ${TEST_FILE}
    RESULT_VARIABLE result)
if(result)
    message(FATAL_ERROR "the QML test failed against the installed module: ${result}")
endif()
