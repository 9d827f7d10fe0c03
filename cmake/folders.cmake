# Each source folder is one library of all the files in it.

# Qt's headers are compiled once for every target that has windows.
function(use_qt_headers target)
  if(NOT TARGET qt_headers)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/qt_headers.cpp CONTENT "")
    add_library(qt_headers OBJECT ${PROJECT_BINARY_DIR}/qt_headers.cpp)
    target_link_libraries(qt_headers PRIVATE Qt6::Widgets)
    target_precompile_headers(qt_headers PRIVATE <QtWidgets>)
    # ccache reads this in place of GCC's 300 MB, which it would otherwise hash for every file.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/qt_headers.dir/cmake_pch.hxx.gch.sum
         CONTENT "qt ${Qt6_VERSION}\n")
  endif()
  target_precompile_headers(${target} REUSE_FROM qt_headers)
endfunction()

function(add_folder target folder)
  cmake_parse_arguments(arg "QT" "" "USES;EXCEPT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  foreach(name IN LISTS arg_EXCEPT)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${name})
  endforeach()
  # moc only looks for new files when a file that it knows has changed; this one names them all.
  set(listing ${PROJECT_BINARY_DIR}/${target}_files.cpp)
  file(CONFIGURE OUTPUT ${listing} CONTENT "// @sources@\n")
  add_library(${target} STATIC ${sources} ${listing})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${arg_USES})
  if(arg_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    use_qt_headers(${target})
  endif()
endfunction()

function(add_language target english)
  add_library(${target} OBJECT ${PROJECT_SOURCE_DIR}/src/app/language.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${target} PRIVATE VARNO_ENGLISH=${english})
endfunction()
