/*
 * Ties the ad service and analytics sink to one engine, turning the --ads text into the default
 * fill and passing on the platform's reachability and the caller's viewer.
 */
#include "app/AdServices.h"

#include "engine/systems/platform/Platform.h"
#include "engine/systems/storage/DataPaths.h"

namespace app {

AdServices::AdServices(eng::Engine& engine, const Options& options, eng::AdService::Viewer viewer)
    : ads(engine), analytics(engine, eng::DataPaths::Root()) {
    eng::AdFill fill = eng::AdFill::Fill;
    eng::ParseAdFill(options.ads, fill);  // the option parser has checked the value
    ads.SetDefaultFill(fill);
    ads.SetNetworkCheck([] { return eng::Platform::IsReachable(); });
    ads.SetViewer(viewer);
}

}  // namespace app
