// Creates a read-out from the installed headers and library, paints it once into a bitmap and
// checks that something lit reached it and that wx's class information of the controls reaches
// the program; exits 0 on success.
#include <pwx/detail/painting.h>
#include <pwx/events.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearregulator.h>
#include <pwx/version.h>

#include <wx/wx.h>

#ifdef CONSUMER_USES_XRC
#include <pwx/xrc.h>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

// A read-out loaded from XRC has the digits and the text the resource gives it.
static bool LoadsFromXrc(wxWindow* parent)
{
    wxXmlResource::Get()->InitAllHandlers();
    pwx::xrc::AddHandlers();
    wxStringInputStream stream(
        "<?xml version=\"1.0\"?><resource version=\"2.5.3.0\"><object class=\"pwxLCDDisplay\" "
        "name=\"readout\"><digits>4</digits><value>12.5</value></object></resource>");
    if ( !wxXmlResource::Get()->LoadDocument(new wxXmlDocument(stream)) )
        return false;
    auto* display = wxDynamicCast(
        wxXmlResource::Get()->LoadObject(parent, "readout", "pwxLCDDisplay"), pwxLCDDisplay);
    return display && display->GetNumberDigits() == 4 && display->GetValue() == "12.5";
}
#endif

#ifdef CONSUMER_FINDS_WX_FIRST
#include <wx/aui/aui.h>
#include <wx/versioninfo.h>
#include <wx/xrc/xmlres.h>

// Calls into each of the wx libraries the project found itself: it links only if finding the
// package left them all in wxWidgets_LIBRARIES.
static bool UsesEachWxLibrary(wxFrame* frame)
{
    wxAuiManager manager(frame);                                                     // aui
    manager.AddPane(new wxPanel(frame), wxAuiPaneInfo().Name("pane").CentrePane());  // core
    manager.Update();
    const bool docked = manager.GetPane("pane").IsOk();
    manager.UnInit();
    const bool resources = wxXmlResource::Get() != nullptr;       // xrc
    const bool base = wxGetLibraryVersionInfo().GetMajor() == 3;  // base
    return docked && resources && base;
}
#endif

// The installed header, the installed library and the package's config tell one version. Built
// by pkg-config alone, the program has no package version to compare.
static bool VersionsAgree()
{
    const wxVersionInfo library = pwx::GetLibraryVersionInfo();
    bool agree = library.GetMajor() == PWX_VERSION_MAJOR &&
                 library.GetMinor() == PWX_VERSION_MINOR && library.GetMicro() == PWX_VERSION_PATCH;
#ifdef CONSUMER_PACKAGE_VERSION
    agree = agree && wxString(CONSUMER_PACKAGE_VERSION) == PWX_VERSION_STRING;
#endif
    return agree;
}

// wx's run-time type information reaches the program from the library, shared or not: a
// control made by class name is of that class, and a made one knows its class and its base.
static bool KnowsTheClasses(wxWindow* made)
{
    wxObject* object = wxCreateDynamicObject("pwxLinearRegulator");
    const bool created = wxDynamicCast(object, pwxLinearRegulator) != nullptr &&
                         object->IsKindOf(wxCLASSINFO(wxControl));
    delete object;
    return created && made->IsKindOf(wxCLASSINFO(pwxLCDDisplay)) &&
           made->GetClassInfo()->GetClassName() == wxString("pwxLCDDisplay");
}

class ConsumerApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "consumer");
        auto* display = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
        display->SetValue("88");

        wxBitmap bitmap(150, 40, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            pwx::detail::PaintHooks::Draw(*display, dc, wxSize(150, 40));
        }
        const wxImage image = bitmap.ConvertToImage();
        int lit = 0;
        for ( int y = 0; y < image.GetHeight(); ++y )
            for ( int x = 0; x < image.GetWidth(); ++x )
                lit += image.GetGreen(x, y) == 255 && image.GetRed(x, y) == 0;

        m_ok = lit > 0 && pwxEVT_LINEARREG_CHANGE == 15402 && VersionsAgree() &&
               KnowsTheClasses(display);
#ifdef CONSUMER_USES_XRC
        m_ok = m_ok && LoadsFromXrc(frame);
#endif
#ifdef CONSUMER_FINDS_WX_FIRST
        m_ok = m_ok && UsesEachWxLibrary(frame);
#endif
        frame->Destroy();
        return true;
    }

    int OnRun() override
    {
        // Nothing waits for the user: one round of idle processing deletes the frame.
        ProcessIdle();
        return m_ok ? 0 : 1;
    }

private:
    bool m_ok = false;
};

wxIMPLEMENT_APP(ConsumerApp);
