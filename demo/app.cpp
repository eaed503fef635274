#include "app.h"
#include "frame.h"

#include <wx/intl.h>

bool OstrelApp::OnInit()
{
    // No wxApp::OnInit(): the demo takes no command-line options.
    auto* frame = new OstrelFrame(_("Pellor Industrial Controls"), wxPoint(50, 50),
                                  wxSize(700, 585), wxDEFAULT_FRAME_STYLE);
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}
