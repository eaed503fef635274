#ifndef PWXTEST_READMESNIPPETS_H
#define PWXTEST_READMESNIPPETS_H

/// @file
/// The ```cpp blocks of README.md's section "For wx developers", compiled into
/// readme_snippets_test from the README itself (tests/support/readmesnippets.cmake writes
/// them into a generated source at build time).

#include <wx/defs.h>

#include <ostream>
#include <vector>

class pwxBmpCheckBox;
class wxFrame;
class wxPanel;

namespace pwxtest {

/// The names a block uses without declaring them, as a host's code would have them: each
/// block runs in a member function of a struct derived from this one. Keep it small: a name
/// here is one every block may lean on.
struct SnippetContext
{
    wxFrame* frame;            ///< the top-level window, shown after the block
    wxPanel* panel;            ///< its only child, the parent of the controls a block makes
    pwxBmpCheckBox* checkBox;  ///< a check box on the panel, with pictures of its own
    /// An identifier a block gives a control it makes.
    static constexpr wxWindowID ID_KNOB = wxID_HIGHEST + 1;
};

/// One block: the README's line of its first line of code, whether it is run (false where
/// the README marks it "compile only") and how to run it in a context.
struct ReadmeSnippet
{
    int line;
    bool runs;
    void (*run)(const SnippetContext& context);
};

inline void PrintTo(const ReadmeSnippet& snippet, std::ostream* os)
{
    *os << "README.md:" << snippet.line << (snippet.runs ? "" : " (compile only)");
}

/// Every block, in the README's order.
const std::vector<ReadmeSnippet>& ReadmeSnippets();

}  // namespace pwxtest

#endif  // PWXTEST_READMESNIPPETS_H
