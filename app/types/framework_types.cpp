#include "app/types/types.h"
#include "framework/pool/pool.h"
#include "framework/pool/pooled_object.h"
#include "framework/save/save_manager.h"
#include "framework/util/components/adaptive_resolution.h"
#include "framework/util/components/auto_invoke_with_delay.h"
#include "framework/util/components/internet_checker.h"
#include "framework/util/components/selection_base.h"
#include "framework/util/invoker.h"

namespace App {

using namespace Orbkit;

void AddFrameworkTypes(TypeRegistry& types) {
    types.Add<Pool>();
    types.Add<PooledObject>();
    types.Add<SaveManager>();
    types.Add<Invoker>();
    types.Add<AdaptiveResolution>();
    types.Add<AutoInvokeWithDelay>();
    types.Add<InternetChecker>();
    types.Add<SelectionBase>();
}

}  // namespace App
