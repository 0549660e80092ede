/*
 * Puts the component types of the start-up and the framework into the catalog, as the first of the
 * four groups that LaunchGame registers before it loads the first scene.
 */
#include "app/Components.h"
#include "app/StartGame.h"
#include "app/UI_Splash.h"
#include "framework/display/PopUpCom.h"
#include "framework/display/ProgressBar.h"
#include "framework/display/TweenNumberCom.h"
#include "framework/resources/Pool.h"
#include "framework/scenes/UI_Loading.h"
#include "framework/text/FontGradient.h"
#include "framework/text/InlieText.h"
#include "framework/ui/HostPanels.h"
#include "framework/ui/_MsgItem.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/widgets/MyButton.h"
#include "framework/widgets/PassClickEventCom.h"
#include "framework/widgets/ScrollPageTool.h"
#include "framework/widgets/UIItemDragSlot.h"
#include "framework/widgets/UIItemGrid.h"
#include "framework/widgets/UUIEventListener.h"

void RegisterFrameworkComponents(ComponentCatalog& catalog) {
    // StartGame and UI_Splash are app types that go in with this group: one sets the start-up
    // going, the other leads from the logo into the game.
    catalog.Add<StartGame, UI_Splash, UI_Loading>();
    catalog.Add<UI_TipMsg, UI_ScreenBar, _MsgItem, MsgItem>();
    catalog.Add<ScrollPageTool, FontGradient, InlieText, SpriteGraphic>();
    catalog.Add<PoolObject, PopUpCom, ProgressBar, TweenNumberCom>();
    catalog.Add<UIItemGrid, UIItemSlot, UIItemDragSlot>();
    catalog.Add<UUIEventListener, EventTriggerListener, MyButton, PassClickEventCom>();
}
