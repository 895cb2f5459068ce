# config.h: the settings of config/app.js as C++ constants.
set(GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
set(config_sources "${PROJECT_SOURCE_DIR}/config/app.js" "${PROJECT_SOURCE_DIR}/cmake/config-header.js")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${config_sources})

execute_process(COMMAND node "${PROJECT_SOURCE_DIR}/cmake/config-header.js" OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT "${GENERATED_DIR}/config.h" CONTENT "${header}" @ONLY)
