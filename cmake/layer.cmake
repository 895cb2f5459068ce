# The calculation layer: `mv_support`, which the shell shares, and `mv_layer`, everything above it.
set(LIB_DIR "${PROJECT_SOURCE_DIR}/lib")

# Emscripten must not see the system's include folder, so the header-only libraries are reached through links.
set(third_party "${PROJECT_BINARY_DIR}/third-party")
file(MAKE_DIRECTORY "${third_party}")
foreach(library fmt nlohmann rapidjson)
  find_file(${library}_HEADERS ${library} PATHS /usr/local/include /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
  file(CREATE_LINK "${${library}_HEADERS}" "${third_party}/${library}" SYMBOLIC)
endforeach()

file(GLOB support_sources CONFIGURE_DEPENDS "${LIB_DIR}/support/*.cpp")
add_library(mv_support STATIC ${support_sources})
target_include_directories(mv_support PUBLIC "${LIB_DIR}" "${GENERATED_DIR}")
target_include_directories(mv_support SYSTEM PUBLIC "${third_party}")
target_compile_definitions(mv_support PUBLIC FMT_HEADER_ONLY JSON_USE_IMPLICIT_CONVERSIONS=0 JSON_NO_IO)

# reference-data.h: the text of each lib/reference/NAME.json as the constant `mv::data::NAME`.
file(GLOB data_files CONFIGURE_DEPENDS "${LIB_DIR}/reference/*.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${data_files})
set(constants "")
foreach(data_file ${data_files})
  cmake_path(GET data_file STEM name)
  file(READ "${data_file}" text)
  string(APPEND constants "inline constexpr char ${name}[] = R\"json(${text})json\";\n")
endforeach()
file(CONFIGURE OUTPUT "${GENERATED_DIR}/reference-data.h" CONTENT "#pragma once\nnamespace mv::data {\n@constants@}\n" @ONLY)

file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS RELATIVE "${LIB_DIR}" "${LIB_DIR}/*.cpp")
list(FILTER layer_sources EXCLUDE REGEX "^(support|wasm)/")
list(TRANSFORM layer_sources PREPEND "${LIB_DIR}/")
add_library(mv_layer STATIC ${layer_sources})
target_link_libraries(mv_layer PUBLIC mv_support)

if(EMSCRIPTEN)
  target_compile_options(mv_support PUBLIC -fexceptions -Wno-deprecated-experimental-coroutine -Wno-unknown-warning-option)
  target_link_options(mv_support PUBLIC -fexceptions)
  # The library's strings and sorts are compiled into the module with the rest, so that they can be inlined.
  target_compile_definitions(mv_support PUBLIC _LIBCPP_DISABLE_EXTERN_TEMPLATE)
  # With exceptions, a call made where something must be destroyed goes through JavaScript. These files throw nothing
  # of their own and make such calls for every number of a candle file or an answer.
  set_source_files_properties("${LIB_DIR}/market/candle-cache.cpp" "${LIB_DIR}/support/numbers.cpp"
                              PROPERTIES COMPILE_OPTIONS -fno-exceptions)
endif()

if(SANITIZE)
  # RapidJSON asks whether its stack has room by adding to a pointer that starts out null.
  set_source_files_properties("${LIB_DIR}/market/candle-cache.cpp" PROPERTIES COMPILE_OPTIONS -fno-sanitize=pointer-overflow)
endif()
