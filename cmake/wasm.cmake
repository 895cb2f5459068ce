set(CMAKE_EXECUTABLE_SUFFIX .js)

# An ES module that is handed its binary by the caller, and so runs in a page, in a worker and in Node alike.
function(add_wasm_module name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE mv_layer)
  target_link_options(${name} PRIVATE -O2 --no-entry -sMODULARIZE=1 -sEXPORT_ES6=1 -sUSE_ES6_IMPORT_META=0
                      -sENVIRONMENT=web,worker -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=2097152)
endfunction()

file(GLOB wasm_sources CONFIGURE_DEPENDS "${LIB_DIR}/wasm/*.cpp")
add_wasm_module(layer ${wasm_sources})

# The same compiled layer with the timed loops of bench/kernels/.
file(GLOB kernel_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/kernels/*.cpp")
add_wasm_module(kernels ${kernel_sources})
target_link_options(kernels PRIVATE -sEXPORTED_RUNTIME_METHODS=ccall)
