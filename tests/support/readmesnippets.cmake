# Writes every ```cpp block of README.md's section "## For wx developers" into a C++ source of
# its own function, for readme_snippets_test (test_readme_snippets.cpp says what each test
# checks). Run at build time: cmake -DREADME=<README.md> -DHEADER_DIR=<controls/pwx>
# -DOUTPUT=<file.cpp> -P readmesnippets.cmake.
#
# A block is written as it stands, in a member function of a struct derived from
# pwxtest::SnippetContext, whose members (tests/support/readmesnippets.h) are the names the
# blocks use without declaring them. The
# generated file includes every public header of HEADER_DIR and <wx/wx.h>, as a host's source
# would. Two conventions let a block ask for more, with no change to the test:
# - An #include line of the block is moved to the top of the file, ahead of every function
#   (its place in the block stays an empty line, so that the line numbers hold).
# - A line "<!-- snippet: compile only -->" right above the block's fence (unseen on a rendered
#   page) has the block compiled but not run: for a block that needs what no test has, such as
#   a file of its own.
# A library a block needs is linked to readme_snippets_test in tests/CMakeLists.txt (pwx::xrc
# is, once the tree has it). A block that includes one of -DMISSING_HEADERS (a ;-list, such as
# pwx/xrc.h in a tree built without it) is left out.
# Each function starts with a #line directive: the compiler names the README's own lines.

cmake_minimum_required(VERSION 3.21)

set(section_title "## For wx developers")
set(fence_open "```cpp\n")
set(fence_close "\n```")
set(compile_only_mark "<!-- snippet: compile only -->")

get_filename_component(README "${README}" ABSOLUTE)
get_filename_component(HEADER_DIR "${HEADER_DIR}" ABSOLUTE)
file(READ "${README}" readme)
string(FIND "${readme}" "\n${section_title}\n" section_start)
if(section_start EQUAL -1)
    message(FATAL_ERROR "${README} has no section \"${section_title}\"")
endif()
math(EXPR section_start "${section_start} + 1")
string(SUBSTRING "${readme}" ${section_start} -1 section)
string(LENGTH "${section_title}\n" title_length)
string(SUBSTRING "${section}" ${title_length} -1 after_title)
string(FIND "${after_title}" "\n## " section_end)
if(NOT section_end EQUAL -1)
    math(EXPR section_end "${section_end} + ${title_length}")
    string(SUBSTRING "${section}" 0 ${section_end} section)
endif()

# The README's line of the section's first character, counted from 1.
string(SUBSTRING "${readme}" 0 ${section_start} before_section)
string(REGEX MATCHALL "\n" newlines "${before_section}")
list(LENGTH newlines section_line)
math(EXPR section_line "${section_line} + 1")

set(includes "")
set(declarations "")
set(functions "")
set(table "")
set(rest "${section}")
set(consumed 0)  # characters of the section before rest
string(LENGTH "${fence_open}" fence_open_length)
while(TRUE)
    string(FIND "${rest}" "${fence_open}" open)
    if(open EQUAL -1)
        break()
    endif()
    # A fence opens a line.
    if(open GREATER 0)
        math(EXPR previous "${open} - 1")
        string(SUBSTRING "${rest}" ${previous} 1 previous_char)
        if(NOT previous_char STREQUAL "\n")
            math(EXPR skip "${open} + 1")
            string(SUBSTRING "${rest}" ${skip} -1 rest)
            math(EXPR consumed "${consumed} + ${skip}")
            continue()
        endif()
    endif()
    string(SUBSTRING "${rest}" 0 ${open} before_block)
    math(EXPR body_start "${open} + ${fence_open_length}")
    string(SUBSTRING "${rest}" ${body_start} -1 from_body)
    string(FIND "${from_body}" "${fence_close}" close)
    if(close EQUAL -1)
        message(FATAL_ERROR "${README}: a ```cpp block of \"${section_title}\" is not closed")
    endif()
    string(SUBSTRING "${from_body}" 0 ${close} block)

    # The line of the block's first line of code.
    math(EXPR upto "${consumed} + ${body_start}")
    string(SUBSTRING "${section}" 0 ${upto} before_body)
    string(REGEX MATCHALL "\n" newlines "${before_body}")
    list(LENGTH newlines line)
    math(EXPR line "${section_line} + ${line}")

    set(runs true)
    string(FIND "${before_block}" "${compile_only_mark}" mark REVERSE)
    if(NOT mark EQUAL -1)
        string(SUBSTRING "${before_block}" ${mark} -1 between)
        string(REGEX MATCH "^${compile_only_mark}[ \t]*\n$" marked "${between}")
        if(marked)
            set(runs false)
        endif()
    endif()

    string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[^\n]*" block_includes "${block}")
    set(missing FALSE)
    foreach(header IN LISTS MISSING_HEADERS)
        foreach(include IN LISTS block_includes)
            string(FIND "${include}" "<${header}>" found)
            if(NOT found EQUAL -1)
                set(missing TRUE)
            endif()
        endforeach()
    endforeach()
    if(missing)
        math(EXPR next "${body_start} + ${close} + 1")
        string(SUBSTRING "${rest}" ${next} -1 rest)
        math(EXPR consumed "${consumed} + ${next}")
        continue()
    endif()
    foreach(include IN LISTS block_includes)
        string(STRIP "${include}" include)
        string(APPEND includes "${include}\n")
    endforeach()
    string(REGEX REPLACE "(^|\n)[ \t]*#[ \t]*include[^\n]*" "\\1" block "${block}")

    set(name "Line${line}")
    string(APPEND declarations "    void ${name}();\n")
    set(call "[](const SnippetContext& context) { Blocks{context}.${name}(); }")
    string(APPEND table "        {${line}, ${runs}, ${call}},\n")
    string(APPEND functions
        "\nvoid Blocks::${name}()\n{\n#line ${line} \"${README}\"\n${block}\n}\n")

    math(EXPR next "${body_start} + ${close} + 1")
    string(SUBSTRING "${rest}" ${next} -1 rest)
    math(EXPR consumed "${consumed} + ${next}")
endwhile()

file(GLOB headers RELATIVE "${HEADER_DIR}" "${HEADER_DIR}/*.h")
list(SORT headers)
set(public_includes "")
foreach(header IN LISTS headers)
    string(APPEND public_includes "#include <pwx/${header}>\n")
endforeach()
if(includes STREQUAL "")
    set(includes "// (none)\n")
endif()

file(WRITE "${OUTPUT}" "\
// Generated by tests/support/readmesnippets.cmake from ${README}:
// every ```cpp block of its section \"${section_title}\", each a function named after the
// README's line of its first line of code. Edit the README, not this file.
${public_includes}
#include \"readmesnippets.h\"

// What a host's source has at hand.
#include <wx/wx.h>

// The blocks' own includes.
${includes}
namespace pwxtest {

namespace {

struct Blocks : SnippetContext
{
${declarations}};

}  // namespace

const std::vector<ReadmeSnippet>& ReadmeSnippets()
{
    static const std::vector<ReadmeSnippet> snippets{
${table}    };
    return snippets;
}

namespace {
${functions}
}  // namespace

}  // namespace pwxtest
")
