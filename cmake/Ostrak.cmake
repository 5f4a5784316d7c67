# Shared build settings: third-party libraries (all from Debian packages), warnings, sanitizers.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)

if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  # Bitmap coverage relies on hardware popcount.
  add_compile_options(-march=x86-64-v2)
endif()

# lld links each of the fifty-odd executables (tests, tools, the game: each the whole game) in a
# third of the time GNU ld takes.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" OSTRAK_HAS_LLD)
if(OSTRAK_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Line tables are enough for backtraces and keep the build folders (and CI's disk) small.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")

if(OSTRAK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Project code gets strict warnings; library headers come in as system headers and stay quiet.
function(ostrak_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Wno-missing-field-initializers)
  if(OSTRAK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Compiles a target's sources up to eight to a unit, never mixing folders: most of a source's compile
# time is the headers it shares with its neighbours, and keeping units within a folder means helpers
# at file scope (even in anonymous namespaces) need names of their own within their folder only.
function(ostrak_unity_by_folder target)
  set(batch_size 8)
  set(previous_dir "")
  set(count 0)
  set(batch 0)
  list(SORT ARGN)
  foreach(source ${ARGN})
    get_filename_component(dir ${source} DIRECTORY)
    if(NOT dir STREQUAL previous_dir OR count EQUAL batch_size)
      math(EXPR batch "${batch} + 1")
      set(count 0)
      set(previous_dir ${dir})
    endif()
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "unit_${batch}")
    math(EXPR count "${count} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns of a coroutine frame holding a type of an anonymous namespace when that type comes
  # from an included file, which every source of a unit is; compiled alone it stays silent.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# Every target above the engine includes the engine's precompiled headers; compiling them once for
# the engine and reusing that saves a few seconds of compile per target (twenty-odd targets).
function(ostrak_reuse_engine_pch target)
  target_precompile_headers(${target} REUSE_FROM ostrak_engine)
endfunction()

# A library made of every source below the given folders; new files join on the next configure.
function(ostrak_library target)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    # A layer nobody has written yet still links; the placeholder goes once its first file lands.
    set(placeholder ${CMAKE_BINARY_DIR}/generated/${target}_empty.cpp)
    file(WRITE ${placeholder} "// ${target} has no sources yet\n")
    set(sources ${placeholder})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  ostrak_unity_by_folder(${target} ${sources})
  if(NOT target STREQUAL ostrak_engine)
    ostrak_reuse_engine_pch(${target})
  endif()
  # Components register themselves with the scene loader from static initialisers, so every object
  # file of our own layers must reach the executable, referenced or not.
  foreach(lib ${ARG_LIBS})
    if(lib MATCHES "^ostrak_")
      target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      target_link_libraries(${target} PUBLIC ${lib})
    endif()
  endforeach()
  ostrak_warnings(${target})
endfunction()
