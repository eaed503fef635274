#include "randomized.h"
#include "wxtest.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <climits>
#include <iterator>

namespace pwxtest {

namespace {

const int kExtremeInts[] = {
    INT_MIN, INT_MIN + 1, -1000000000, -65536, -1000, -152,  -151,       -101,        -100,   -21,
    -20,     -2,          -1,          0,      1,     2,     9,          10,          11,     20,
    21,      74,          75,          76,     99,    100,   101,        150,         151,    152,
    199,     200,         201,         360,    1000,  65536, 1000000000, INT_MAX - 1, INT_MAX};

// One mouse event of a random type at a random place. A press, a drag or a release is the
// most common, so that sequences reach every state a control has.
void RandomMouseEvent(Dice& dice, wxWindow* window)
{
    wxEventType type;
    switch ( dice.Between(0, 5) )
    {
        case 0: type = wxEVT_LEFT_DOWN; break;
        case 1:
        case 2: type = wxEVT_MOTION; break;
        case 3: type = wxEVT_LEFT_UP; break;
        default:
        {
            const std::vector<wxEventType>& types = pwxtest::EveryMouseEventType();
            type = types[static_cast<size_t>(dice.Between(0, static_cast<int>(types.size()) - 1))];
            break;
        }
    }
    const wxPoint p = dice.Point(window->GetClientSize());
    wxMouseEvent event = MakeMouseEvent(window, type, p.x, p.y, dice.Coin());
    if ( type == wxEVT_MOUSEWHEEL )
    {
        event.m_wheelRotation = dice.Coin() ? 120 : -120;
        event.m_wheelDelta = 120;
    }
    event.m_rightDown = dice.Coin();
    window->GetEventHandler()->ProcessEvent(event);
}

}  // namespace

int Dice::Between(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(m_engine);
}

int Dice::Int()
{
    if ( Coin() )
        return kExtremeInts[Between(0, std::size(kExtremeInts) - 1)];
    return Between(-300, 300);
}

int Dice::Count()
{
    // Huge counts are rare: they stay in force until the next count, and a read-out of a
    // thousand cells takes a long time to paint without telling anything new after the first.
    switch ( Between(0, 39) )
    {
        case 0: return Coin() ? INT_MAX : Between(1000, 1000000000);
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: return Between(-5, 0);
        default: return Between(1, 30);
    }
}

wxString Dice::Text()
{
    static const wxString kTexts[] = {
        "",
        "75",
        "-151",
        "12:34:56",
        "1..5",
        "....",
        ".",
        ":::",
        "8.8.8.8.8.8.8.8.",
        "ABCDEFH rob^-",
        wxString::FromUTF8("Ünïcødé ⌚ 日本 \xF0\x9F\x98\x80"),
        wxString(wxUniChar(0x10FFFF)),
        wxString('8', 5000),
        wxString('.', 3000),
    };
    if ( Coin() )
        return kTexts[Between(0, std::size(kTexts) - 1)];
    wxString text;
    const int length = Between(0, 12);
    for ( int i = 0; i < length; ++i )
        text += wxUniChar(Between(0, 3) == 0 ? Between(1, 0x2FFF) : Between(32, 126));
    return text;
}

wxColour Dice::Colour()
{
    auto channel = [this] { return static_cast<unsigned char>(Between(0, 255)); };
    return wxColour(channel(), channel(), channel());
}

wxSize Dice::Size()
{
    switch ( Between(0, 4) )
    {
        case 0: return wxSize(0, 0);
        case 1: return wxSize(Between(0, 3), Between(0, 3));
        case 2: return wxSize(Between(900, 1500), Between(700, 1200));
        default: return wxSize(Between(1, 400), Between(1, 300));
    }
}

wxPoint Dice::Point(const wxSize& client)
{
    switch ( Between(0, 5) )
    {
        case 0: return wxPoint(Between(-100000, 100000), Between(-100000, 100000));
        case 1:
            return wxPoint(Between(-1, 1) + (Coin() ? 0 : client.x),
                           Between(-1, 1) + (Coin() ? 0 : client.y));
        case 2: return wxPoint(Int(), Int());
        default: return wxPoint(Between(-5, client.x + 5), Between(-5, client.y + 5));
    }
}

void RandomStep(Dice& dice, Subject& subject)
{
    wxWindow* window = subject.Window();
    switch ( dice.Between(0, 9) )
    {
        case 0: window->SetSize(dice.Size()); break;
        case 1:
        case 2:
        case 3:
        {
            const int events = dice.Between(1, 8);
            // The owner may delete the control in a handler of what one of them sends.
            const wxWeakRef<wxWindow> alive(window);
            for ( int i = 0; i < events && alive.get(); ++i )
                RandomMouseEvent(dice, window);
            break;
        }
        default: subject.Step(dice); break;
    }
}

}  // namespace pwxtest
