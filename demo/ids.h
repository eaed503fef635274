#ifndef OSTREL_IDS_H
#define OSTREL_IDS_H

// Window and command identifiers of the demo. Every other window takes wxID_ANY.
enum
{
    Ostrel_Quit = 1,
    Ostrel_About = 2,
    Ostrel_ToggleBitmap = 5,
    Ostrel_BmpCheckBox = 2048,
    Ostrel_LinearRegulator = 2049,
    Ostrel_AngularRegulator = 2050
};

#endif  // OSTREL_IDS_H
