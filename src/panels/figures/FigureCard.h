#pragma once

#include "engine/scene/Component.h"

struct CharacterConfigData;

/// An explorer's card: portrait, name, stars, values and description, with either a button or a mark in its place.
class FigureCard : public Component {
public:
    virtual void SetMessage(const CharacterConfigData& row);
    const CharacterConfigData* GetDate() const { return date; }

protected:
    void ShowMarkInsteadOfButton(bool marked);

private:
    const CharacterConfigData* date = nullptr;
};
