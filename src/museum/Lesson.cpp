#include "museum/Lesson.h"

#include "framework/modules/GameModuleManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"

void Lesson::StartAfter(int previous, int lesson) {
    if (Module<PlayerModule>().IsNew(previous, lesson)) GameManager::Instance().EnterNewGame(lesson);
}
