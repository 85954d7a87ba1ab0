# The compiler settings of the project, and the few kinds of target that it is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

add_library(project_settings INTERFACE)
target_include_directories(project_settings INTERFACE ${PROJECT_SOURCE_DIR})
target_include_directories(project_settings SYSTEM INTERFACE ${GENERATED_DIR})
target_compile_definitions(project_settings INTERFACE
  UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
# The prefix map makes the file names in locations and log entries relative to the repository.
set(options -O2 -Wall -Wextra -Werror -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
# GCC 12 raises these three falsely inside the standard library's strings.
list(APPEND options -Wno-array-bounds -Wno-restrict -Wno-stringop-overread)
target_compile_options(project_settings INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${options}>")

file(CONFIGURE OUTPUT ${GENERATED_DIR}/SystemHeaders.cpp CONTENT "")
add_library(system_headers OBJECT ${GENERATED_DIR}/SystemHeaders.cpp)
target_link_libraries(system_headers PRIVATE project_settings)
target_precompile_headers(system_headers PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SystemHeaders.h)

# Gives a target the project's settings, the sources that lie directly in FOLDERS, further SOURCES,
# the LIBRARIES it builds on, and TYPE_LIBRARIES (see add_idl) as resources TYPELIB 1, 2 and so on.
function(set_up_target name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;LIBRARIES;TYPE_LIBRARIES" ${ARGN})
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${name} PRIVATE ${found})
  endforeach()
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC project_settings ${ARG_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM system_headers)
  if(ARG_TYPE_LIBRARIES)
    embed_type_libraries(${name} ${ARG_TYPE_LIBRARIES})
  endif()
endfunction()

function(embed_type_libraries name)
  set(id 0)
  foreach(library IN LISTS ARGN)
    math(EXPR id "${id} + 1")
    string(APPEND content "${id} TYPELIB \"${GENERATED_DIR}/${library}.tlb\"\n")
    list(APPEND files ${GENERATED_DIR}/${library}.tlb)
    target_link_libraries(${name} PRIVATE ${library}_idl)
  endforeach()
  set(script ${GENERATED_DIR}/${name}TypeLibraries.rc)
  file(CONFIGURE OUTPUT ${script} CONTENT "${content}")
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${files}")
  target_sources(${name} PRIVATE ${script})
endfunction()

# Makes <folder>/Name.h and the type library Name from Name.idl. Users link Name_idl.
function(add_idl name)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${name}.idl)
  set(header ${GENERATED_DIR}/${folder}/${name}.h)
  set(library ${GENERATED_DIR}/${name}.tlb)
  file(MAKE_DIRECTORY ${GENERATED_DIR}/${folder})
  add_custom_command(OUTPUT ${header} ${library}
    COMMAND ${WIDL} -h -o ${header} ${source}
    COMMAND ${WIDL} -t -o ${library} ${source}
    DEPENDS ${source})
  add_library(${name}_idl INTERFACE ${header} ${library})
endfunction()

# A static library.
function(add_layer name)
  add_library(${name} STATIC)
  set_up_target(${name} ${ARGN})
endfunction()

# A DLL with the four entry points of a COM server. Its sources define com::GetModule.
function(add_com_server name)
  set(server ${PROJECT_SOURCE_DIR}/platform/com/server)
  add_library(${name} MODULE ${server}/Exports.cpp ${server}/Exports.def)
  set_up_target(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" DEFINE_SYMBOL "")
  target_link_options(${name} PRIVATE -Wl,--enable-stdcall-fixup)
endfunction()

# A console program that starts at wmain.
function(add_program name)
  add_executable(${name})
  set_up_target(${name} ${ARGN})
  target_link_options(${name} PRIVATE -municode)
endfunction()
