#pragma once

#include "engine/scene/SceneObject.h"

// For a list whose first child is the hidden template of its rows.

/// Destroys every row at once and leaves the template.
inline void ClearRows(SceneObject& list) {
    while (list.ChildCount() > 1) list.Child(1).DestroyNow();
}

/// Adds a row at the end and shows it.
inline SceneObject& AddRow(SceneObject& list) {
    SceneObject& row = list.Child(0).Copy(&list);
    row.Show();
    return row;
}

/// Shows the child at `index` and hides the others; an index that no child has hides them all.
inline void ShowOnlyChild(SceneObject& parent, int index) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i == index);
}
