// The one place where the code that reads and writes the four files is generated from their records.

#include "framework/save/SaveCodec.h"
#include "museum/save/BuildingsStoreData.h"
#include "museum/save/FigureStoreData.h"
#include "museum/save/KnapsackData.h"
#include "museum/save/PlayerStoreData.h"

template std::string EncodeSave(const PlayerStoreData&);
template std::string EncodeSave(const FigureStoreData&);
template std::string EncodeSave(const BuildingsStoreData&);
template std::string EncodeSave(const KnapsackData&);

template PlayerStoreData DecodeSave(std::string_view);
template FigureStoreData DecodeSave(std::string_view);
template BuildingsStoreData DecodeSave(std::string_view);
template KnapsackData DecodeSave(std::string_view);
