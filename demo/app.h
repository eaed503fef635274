#ifndef OSTREL_APP_H
#define OSTREL_APP_H

#include <wx/app.h>

/// The demo application: one main frame showing every control of the widget set.
class OstrelApp : public wxApp
{
public:
    bool OnInit() override;
};

wxDECLARE_APP(OstrelApp);

#endif  // OSTREL_APP_H
