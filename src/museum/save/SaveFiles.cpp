/*
 * Decodes the files one after another and drops the records; the calls matter only for what they
 * throw, and an exception leaves the files after it unread.
 */
#include "museum/save/SaveFiles.h"

#include "framework/save/ConfigManager.h"
#include "museum/save/BuildingsStoreData.h"
#include "museum/save/FigureStoreData.h"
#include "museum/save/KnapsackData.h"
#include "museum/save/PlayerStoreData.h"

void CheckSaveFiles() {
    const ConfigManager& store = ConfigManager::Instance();
    store.ReadFile<PlayerStoreData>(PlayerStoreData::kFileName);
    store.ReadFile<FigureStoreData>(FigureStoreData::kFileName);
    store.ReadFile<BuildingsStoreData>(BuildingsStoreData::kFileName);
    store.ReadFile<KnapsackData>(KnapsackData::kFileName);
}
