/*
 * Supplies the program's entry point, which creates an OstrelApp and runs it.
 */
#include "app.h"

wxIMPLEMENT_APP(OstrelApp);
