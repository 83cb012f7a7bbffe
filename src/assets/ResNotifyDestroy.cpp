/*
 * Logs an error when a marked instance is destroyed with activeNotify still on, unless the
 * application is quitting. Res::RecycleNow turns the flag off before destroying a node.
 */
#include "assets/ResNotifyDestroy.h"

#include "assets/ApplicationQuit.h"
#include "core/DebugUtil.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"

namespace Framework::Asset {

void ResNotifyDestroy::OnDestroy() {
    if (activeNotify && !_quit && !ApplicationQuit)
        DebugUtil::LogError("The res object should be detroyed by Res.Recyle:  " + GetNode()->Name());
}

void RegisterAssetComponents() {
    // _quit is not registered, since OnApplicationQuit sets it at run time.
    CHIPFALL_REGISTER_COMPONENT(ResNotifyDestroy, field("UseCount", &ResNotifyDestroy::UseCount),
                                field("RecyltCount", &ResNotifyDestroy::RecyltCount),
                                field("activeNotify", &ResNotifyDestroy::activeNotify));
}

}  // namespace Framework::Asset
