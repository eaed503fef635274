// Paints each control in a few typical settings and saves what reached the screen as PNG
// files: pwx_gallery <folder>. Needs an X display (scripts/gallery.sh starts Xvfb if none).
#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <wx/filename.h>
#include <wx/wx.h>

#include "images/reset_green.xpm"
#include "images/reset_orange.xpm"
#include "images/submit_green.xpm"
#include "images/submit_orange.xpm"
#include "images/switcher_blue.xpm"
#include "images/switcher_green.xpm"
#include "images/switcher_red.xpm"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Lets wx work for about ms milliseconds. No main loop runs in this program, so paints and calls
// queued with CallAfter get their turn here. The steady clock keeps the wait right if the system
// time is changed meanwhile.
void Pump(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while ( std::chrono::steady_clock::now() < end )
    {
        // With true, a call made while a yield is already under way returns quietly instead of
        // raising wx's recursion assert.
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
}

// Hands the window a made-up mouse event at the middle of its client area, for instance (41, 15)
// in one of 83 by 30. ProcessEvent runs the handlers before it returns, so successive calls act in
// the order written and the real pointer is not involved.
void Mouse(wxWindow* window, wxEventType type, bool leftDown)
{
    wxMouseEvent event(type);
    event.m_x = window->GetClientSize().x / 2;
    event.m_y = window->GetClientSize().y / 2;
    event.m_leftDown = leftDown;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// One picture to take. The same size goes to the control, to the frame's client area and to the
// saved bitmap, so the control fills its picture exactly.
struct Shot
{
    const char* file;
    wxSize size;  // of the control
    // Makes the control as a child of parent and returns it fully set up; it is destroyed along
    // with the frame that Save makes.
    std::function<wxWindow*(wxWindow* parent, const wxSize& size)> create;
};

// Built at each call rather than held in a global, since a global font would be constructed before
// wx has started.
wxFont PanelFont()
{
    return wxFont(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
}

// Lent to the check boxes; they outlive every shot.
wxBitmap* Image(const char* const* xpm)
{
    // The vector may move its elements as it grows, but they are only the owning pointers; the
    // bitmaps stay put, so addresses already handed out remain valid.
    static std::vector<std::unique_ptr<wxBitmap>> kept;
    kept.push_back(std::make_unique<wxBitmap>(xpm));
    return kept.back().get();
}

pwxBmpCheckBox* CheckBox(wxWindow* parent, const wxSize& size)
{
    return new pwxBmpCheckBox(parent, wxID_ANY, "", Image(submit_green_xpm), Image(reset_green_xpm),
                              Image(submit_orange_xpm), Image(reset_orange_xpm), wxPoint(0, 0),
                              size, wxNO_BORDER);
}

// steps is the number of NextState calls, not a picture index. They are queued here and run while
// Save pumps events, so a caller gets the switcher back before it has been stepped.
pwxBmpSwitcher* Switcher(wxWindow* parent, const wxSize& size, int steps)
{
    auto* switcher = new pwxBmpSwitcher(parent, wxID_ANY, "", wxPoint(0, 0), size, 0);
    switcher->AddBitmap(new wxBitmap(switcher_red_xpm));
    switcher->AddBitmap(new wxBitmap(switcher_green_xpm));
    switcher->AddBitmap(new wxBitmap(switcher_blue_xpm));
    // The switcher counts its pictures when it paints; step it once it has.
    switcher->CallAfter([switcher, steps] {
        for ( int i = 0; i < steps; ++i )
            switcher->NextState();
    });
    return switcher;
}

// The table is constructed before wx starts, so it holds only names, sizes and functions; fonts,
// bitmaps and windows are made inside the functions, when Save calls them.
const Shot kShots[] = {
    {"dial-demo.png",
     {200, 200},
     [](wxWindow* p, const wxSize& s) {
         auto* m = new pwxAngularMeter(p, wxID_ANY, "", wxPoint(0, 0), s, 0);
         m->SetSectorCount(3);
         m->SetSectorColour(0, wxColour(255, 255, 255));
         m->SetSectorColour(1, wxColour(0, 255, 0));
         m->SetSectorColour(2, wxColour(0, 0, 255));
         m->SetTickCount(9);
         m->SetAngleRange(-20, 200);
         // The value 75 set below lies just short of the middle of this range: 75 / 151 is about
         // 0.497.
         m->SetValueRange(0, 151);
         m->SetNeedleColour(wxColour(255, 0, 0));
         m->SetLabelFont(PanelFont());
         m->ShowValueText(false);
         m->SetValue(75);
         return m;
     }},
    {"dial-gauge.png",
     {200, 200},
     [](wxWindow* p, const wxSize& s) {
         auto* m = new pwxAngularMeter(p, wxID_ANY, "", wxPoint(0, 0), s, 0);
         m->SetSectorCount(4);
         m->SetSectorColour(0, wxColour(255, 255, 255));
         m->SetSectorColour(1, wxColour(255, 255, 255));
         m->SetSectorColour(2, wxColour(255, 210, 0));
         m->SetSectorColour(3, wxColour(230, 40, 40));
         m->SetTickCount(7);
         m->SetAngleRange(0, 180);
         m->SetValueRange(0, 80);
         m->ShowValueText(true);
         m->SetValue(57);
         return m;
     }},
    {"bar-demo.png",
     {50, 200},
     [](wxWindow* p, const wxSize& s) {
         auto* m = new pwxLinearMeter(p, wxID_ANY, "", wxPoint(0, 0), s, 0);
         m->SetValueRange(0, 151);
         m->SetBarColour(wxBLUE);
         m->SetTagColour(wxGREEN);
         m->SetLabelFont(PanelFont());
         m->SetHorizontal(false);
         m->ShowValueText(true);
         m->ShowLimits(true);
         m->SetValue(75);
         // The tags are added out of order and after the value; all three lie inside 0..151.
         m->AddTag(90);
         m->AddTag(20);
         m->AddTag(40);
         return m;
     }},
    {"bar-horizontal.png",
     {200, 40},
     [](wxWindow* p, const wxSize& s) {
         auto* m = new pwxLinearMeter(p, wxID_ANY, "", wxPoint(0, 0), s, 0);
         m->SetValueRange(0, 100);
         m->ShowLimits(false);
         m->ShowValueText(true);
         m->AddTag(25);
         m->AddTag(75);
         m->SetValue(62);
         return m;
     }},
    {"knob-demo.png",
     {100, 100},
     [](wxWindow* p, const wxSize& s) {
         auto* r = new pwxAngularRegulator(p, wxID_ANY, "", wxPoint(0, 0), s, wxNO_BORDER);
         r->SetValueRange(0, 151);
         r->SetAngleRange(-45, 215);
         r->SetExternalCircleColour(wxColour(82, 150, 243));
         r->SetInternalCircleColour(wxBLUE);
         r->SetTagColour(wxWHITE);
         r->SetKnobBorderColour(wxLIGHT_GREY);
         r->SetKnobColour(wxColour(181, 209, 246));
         r->AddTag(40);
         r->AddTag(100);
         // Same value as the second tag, so this picture shows the knob standing right on a tag.
         r->SetValue(100);
         return r;
     }},
    {"knob-default.png",
     {100, 100},
     [](wxWindow* p, const wxSize& s) {
         // No range, angles or colours are set, so the picture shows what the control chooses by
         // itself.
         auto* r = new pwxAngularRegulator(p, wxID_ANY, "", wxPoint(0, 0), s, wxNO_BORDER);
         r->AddTag(25);
         r->AddTag(50);
         r->AddTag(75);
         r->SetValue(30);
         return r;
     }},
    {"slide-demo.png",
     {50, 200},
     [](wxWindow* p, const wxSize& s) {
         auto* r = new pwxLinearRegulator(p, wxID_ANY, "", wxPoint(0, 0), s, wxNO_BORDER);
         r->SetLabelFont(PanelFont());
         r->SetHorizontal(false);
         r->ShowValueText(false);
         r->AddTag(30);
         r->AddTag(80);
         r->SetValue(10);
         return r;
     }},
    {"slide-horizontal.png",
     {200, 40},
     [](wxWindow* p, const wxSize& s) {
         auto* r = new pwxLinearRegulator(p, wxID_ANY, "", wxPoint(0, 0), s, wxNO_BORDER);
         r->ShowLimits(false);
         r->SetValue(45);
         return r;
     }},
    {"lcd-demo.png",
     {150, 40},
     [](wxWindow* p, const wxSize& s) {
         auto* d = new pwxLCDDisplay(p, wxPoint(0, 0), s);
         d->SetNumberDigits(6);
         d->SetValue("75");
         return d;
     }},
    {"lcd-text.png",
     {150, 40},
     [](wxWindow* p, const wxSize& s) {
         auto* d = new pwxLCDDisplay(p, wxPoint(0, 0), s);
         d->SetNumberDigits(6);
         // Six characters that bring a sign, a decimal point and a letter into one picture.
         d->SetValue("-12.5E");
         return d;
     }},
    {"clock.png",
     {140, 40},
     [](wxWindow* p, const wxSize& s) {
         auto* c = new pwxLCDClock(p, wxPoint(0, 0), s);
         c->SetNumberDigits(8);
         // A fixed time, so that the picture does not depend on when the program runs; 12:34:56
         // takes eight characters with its colons.
         c->ShowTime(wxDateTime(12, 34, 56));
         return c;
     }},
    {"checkbox-released.png",
     {83, 30},
     [](wxWindow* p, const wxSize& s) { return CheckBox(p, s); }},
    {"checkbox-pressed-over.png",
     {83, 30},
     [](wxWindow* p, const wxSize& s) {
         auto* box = CheckBox(p, s);
         // The box gets an enter, a press and a release but no leave event, so as far as it has
         // been told the pointer is still over it.
         Mouse(box, wxEVT_ENTER_WINDOW, false);
         Mouse(box, wxEVT_LEFT_DOWN, true);
         Mouse(box, wxEVT_LEFT_UP, false);
         return box;
     }},
    {"switcher-red.png", {60, 60}, [](wxWindow* p, const wxSize& s) { return Switcher(p, s, 0); }},
    {"switcher-green.png",
     {60, 60},
     [](wxWindow* p, const wxSize& s) { return Switcher(p, s, 1); }},
    {"switcher-blue.png", {60, 60}, [](wxWindow* p, const wxSize& s) { return Switcher(p, s, 2); }},
};

// Shows the control in a frame of its own, copies its pixels from the window and writes them as a
// PNG. The result tells whether the file was written.
bool Save(const Shot& shot, const wxString& folder)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "gallery", wxPoint(0, 0), wxDefaultSize);
    frame->SetClientSize(shot.size);
    auto* panel = new wxPanel(frame);
    wxWindow* control = shot.create(panel, shot.size);
    frame->Show();
    // The window needs time to be mapped and laid out, and queued calls have to run, before the
    // forced repaint below can show the final state.
    Pump(300);
    control->Refresh();
    control->Update();
    Pump(50);

    wxBitmap picture(shot.size, 24);
    {
        // The inner block ends the life of both DCs early: the bitmap must no longer be selected
        // into target when it is converted, and source must not outlive its window.
        wxMemoryDC target(picture);
        wxClientDC source(control);
        target.Blit(0, 0, shot.size.x, shot.size.y, &source, 0, 0);
    }
    // Deleted at once, with the panel and the control. Destroy() would put it off until idle time,
    // and the next frame opens at the same position.
    delete frame;
    const wxString path = folder + "/" + shot.file;
    const bool saved = picture.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
    std::printf("%s %s\n", saved ? "wrote" : "could not write",
                static_cast<const char*>(path.utf8_str()));
    return saved;
}

}  // namespace

// Does all its work in OnInit and uses OnRun only to turn the outcome into the exit code, 0 when
// every picture was saved and 1 otherwise. OnRun starts no event loop, so the program ends by
// itself.
class GalleryApp : public wxApp
{
public:
    bool OnInit() override
    {
        // Registers the PNG handler, without which SaveFile in Save would fail.
        wxInitAllImageHandlers();
        const wxString folder = argc > 1 ? argv[1] : wxString(".");
        // The full flag also creates missing parent folders and accepts a folder that already
        // exists.
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // Save stands first in the condition so that it runs even after an earlier failure; with
        // m_ok first, one failed picture would skip all the later ones.
        for ( const Shot& shot : kShots )
            m_ok = Save(shot, folder) && m_ok;
        return true;
    }
    int OnRun() override { return m_ok ? 0 : 1; }

private:
    bool m_ok = true;
};

wxIMPLEMENT_APP(GalleryApp);
