#include "app/Components.h"
#include "app/StartGame.h"
#include "app/UI_Splash.h"
#include "framework/display/PopUpCom.h"
#include "framework/display/ProgressBar.h"
#include "framework/display/TweenNumberCom.h"
#include "framework/resources/Pool.h"
#include "framework/scenes/UI_Loading.h"
#include "framework/ui/HostPanels.h"
#include "framework/ui/_MsgItem.h"

void RegisterFrameworkComponents(ComponentCatalog& catalog) {
    catalog.Add<StartGame, UI_Splash, UI_Loading>();
    catalog.Add<UI_TipMsg, UI_ScreenBar, _MsgItem>();
    catalog.Add<PoolObject, PopUpCom, ProgressBar, TweenNumberCom>();
}
