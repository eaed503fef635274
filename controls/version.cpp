/*
 * Packs the version macros into a wxVersionInfo.
 */
#include <pwx/version.h>

namespace pwx {

wxVersionInfo GetLibraryVersionInfo()
{
    // PWX_VERSION_STRING must stay a string literal to join here.
    return wxVersionInfo("pwx", PWX_VERSION_MAJOR, PWX_VERSION_MINOR, PWX_VERSION_PATCH,
                         "pwx " PWX_VERSION_STRING);
}

}  // namespace pwx
