# Fingerprints the code of each kind of asset that mirelo-bake makes, so that no bake outlives the code that made it.
# A kind's code is the file that adds it, all it includes, and the .cpp beside each header it includes.
# Usage: cmake -DROOT=<source folder> -DOUT=<header to write> -P bake_code.cmake

cmake_minimum_required(VERSION 3.25)

set(search "${ROOT}/tools" "${ROOT}/src")

# The file that `#include "name"` in `from` means, or nothing for a library's.
function(resolve_include name from result)
    get_filename_component(here "${from}" DIRECTORY)
    foreach(base IN LISTS here search)
        if(EXISTS "${base}/${name}")
            get_filename_component(path "${base}/${name}" ABSOLUTE)
            set(${result} "${path}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} "" PARENT_SCOPE)
endfunction()

function(fingerprint start result)
    set(todo "${start}")
    set(seen "")
    while(todo)
        list(POP_FRONT todo file)
        if(file IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${file}")
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" name "${line}")
            resolve_include("${name}" "${file}" path)
            if(NOT path)
                continue()
            endif()
            list(APPEND todo "${path}")
            string(REGEX REPLACE "\\.h$" ".cpp" beside "${path}")
            if(NOT beside STREQUAL path AND EXISTS "${beside}")
                list(APPEND todo "${beside}")
            endif()
        endforeach()
    endwhile()
    list(SORT seen)
    set(all "")
    foreach(file IN LISTS seen)
        file(RELATIVE_PATH name "${ROOT}" "${file}")
        file(SHA256 "${file}" hash)
        string(APPEND all "${name} ${hash}\n")
    endforeach()
    string(SHA256 code "${all}")
    string(SUBSTRING "${code}" 0 16 code)
    set(${result} "${code}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources "${ROOT}/tools/bake/*.cpp")
list(SORT sources)
set(rows "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" adds REGEX "AddKind k")
    if(adds)
        fingerprint("${source}" code)
        file(RELATIVE_PATH name "${ROOT}" "${source}")
        string(APPEND rows "    {\"${name}\", \"${code}\"},\n")
    endif()
endforeach()

file(WRITE "${OUT}.new" "// Written by cmake/bake_code.cmake.
#pragma once

#include <string_view>
#include <utility>

namespace mirelo::bake {

/// The fingerprint of each kind's code, by the file that adds the kind.
inline constexpr std::pair<std::string_view, std::string_view> kKindCode[] = {
${rows}};

}  // namespace mirelo::bake
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
