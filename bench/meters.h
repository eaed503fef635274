#ifndef PWXBENCH_METERS_H
#define PWXBENCH_METERS_H

// The meters as the demo panel configures them, for the single faces and for the page.

class pwxAngularMeter;
class pwxLinearMeter;

namespace pwxbench {

void ConfigureDemoDial(pwxAngularMeter& meter);
void ConfigureDemoBar(pwxLinearMeter& meter);

}  // namespace pwxbench

#endif  // PWXBENCH_METERS_H
