# Build helpers shared by every module.
#
# A module is an OBJECT library named hh_<name> built from the .cpp files of its folder.
# Executables link the whole closure of their modules' objects, so components that register
# themselves with a static registrar are never dropped by the linker.

function(hh_add_module_dirs parent)
  file(GLOB children LIST_DIRECTORIES true ${parent}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# hh_module(<name> [GROUP] [SOURCES file...] [DEPS module...] [LIBS lib...])
#   SOURCES: defaults to every .cpp below the current folder.
#   GROUP: no sources of its own, only the modules it gathers.
#   DEPS: other hh modules (without the hh_ prefix); LIBS: external link targets/libraries.
function(hh_module name)
  cmake_parse_arguments(ARG "GROUP" "" "SOURCES;DEPS;LIBS" ${ARGN})
  if(ARG_GROUP)
    set(sources "")
  elseif(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  # A header-only module (or one still being written) is an interface library.
  if(sources)
    add_library(hh_${name} OBJECT ${sources})
    set(scope PUBLIC)
  else()
    add_library(hh_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(hh_${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(hh_${name} ${scope} hh_${dep})
  endforeach()
  if(ARG_LIBS)
    target_link_libraries(hh_${name} ${scope} ${ARG_LIBS})
  endif()
  set_property(GLOBAL PROPERTY HH_DEPS_${name} ${ARG_DEPS})
endfunction()

# Collects the transitive closure of modules into out_var (as hh_ targets).
function(hh_module_closure out_var)
  set(pending ${ARGN})
  set(seen "")
  while(pending)
    list(POP_FRONT pending m)
    if(NOT m IN_LIST seen)
      list(APPEND seen ${m})
      get_property(deps GLOBAL PROPERTY HH_DEPS_${m})
      list(APPEND pending ${deps})
    endif()
  endwhile()
  list(TRANSFORM seen PREPEND hh_)
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

# Links the objects of the given modules (and all they depend on) into target.
# Modules may be defined after their users, so the links are made by hh_finalize_links()
# at the end of the top-level CMakeLists.txt.
function(hh_link_modules target)
  set_property(GLOBAL APPEND PROPERTY HH_LINK_TARGETS ${target})
  set_property(GLOBAL PROPERTY HH_LINK_MODULES_${target} ${ARGN})
endfunction()

function(hh_finalize_links)
  get_property(targets GLOBAL PROPERTY HH_LINK_TARGETS)
  foreach(target IN LISTS targets)
    get_property(modules GLOBAL PROPERTY HH_LINK_MODULES_${target})
    hh_link_modules_now(${target} ${modules})
  endforeach()
endfunction()

function(hh_link_modules_now target)
  hh_module_closure(mods ${ARGN})
  foreach(m IN LISTS mods)
    # Linking an object library directly puts all of its objects into the target.
    target_link_libraries(${target} PRIVATE ${m})
  endforeach()
endfunction()

# hh_run_command(<var> <target>): the command that runs an executable target of this build, as
# a list: its file, after the emulator in a cross build (qemu-user there). CMake puts the emulator
# itself only before an add_test COMMAND whose first word is the target; test scripts and sh -c
# lines are given this list as their last arguments and run it as "$@".
function(hh_run_command var target)
  set(${var} ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
endfunction()

# hh_test(<name> MODULES module... [ENV var=value...]): a GoogleTest executable from the .cpp
# files of the current folder, run by CTest from the repository root, with the extra
# environment given.
function(hh_test name)
  cmake_parse_arguments(ARG "" "" "MODULES;ENV" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  hh_link_modules(${name} ${ARG_MODULES})
  # Extra variables go through ENVIRONMENT_MODIFICATION: a discovered test's ENVIRONMENT can
  # carry one entry only (the list separator splits it into further properties).
  set(extra "")
  foreach(entry IN LISTS ARG_ENV)
    string(REGEX REPLACE "^([^=]+)=(.*)$" "\\1=set:\\2" change "${entry}")
    list(APPEND extra ENVIRONMENT_MODIFICATION "${change}")
  endforeach()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "HH_ASSETS=${PROJECT_SOURCE_DIR}/assets" ${extra})
  hh_whole_and_shuffled(${name} ${extra})
endfunction()

# hh_whole_and_shuffled(<name> [test properties...]): one more test, <name>.whole_and_shuffled,
# that runs the whole binary in one process in order, then once shuffled under each of three
# seeds (1, 2, 3). One process per test, as the discovered tests run, hides state that leaks
# from one test into the next.
function(hh_whole_and_shuffled name)
  hh_run_command(run ${name})
  add_test(NAME ${name}.whole_and_shuffled
    COMMAND sh -c "\"$@\" --gtest_brief=1 && for seed in 1 2 3; do \"$@\" --gtest_brief=1 --gtest_shuffle --gtest_random_seed=$seed || exit 1; done"
            ${name}.whole_and_shuffled ${run}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  # Through qemu-user the four runs of test_assets or test_platform_render take up to about 17
  # minutes on a busy machine.
  set(timeout 1200)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(timeout 2400)
  endif()
  set_tests_properties(${name}.whole_and_shuffled PROPERTIES TIMEOUT ${timeout}
    ENVIRONMENT "HH_ASSETS=${PROJECT_SOURCE_DIR}/assets" ${ARGN})
endfunction()

# Suites that draw through Mesa's software OpenGL: it runs a thread per core, and
# LeakSanitizer's stop-the-world tracer now and then crashes on them at exit ("Tracer caught
# signal 11"), failing a test that passed. The leak check stays on in every other suite.
set(HH_GL_TEST_ENV "ASAN_OPTIONS=detect_leaks=0")

# hh_plain_test(<name> MODULES module... [SOURCES file...]): a GoogleTest executable like
# hh_test, whose modules are compiled again for it without sanitizers. For tests that start a
# JVM: its signal handlers and the sanitizers' do not mix. The sources of the current folder
# are its own.
function(hh_plain_test name)
  cmake_parse_arguments(ARG "" "" "MODULES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_options(${name} PRIVATE -fno-sanitize=all)
  target_link_options(${name} PRIVATE -fno-sanitize=all)
  set_property(GLOBAL APPEND PROPERTY HH_PLAIN_TARGETS ${name})
  set_property(GLOBAL PROPERTY HH_PLAIN_MODULES_${name} ${ARG_MODULES})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "HH_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  hh_whole_and_shuffled(${name})
endfunction()

# Compiles the sources of every module in the closure into target, with the modules' include
# folders, definitions and outside libraries.
function(hh_plain_modules_now target)
  hh_module_closure(mods ${ARGN})
  foreach(m IN LISTS mods)
    get_target_property(type ${m} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(srcs ${m} SOURCES)
      get_target_property(dir ${m} SOURCE_DIR)
      foreach(src IN LISTS srcs)
        if(NOT IS_ABSOLUTE ${src})
          set(src ${dir}/${src})
        endif()
        target_sources(${target} PRIVATE ${src})
      endforeach()
    endif()
    get_target_property(defs ${m} COMPILE_DEFINITIONS)
    if(defs)
      target_compile_definitions(${target} PRIVATE ${defs})
    endif()
    get_target_property(incs ${m} INTERFACE_INCLUDE_DIRECTORIES)
    if(incs)
      target_include_directories(${target} PRIVATE ${incs})
    endif()
    get_target_property(libs ${m} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
      if(lib AND NOT lib MATCHES "^hh_")
        target_link_libraries(${target} PRIVATE ${lib})
      endif()
    endforeach()
  endforeach()
endfunction()

function(hh_finalize_plain_tests)
  get_property(targets GLOBAL PROPERTY HH_PLAIN_TARGETS)
  foreach(target IN LISTS targets)
    get_property(modules GLOBAL PROPERTY HH_PLAIN_MODULES_${target})
    hh_plain_modules_now(${target} ${modules})
  endforeach()
endfunction()
