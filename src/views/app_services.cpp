/*
 * Keeps the installed services in one unowned pointer, which TheApp dereferences, so
 * SetAppServices must run first.
 */
#include "views/app_services.h"

namespace varnolt {
namespace {

AppServices* installedServices = nullptr;

}  // namespace

void SetAppServices(AppServices* services) { installedServices = services; }

AppServices& TheApp() { return *installedServices; }

}  // namespace varnolt
