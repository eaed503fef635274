#ifndef OSTREL_METERSETTINGS_H
#define OSTREL_METERSETTINGS_H

// The demo panel's settings of its two meters, in the panel's order. The panel applies them to
// its meters; the tests and the benchmarks apply them to meters of their own, so that what
// they measure and compare is the demo's face.

class wxFont;
class pwxAngularMeter;
class pwxLinearMeter;

namespace ostrel {

/// Three sectors (white, green, blue; a spare cyan fourth colour), nine ticks, the arc
/// -20..200 degrees over the values 0..151, a red needle, @a labelFont for the labels (kept
/// by the meter as a copy), @a value, no value text.
void ConfigureDemoDial(pwxAngularMeter& meter, const wxFont& labelFont, int value);

/// Vertical, 0..151, a blue bar on white in a red outline, black limits, the red value text,
/// green tags at 90, 20 and 40 labelled in @a labelFont, @a value. The colours are the
/// toolkit's stock colours, which outlive any meter.
void ConfigureDemoBar(pwxLinearMeter& meter, const wxFont& labelFont, int value);

}  // namespace ostrel

#endif  // OSTREL_METERSETTINGS_H
