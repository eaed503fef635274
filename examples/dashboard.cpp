// A dashboard: three dials and three bars fed from a timer, as a test bench's monitor page
// would be fed from its data source.
#include <pwx/angularmeter.h>
#include <pwx/linearmeter.h>

#include <wx/wx.h>

#include <cmath>
#include <vector>

// Shows three dial and bar pairs that move in opposite directions. The constructor fills both
// vectors before it starts the timer, so OnTick finds the controls in place.
class DashboardFrame : public wxFrame
{
public:
    DashboardFrame()
        : wxFrame(nullptr, wxID_ANY, "Dashboard", wxDefaultPosition, wxSize(720, 330))
    {
        auto* panel = new wxPanel(this);
        const char* names[] = {"Pressure", "Flow", "Temperature"};
        // Groups are 230 pixels apart: the first dial spans x 10 to 160 and its bar 170 to 210,
        // and the last bar ends at 670.
        for ( int i = 0; i < 3; ++i )
        {
            new wxStaticText(panel, wxID_ANY, names[i], wxPoint(20 + 230 * i, 5));

            // Configure first, set the value last: only SetValue repaints.
            auto* dial = new pwxAngularMeter(panel, wxID_ANY, "", wxPoint(10 + 230 * i, 25),
                                             wxSize(150, 150), 0);
            dial->SetValueRange(0, 100);
            dial->SetAngleRange(-20, 200);
            dial->SetSectorCount(3);
            dial->SetSectorColour(0, wxColour(255, 255, 255));
            dial->SetSectorColour(1, wxColour(255, 220, 0));
            dial->SetSectorColour(2, wxColour(230, 40, 40));
            dial->SetTickCount(9);
            dial->ShowValueText(true);
            dial->SetValue(0);
            m_dials.push_back(dial);

            auto* bar = new pwxLinearMeter(panel, wxID_ANY, "", wxPoint(170 + 230 * i, 25),
                                           wxSize(40, 150), 0);
            bar->SetValueRange(0, 100);
            bar->SetHorizontal(false);
            bar->ShowLimits(true);
            bar->AddTag(80);
            bar->SetValue(0);
            // Pushed in the same pass as its dial, so one index serves both vectors.
            m_bars.push_back(bar);
        }

        // A default-constructed wxTimer is its own event handler, so the binding is made on the
        // timer.
        m_timer.Bind(wxEVT_TIMER, &DashboardFrame::OnTick, this);
        m_timer.Start(50);  // 20 updates a second
    }

private:
    void OnTick(wxTimerEvent&)
    {
        m_phase += 0.05;
        for ( size_t i = 0; i < m_dials.size(); ++i )
        {
            // Swings between 5 and 95, inside the 0 to 100 scales, and faster for each later dial.
            // On the first tick dial 0 gets 50 + 45 * sin(0.05), about 52.2, cut to 52, and its
            // bar gets 48.
            const int value =
                static_cast<int>(50 + 45 * std::sin(m_phase * (1 + 0.3 * static_cast<double>(i))));
            m_dials[i]->SetValue(value);
            m_bars[i]->SetValue(100 - value);
        }
    }

    std::vector<pwxAngularMeter*> m_dials;  // child windows: the frame destroys them
    std::vector<pwxLinearMeter*> m_bars;
    wxTimer m_timer;
    double m_phase = 0;
};

class DashboardApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new DashboardFrame)->Show();
        return true;
    }
};

wxIMPLEMENT_APP(DashboardApp);
