/*
 * Looks for "ui_root" first and creates it from its layout only when it is absent, so repeated
 * calls keep a single root.
 */
#include "framework/debug/DebugConsole.h"

#include "engine/scene/World.h"
#include "engine/scene/layout/Layouts.h"

void DebugConsole::GetInstance() {
    SceneObject* root = World::Current().TryFind("ui_root");
    if (!root) root = &Layouts::Instance().Load("ui_root").Create();
    root->KeepAcrossScenes();
}
